/*
 * Gives each engine test a reset director with a 750 x 1334 view and a running scene, then clears
 * the shared singletons afterwards. Tests move time themselves: frames() steps the main loop by a
 * fixed kFrame, and advance() and tap() go through it. Touches go straight to the event
 * dispatcher. ProbeNode counts its own callbacks and reports its destruction through a flag.
 */
#include "tests/kit/EngineTest.h"

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/desktop/ContentFolder.h"
#include "tests/kit/Images.h"

namespace enginetest {

using namespace engine;

void EngineTest::SetUp() {
    logLines.clear();
    setLogSink([this](const std::string& line) { logLines.push_back(line); });
    // Engine tests search only their own scratch folders; labels still get the shipped font.
    FontLookup::getInstance()->setFallbackFile(player::builtinResourceDir() + "/" + FontLookup::kBundledFont);
    director = Director::getInstance();
    director->reset();
    director->setView(View::create("test", 750, 1334));
    director->getView()->setDesignResolutionSize(750, 1334, ResolutionPolicy::EXACT_FIT);
    scene = Scene::create();
    director->runWithScene(scene);
}

void EngineTest::TearDown() {
    director->reset();
    FileUtils::getInstance()->setSearchPaths({});
    TextureCache::getInstance()->removeAllTextures();
    UserDefault::getInstance()->setStorageFile("");
    // The sink captures this, so it must be dropped before the fixture is destroyed.
    setLogSink(nullptr);
    // Removed after the search paths are cleared, since a test may have pointed them into this
    // folder.
    m_scratch.reset();
}

void EngineTest::frames(int count) {
    for (int i = 0; i < count; ++i) director->mainLoop(kFrame);
}

// Rounds to the nearest frame: 0.02 s is 1.2 frames and runs 1, while 0.008 s runs none.
void EngineTest::advance(float seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

void EngineTest::down(float x, float y, int id) {
    director->getEventDispatcher()->dispatchTouch(TouchPhase::Began, id, Vec2(x, y));
}

void EngineTest::move(float x, float y, int id) {
    director->getEventDispatcher()->dispatchTouch(TouchPhase::Moved, id, Vec2(x, y));
}

void EngineTest::up(float x, float y, int id) {
    director->getEventDispatcher()->dispatchTouch(TouchPhase::Ended, id, Vec2(x, y));
}

void EngineTest::tap(float x, float y, int id) {
    down(x, y, id);
    frames(1);
    up(x, y, id);
    frames(1);
}

bool EngineTest::logged(const std::string& fragment) const {
    for (const std::string& line : logLines) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

const std::string& EngineTest::scratch() {
    if (!m_scratch) m_scratch = std::make_unique<mgtest::TempDir>();
    return m_scratch->path();
}

std::string EngineTest::writePng(const std::string& name, int w, int h, uint32_t rgba) {
    std::string path = scratch() + "/" + name;
    // The name may contain subfolders, so they are made first.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    mgtest::writeSolidPng(path, w, h, rgba);
    return path;
}

// The destructor writes to the flag, so it must outlive the node. The node is autoreleased: a test
// that keeps it must parent or retain it.
ProbeNode* ProbeNode::create(bool* deadFlag) {
    ProbeNode* node = new ProbeNode();
    node->init();
    node->dead = deadFlag;
    if (deadFlag) *deadFlag = false;
    node->autorelease();
    return node;
}

ProbeNode::~ProbeNode() {
    if (dead) *dead = true;
}

void ProbeNode::update(float dt) {
    ++updates;
    updateTime += dt;
}

void ProbeNode::onEnter() {
    Node::onEnter();
    ++enters;
}

void ProbeNode::onExit() {
    ++exits;
    Node::onExit();
}

}  // namespace enginetest
