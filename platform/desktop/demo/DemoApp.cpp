/*
 * Starts the demo and follows it in and out of the background. Launching sets the design size and
 * frame rate on the Director before it runs the DemoLayer scene, and returns false when there is
 * no view or no scene. The background count is kept here and pushed to the layer's label.
 */
#include "DemoApp.h"

#include "DemoScene.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/scene/Scene.h"

#ifndef MG_DEMO_RESOURCES
#define MG_DEMO_RESOURCES "platform/desktop/demo/resources"
#endif

namespace demo {

std::string resourceDir() { return MG_DEMO_RESOURCES; }

// Finds the layer among the running scene's direct children; null before a scene runs or when
// another kind of scene is shown.
static DemoLayer* runningLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<DemoLayer*>(child)) return layer;
    }
    return nullptr;
}

bool DemoApp::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    engine::View* view = director->getView();
    if (!view) {
        engine::log("DEMO: no view to draw in");
        return false;
    }
    // EXACT_FIT stretches the design size over the whole view, without borders or cropping.
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::EXACT_FIT);
    director->setAnimationInterval(1.0 / 60.0);
    engine::Scene* scene = DemoLayer::createScene();
    if (!scene) {
        engine::log("DEMO: the scene could not be built");
        return false;
    }
    director->runWithScene(scene);
    return true;
}

void DemoApp::applicationDidEnterBackground() {
    ++m_backgroundCount;
    engine::Director::getInstance()->stopAnimation();
    if (DemoLayer* layer = runningLayer()) layer->setBackgroundCount(m_backgroundCount);
}

void DemoApp::applicationWillEnterForeground() {
    ++m_foregroundCount;
    engine::Director::getInstance()->startAnimation();
}

}  // namespace demo
