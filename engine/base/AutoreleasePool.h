#pragma once
// Objects whose last reference is handed over for the rest of the frame.
//
// Ownership: a pool holds one reference per autorelease() call and drops them all in clear().
// The PoolManager (a process-wide singleton, reachable until exit) owns the pools; the director
// clears the current pool after every frame. A scope can push its own pool with
// AutoreleasePool::Scope when it creates many short-lived objects outside the main loop.

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    AutoreleasePool() = default;
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void addObject(Ref* object);
    /// Releases every object added so far (objects autoreleased meanwhile are released too).
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return m_objects.size(); }

    /// Pushes a fresh pool for the lifetime of the scope and clears it on the way out.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

private:
    std::vector<Ref*> m_objects;
};

class PoolManager {
public:
    static PoolManager* getInstance();

    /// The pool autorelease() adds to: the innermost pushed one.
    AutoreleasePool* getCurrentPool();
    void push(AutoreleasePool* pool);
    void pop();

private:
    PoolManager();
    AutoreleasePool m_defaultPool;
    std::vector<AutoreleasePool*> m_stack;
};

}  // namespace engine
