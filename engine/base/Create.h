#pragma once
// The create pattern in one place: allocate, run init with the given arguments, hand the new
// object to the autorelease pool on success; delete it and return null when init fails.
//
//   static MyLayer* create(Record* r) { return engine::create<MyLayer>(r); }
//
// T's constructor must be reachable from here (public, or befriend this function).

#include <utility>

namespace engine {

template <typename T, typename... Args>
T* create(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
