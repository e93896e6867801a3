/*
 * Prepares the director, the run log and the global data at launch, then starts a single scene
 * holding the main layer. Later it stops and restarts the frame loop as the app leaves and regains
 * the foreground, and announces the leaving by a notification.
 */
#include "GameApplication.h"

#include "core/shell/MainScene.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/View.h"
#include "engine/scene/Scene.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

bool GameApplication::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    if (!director->getView()) director->setView(View::create("mindgates", 750.f, 1334.f));
    director->setDisplayStats(false);
    director->getView()->setDesignResolutionSize(750.f, 1334.f, ResolutionPolicy::EXACT_FIT);
    director->setAnimationInterval(1.0 / 60.0);
    engine::log("%s", "aaa");

    GameLog* log = GameLog::shareLog();
    log->setWritePath("/mnt/sdcard/vorla.txt");
    log->setWriteToFile(false);
    log->setLogLevel(kLogDebug);
    log->setWriteCache(1);

    g_globalData.init();

    Scene* scene = Scene::create();
    // If MainScene::create() gives null the scene still runs, only empty.
    if (MainScene* main = MainScene::create()) scene->addChild(main);
    director->runWithScene(scene);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    // GameLayer observes this exact string to open its pause panel; change both together.
    NotificationCenter::getInstance()->postNotification("applicationDidEnterBackground", nullptr);
}

void GameApplication::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }
