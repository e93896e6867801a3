#pragma once
// A list of engine objects that keeps each one alive while it is listed: push_back retains,
// erasing or clearing releases. Use it for node lists a game keeps besides the scene graph
// (blocks that may leave the tree before the list forgets them).

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <typename T>
class RetainedVector {
public:
    RetainedVector() = default;
    ~RetainedVector() { clear(); }
    RetainedVector(const RetainedVector&) = delete;
    RetainedVector& operator=(const RetainedVector&) = delete;

    void push_back(T* object) {
        if (!object) return;
        object->retain();
        m_items.push_back(object);
    }
    // Removes the first occurrence of `object` (if listed) and releases it.
    void erase(T* object) {
        auto it = std::find(m_items.begin(), m_items.end(), object);
        if (it == m_items.end()) return;
        m_items.erase(it);
        object->release();
    }
    void pop_back() {
        if (m_items.empty()) return;
        T* last = m_items.back();
        m_items.pop_back();
        last->release();
    }
    void clear() {
        // Release a copy: a release may run a destructor that looks at this list.
        std::vector<T*> items;
        items.swap(m_items);
        for (T* object : items) object->release();
    }

    bool empty() const { return m_items.empty(); }
    size_t size() const { return m_items.size(); }
    T* operator[](size_t i) const { return m_items[i]; }
    T* back() const { return m_items.back(); }
    bool contains(const T* object) const { return std::find(m_items.begin(), m_items.end(), object) != m_items.end(); }
    typename std::vector<T*>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<T*>::const_iterator end() const { return m_items.end(); }
    // A copy to iterate over while the list may change.
    std::vector<T*> snapshot() const { return m_items; }

private:
    std::vector<T*> m_items;
};

}  // namespace engine
