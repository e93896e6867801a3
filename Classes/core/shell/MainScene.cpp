/*
 * Builds the launch's single layer: init makes the level-select map for s_gameId, draws its grid
 * and adds it as a child.
 */
#include "core/shell/MainScene.h"

#include "core/shell/SelectMap.h"
#include "util/GameLog.h"

using namespace engine;

// Without a host call the launch runs game 2.
int MainScene::s_gameId = 2;

MainScene* MainScene::create() {
    MainScene* scene = new MainScene();
    // Deleted by hand, because the scene joins the autorelease pool only after init succeeds.
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool MainScene::init() {
    GAME_LOG("");
    if (!Layer::init()) return false;
    m_selectMap = SelectMap::create(Size(750.f, 1334.f), s_gameId);
    if (!m_selectMap) return false;
    m_selectMap->refershGate();
    m_selectMap->setPosition(0.f, 0.f);
    m_selectMap->setAnchorPoint(Vec2(0.f, 0.f));
    addChild(m_selectMap);
    GAME_LOG("");
    return true;
}
