#pragma once
// The first node of type T in a subtree (depth first, parents before children), for the few tests
// that look past the dump at a layer (pinning a seed, editing a record in play).

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace mgtest {

template <class T>
T* findNode(engine::Node* root) {
    if (!root) {
        return nullptr;
    }
    if (auto* found = dynamic_cast<T*>(root)) {
        return found;
    }
    for (engine::Node* child : root->getChildren()) {
        if (T* found = findNode<T>(child)) {
            return found;
        }
    }
    return nullptr;
}

// The running scene's first layer of type T, or null.
template <class T>
T* findLayer() {
    return findNode<T>(engine::Director::getInstance()->getRunningScene());
}

}  // namespace mgtest
