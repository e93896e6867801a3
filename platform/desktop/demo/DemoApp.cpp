/*
 * Launches the demo and follows its trips to the background. On launch it sets the design size,
 * the fallback font and the frame interval, then builds the scene and hands it to the director.
 * The background count is kept here, and runningLayer() finds the layer that displays it by
 * searching the running scene's children.
 */
#include "DemoApp.h"

#include "DemoScene.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/io/FontLookup.h"
#include "engine/scene/Scene.h"

#ifndef MG_DEMO_RESOURCES
#define MG_DEMO_RESOURCES "platform/desktop/demo/resources"
#endif
#ifndef MG_DEMO_FONT
#define MG_DEMO_FONT "Resources/fonts/wqy-microhei-subset.ttf"
#endif

namespace demo {

std::string resourceDir() { return MG_DEMO_RESOURCES; }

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
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::EXACT_FIT);
    // The demo's folder holds its images only; its text uses the game's shipped font.
    engine::FontLookup::getInstance()->setFallbackFile(MG_DEMO_FONT);
    director->setAnimationInterval(1.0 / 60.0);
    // Built after the fallback font is set, because createScene() gives null when the font is
    // missing.
    engine::Scene* scene = DemoLayer::createScene();
    if (!scene) {
        engine::log("DEMO: the scene could not be built");
        return false;
    }
    director->runWithScene(scene);
    return true;
}

void DemoApp::applicationDidEnterBackground() {
    // Counted before the layer is looked up, so the count stays right even with no scene running.
    ++m_backgroundCount;
    engine::Director::getInstance()->stopAnimation();
    if (DemoLayer* layer = runningLayer()) layer->setBackgroundCount(m_backgroundCount);
}

void DemoApp::applicationWillEnterForeground() {
    ++m_foregroundCount;
    engine::Director::getInstance()->startAnimation();
}

}  // namespace demo
