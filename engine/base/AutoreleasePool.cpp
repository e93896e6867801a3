#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

// Ref's side of the pair lives with the pool, so that Ref needs nothing of it.
Ref* Ref::autorelease() {
    PoolManager::getInstance()->getCurrentPool()->addObject(this);
    return this;
}

AutoreleasePool::~AutoreleasePool() { clear(); }

void AutoreleasePool::addObject(Ref* object) {
    if (object) m_objects.push_back(object);
}

void AutoreleasePool::clear() {
    // Releasing may destroy objects whose destructors autorelease more: loop until empty.
    while (!m_objects.empty()) {
        std::vector<Ref*> objects;
        objects.swap(m_objects);
        for (Ref* object : objects) object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

AutoreleasePool::Scope::Scope() { PoolManager::getInstance()->push(new AutoreleasePool()); }

AutoreleasePool::Scope::~Scope() {
    PoolManager* manager = PoolManager::getInstance();
    AutoreleasePool* pool = manager->getCurrentPool();
    // Popped before the delete, so objects autoreleased by destructors during it go to the pool
    // below.
    manager->pop();
    delete pool;
}

PoolManager* PoolManager::getInstance() {
    static PoolManager* instance = new PoolManager();
    return instance;
}

PoolManager::PoolManager() { m_stack.push_back(&m_defaultPool); }

AutoreleasePool* PoolManager::getCurrentPool() { return m_stack.back(); }

void PoolManager::push(AutoreleasePool* pool) {
    if (pool) m_stack.push_back(pool);
}

void PoolManager::pop() {
    // The default pool stays at the bottom, so getCurrentPool() has an element to return.
    if (m_stack.size() > 1) m_stack.pop_back();
}

}  // namespace engine
