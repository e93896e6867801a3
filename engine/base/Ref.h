#pragma once
// Intrusive reference count shared by every engine object.
//
// Ownership: a new Ref starts with one reference held by whoever called `new`. `create()`
// helpers hand that reference to the current autorelease pool, which drops it after the frame:
// an object that nobody retained by then (a parent node, the action manager, a field that called
// retain) is deleted. release() deletes the object when the count reaches zero.

namespace engine {

class Ref {
public:
    virtual ~Ref();

    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    /// Takes one more reference.
    void retain();
    /// Drops one reference; deletes the object when none are left.
    void release();
    /// Hands one reference to the current autorelease pool (dropped after the frame). Returns this.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return m_referenceCount; }

protected:
    Ref() = default;

private:
    unsigned int m_referenceCount = 1;
};

/// Retains `value` (if any), releases the old one, stores the new one.
template <typename T>
void setRetained(T*& field, T* value) {
    if (field == value) return;
    if (value) value->retain();
    if (field) field->release();
    field = value;
}

}  // namespace engine
