/*
 * Drives one headless run of the game at a time, for fixtures and for programs without GoogleTest.
 * start() ends any earlier run, sets the host channel, game id and progress, then builds the app
 * and runs two frames. Input and waiting pass through frames(), which also feeds the host's clock,
 * while questions about the screen parse a new dump each time. Problems go to fail(), which hands
 * them to the installed sink or prints them. botDriver() exposes the same touch, time and dump
 * calls as plain functions.
 */
#include "tests/kit/GameSession.h"

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "GameApplication.h"
#include "PlatformInterface.h"
#include "platform/desktop/ContentFolder.h"
#include "tests/kit/Progress.h"

namespace mgtest {

namespace {

// Absolute, so that paths the engine resolves stay valid whatever is asked about them later.
std::string resourceDir() {
    std::string dir = player::builtinResourceDir();
    if (dir[0] != '/') {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd)) dir = std::string(cwd) + "/" + dir;
    }
    return dir;
}

// The gate state a map item's image stands for, 0 for any other image.
int stateOfImage(const std::string& image) {
    if (image == "main/close.png") return 1;
    if (image == "main/current.png") return 2;
    if (image == "main/pass.png") return 3;
    if (image == "main/fullscore.png") return 4;
    return 0;
}

// The first image at or below nodes[i] (a menu item's normal image is its first child).
std::string imageOf(const std::vector<engine::DumpNode>& nodes, size_t i) {
    if (nodes[i].has("image")) return nodes[i].image();
    for (size_t j = i + 1; j < nodes.size() && nodes[j].depth > nodes[i].depth; ++j) {
        if (nodes[j].has("image")) return nodes[j].image();
    }
    // An empty result maps to state 0 in stateOfImage(), so gateIndex() passes over a node without
    // an image.
    return "";
}

// Index of the map item of `gate`, or -1.
int gateIndex(const std::vector<engine::DumpNode>& nodes, int gate) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].has("enabled") || nodes[i].tag() != gate) continue;
        if (stateOfImage(imageOf(nodes, i)) != 0) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void GameSession::fail(const std::string& why) {
    // A sink replaces the stderr output. Either way the caller carries on, so each one returns its
    // own false afterwards.
    if (m_failure) {
        m_failure(why);
        return;
    }
    std::cerr << "game session: " << why << "\n";
}

void GameSession::stop() {
    if (!m_app) return;
    // Asked before the reset because the answer comes from the app. A failure is only reported;
    // the shutdown below still runs.
    if (const Check fresh = m_app->noStaleFrames(); !fresh) fail(fresh.why());
    m_app.reset();  // shuts the engine down and deletes the application
    PlatformInterface::setDelegate(nullptr);
    PlatformInterface::setHostChannel(nullptr);
    m_host = RecordingHostChannel();
}

bool GameSession::start(int gameId, const std::string& progress, bool withRenderer) {
    stop();
    // With an override set, the game talks to that channel and m_host records nothing from it.
    PlatformInterface::setHostChannel(m_hostOverride ? m_hostOverride : static_cast<HostChannel*>(&m_host));
    PlatformInterface::setGameId(gameId);
    PlatformInterface::setGameData(progress.c_str());
    m_app = std::make_unique<HeadlessApp>([] { return std::make_unique<GameApplication>(); }, 375, 667, resourceDir());
    if (withRenderer) m_app->withRenderer().drawOnlyOnCapture(m_drawOnlyOnCapture);
    const Check started = m_app->start();
    if (!started) {
        fail("the game did not start: " + started.why());
        // Also runs the stale frame check, so a failed start can report a second reason. It leaves
        // m_app null, which turns later input and frames into no-ops.
        stop();
        return false;
    }
    frames(2);
    return true;
}

HeadlessApp& GameSession::app() { return *m_app; }

void GameSession::frames(int n) {
    if (!m_app) return;
    for (int i = 0; i < n; ++i) {
        m_app->frames(1);
        // A custom clock takes the place of m_host's, which then stands still. Whichever is used
        // gets one kFrame after each app frame.
        if (m_hostClock) {
            m_hostClock(kFrame);
        } else {
            m_host.advance(kFrame);
        }
    }
}

// Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives 1 and 0.008 s gives none.
void GameSession::wait(float seconds) { frames(static_cast<int>(std::lround(seconds * 60.f))); }

void GameSession::touchDown(float x, float y) {
    if (m_app) m_app->touchOnly(0, x, y);
    frames(1);
}

void GameSession::touchMove(float x, float y) {
    if (m_app) m_app->touchOnly(1, x, y);
    frames(1);
}

void GameSession::touchUp(float x, float y) {
    if (m_app) m_app->touchOnly(2, x, y);
    frames(1);
}

void GameSession::tap(float x, float y) {
    // Down and up each run a frame, so a tap costs two frames of game and host time.
    touchDown(x, y);
    touchUp(x, y);
}

void GameSession::keyBack() {
    if (m_app) m_app->keyBack();
}

void GameSession::background() {
    if (m_app) m_app->background();
}

void GameSession::foreground() {
    if (m_app) m_app->foreground();
}

std::string GameSession::dumpText() { return m_app ? m_app->dump() : std::string(); }

std::vector<engine::DumpNode> GameSession::dump() { return engine::parseDump(dumpText()); }

bool GameSession::hasText(const std::string& text) {
    const auto nodes = dump();
    return engine::findVisibleText(nodes, text) != nullptr;
}

std::string GameSession::textStartingWith(const std::string& prefix) {
    for (const engine::DumpNode& n : dump()) {
        if (n.visible() && n.has("text") && n.text().compare(0, prefix.size(), prefix) == 0) return n.text();
    }
    return "";
}

bool GameSession::tapItem(const std::string& image) {
    const std::vector<engine::DumpNode> nodes = dump();
    // Written as i + 1 < size because size() - 1 would wrap around on an empty dump; it also keeps
    // nodes[i + 1] in range.
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
        // Only the node directly after the item, one level deeper, is compared: its first child.
        // An image further down the item does not match.
        if (nodes[i].type == "MenuItemSprite" && nodes[i].visible() && nodes[i + 1].depth == nodes[i].depth + 1 &&
            nodes[i + 1].image() == image) {
            float x = 0.f, y = 0.f;
            nodes[i].centre(x, y);
            tap(x, y);
            // True means the tap was sent, not that the item reacted.
            return true;
        }
    }
    return false;
}

bool GameSession::tapText(const std::string& text) {
    const std::vector<engine::DumpNode> nodes = dump();
    const engine::DumpNode* label = engine::findVisibleText(nodes, text);
    // A missing label is not reported through fail(), so a caller may use this to try for a text
    // that might not be there.
    if (!label) {
        return false;
    }
    float x = 0.f, y = 0.f;
    label->centre(x, y);
    tap(x, y);
    return true;
}

std::vector<int> GameSession::gateStates() {
    const auto nodes = dump();
    std::vector<int> states(kGates, 0);
    for (int g = 1; g <= kGates; ++g) {
        const int i = gateIndex(nodes, g);
        // Gate numbers start at 1 and the vector at 0, so gate 1 lands in states[0].
        if (i >= 0 && nodes[i].visible()) states[g - 1] = stateOfImage(imageOf(nodes, i));
    }
    return states;
}

bool GameSession::openGate(int gate) {
    const auto nodes = dump();
    const int i = gateIndex(nodes, gate);
    if (i < 0) {
        fail("gate " + std::to_string(gate) + " is not on the map");
        return false;
    }
    float x = 0.f, y = 0.f;
    nodes[i].centre(x, y);
    tap(x, y);
    wait(0.5f);
    // A gate missing from the map is reported above, but a panel that has not arrived after these
    // 30 frames only gives false.
    return panelShown();
}

bool GameSession::pressStart() {
    const auto nodes = dump();
    // The three spaces inside the label belong to the text searched for.
    const engine::DumpNode* start = engine::findVisibleText(nodes, "开   始");
    if (!start) {
        fail("no start button on screen");
        return false;
    }
    float x = 0.f, y = 0.f;
    start->centre(x, y);
    tap(x, y);
    wait(0.4f);
    for (const engine::DumpNode& n : dump()) {
        if (n.type == "ReadyPanel") return false;
    }
    return true;
}

bool GameSession::panelShown() {
    for (const engine::DumpNode& n : dump()) {
        // Being in the dump is not enough: the panel must be within 1 point of (0, 0) on both
        // axes, so at (0, 40) it does not count as shown yet.
        if (n.type == "ReadyPanel" && std::fabs(n.posX()) < 1.f && std::fabs(n.posY()) < 1.f) return true;
    }
    return false;
}

bool GameSession::ended() { return m_app && m_app->ended(); }

BotDriver GameSession::botDriver() {
    BotDriver driver;
    // The functions hold a pointer to this session, so it must outlive the driver and stay at the
    // same address. They reach the app through the session on each call, so a driver keeps working
    // after another start().
    driver.dump = [this]() { return dump(); };
    driver.tap = [this](float x, float y) { tap(x, y); };
    driver.frames = [this](int n) { frames(n); };
    driver.down = [this](float x, float y) { touchDown(x, y); };
    driver.move = [this](float x, float y) { touchMove(x, y); };
    driver.up = [this](float x, float y) { touchUp(x, y); };
    return driver;
}

}  // namespace mgtest
