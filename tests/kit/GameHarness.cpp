/*
 * Runs the game headless inside a GoogleTest fixture, acting on it through touches and reading it
 * back through its text dump. start() installs the host channel, game id and progress before
 * building the app; TearDown() destroys the app and then clears the hooks. Touches and waits
 * advance the game through frames(), which keeps the app and the recording host on one clock.
 * Opening a gate and pressing start take a dump to find where to tap, then another to see whether
 * the tap worked.
 */
#include "tests/kit/GameHarness.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <unistd.h>

#include "GameApplication.h"
#include "PlatformInterface.h"

namespace testing_support {

namespace {

// Absolute, so that paths the engine resolves stay valid whatever is asked about them later.
std::string resourceDir() {
    // A variable that is set but empty counts as unset, so dir is never empty when its first
    // character is tested.
    const char* env = std::getenv("MG_RESOURCES");
    std::string dir = env && *env ? env : "Resources";
    if (dir[0] != '/') {
        char cwd[4096];
        // With a working directory of /work, "Resources" becomes "/work/Resources"; if getcwd
        // fails the relative path stays.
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
    // Deeper nodes right after i form its subtree. With depths 2, 3, 4, 2 a search from the first
    // node stops at the last, so a sibling's image is never taken.
    for (size_t j = i + 1; j < nodes.size() && nodes[j].depth > nodes[i].depth; ++j) {
        if (nodes[j].has("image")) return nodes[j].image();
    }
    return "";
}

// Index of the map item of `gate`, or -1.
int gateIndex(const std::vector<engine::DumpNode>& nodes, int gate) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        // The tag alone is not enough: the node must also have an enabled field and show one of
        // the four gate images.
        if (!nodes[i].has("enabled") || nodes[i].tag() != gate) continue;
        if (stateOfImage(imageOf(nodes, i)) != 0) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void GameHarness::TearDown() {
    if (!m_app) return;
    // The app goes first, so the host hooks are still installed while it shuts down. m_host is
    // replaced only once nothing is registered to it.
    m_app.reset();  // shuts the engine down and deletes the application
    PlatformInterface::setDelegate(nullptr);
    PlatformInterface::setHostChannel(nullptr);
    m_host = RecordingHostChannel();
}

bool GameHarness::start(int gameId, const std::string& progress, bool withRenderer) {
    TearDown();
    PlatformInterface::setHostChannel(&m_host);
    PlatformInterface::setGameId(gameId);
    PlatformInterface::setGameData(progress.c_str());
    m_app = std::make_unique<mgtest::HeadlessApp>([] { return std::make_unique<GameApplication>(); }, 375, 667,
                                                  resourceDir());
    if (withRenderer) m_app->withRenderer();
    const ::testing::AssertionResult started = m_app->start();
    if (!started) {
        ADD_FAILURE() << "the game did not start: " << started.message();
        TearDown();
        return false;
    }
    frames(2);
    return true;
}

// Needs a started game, since m_app is dereferenced directly.
mgtest::HeadlessApp& GameHarness::app() { return *m_app; }

void GameHarness::frames(int n) {
    if (!m_app) return;
    // One frame at a time, so the host's clock moves in step with the app instead of jumping n
    // frames at the end.
    for (int i = 0; i < n; ++i) {
        m_app->frames(1);
        m_host.advance(kFrame);
    }
}

void GameHarness::wait(float seconds) { frames(static_cast<int>(std::lround(seconds * 60.f))); }

void GameHarness::touchDown(float x, float y) {
    if (m_app) m_app->touchOnly(0, x, y);
    frames(1);
}

void GameHarness::touchMove(float x, float y) {
    if (m_app) m_app->touchOnly(1, x, y);
    frames(1);
}

void GameHarness::touchUp(float x, float y) {
    if (m_app) m_app->touchOnly(2, x, y);
    frames(1);
}

void GameHarness::tap(float x, float y) {
    touchDown(x, y);
    touchUp(x, y);
}

void GameHarness::keyBack() {
    if (m_app) m_app->keyBack();
}

void GameHarness::background() {
    if (m_app) m_app->background();
}

void GameHarness::foreground() {
    if (m_app) m_app->foreground();
}

std::string GameHarness::dumpText() { return m_app ? m_app->dump() : std::string(); }

std::vector<engine::DumpNode> GameHarness::dump() { return engine::parseDump(dumpText()); }

bool GameHarness::hasText(const std::string& text) {
    const auto nodes = dump();
    return engine::findVisibleText(nodes, text) != nullptr;
}

std::string GameHarness::textStartingWith(const std::string& prefix) {
    for (const engine::DumpNode& n : dump()) {
        if (n.visible() && n.has("text") && n.text().compare(0, prefix.size(), prefix) == 0) return n.text();
    }
    return "";
}

std::vector<int> GameHarness::gateStates() {
    const auto nodes = dump();
    std::vector<int> states(30, 0);
    for (int g = 1; g <= 30; ++g) {
        const int i = gateIndex(nodes, g);
        // A gate that is hidden or missing from the map keeps 0.
        if (i >= 0 && nodes[i].visible()) states[g - 1] = stateOfImage(imageOf(nodes, i));
    }
    return states;
}

bool GameHarness::openGate(int gate) {
    const auto nodes = dump();
    const int i = gateIndex(nodes, gate);
    if (i < 0) {
        ADD_FAILURE() << "gate " << gate << " is not on the map";
        return false;
    }
    float x = 0.f, y = 0.f;
    nodes[i].centre(x, y);
    tap(x, y);
    wait(0.5f);
    return panelShown();
}

bool GameHarness::pressStart() {
    const auto nodes = dump();
    const engine::DumpNode* start = engine::findVisibleText(nodes, "开   始");
    if (!start) {
        ADD_FAILURE() << "no start button on screen";
        return false;
    }
    float x = 0.f, y = 0.f;
    start->centre(x, y);
    tap(x, y);
    wait(0.4f);
    // Success is judged by the panel being gone 24 frames after the tap; one still in the dump
    // counts as failure, even if hidden.
    for (const engine::DumpNode& n : dump()) {
        if (n.type == "ReadyPanel") return false;
    }
    return true;
}

bool GameHarness::panelShown() {
    for (const engine::DumpNode& n : dump()) {
        if (n.type == "ReadyPanel" && std::fabs(n.posX()) < 1.f && std::fabs(n.posY()) < 1.f) return true;
    }
    return false;
}

bool GameHarness::ended() { return m_app && m_app->ended(); }

}  // namespace testing_support
