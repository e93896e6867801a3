/*
 * Creates autoreleased scenes sized to the host's window; without an installed host, init() still
 * succeeds but leaves the content size untouched.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneHost.h"

namespace engine {

Scene* Scene::create() {
    Scene* scene = new Scene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    if (SceneHost* host = SceneHost::get()) setContentSize(host->getWinSize());
    return true;
}

}  // namespace engine
