/*
 * Steps one engine application through the process-wide platform glue and reads the result back as
 * text or pixels. start() builds the renderer, the application and the glue configuration in that
 * order. The touch and time helpers then push input through the glue and run fixed frames by way
 * of frames(), which also feeds the stale frame check. Scene queries parse a fresh dump on every
 * call, so they show the state at that moment. Captures go straight to the offscreen renderer,
 * apart from the frame loop.
 */
#include "tests/kit/HeadlessApp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <system_error>

#include "OffscreenTarget.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/io/FontLookup.h"
#include "engine/platform/Glue.h"
#include "engine/render/Screenshot.h"
#include "platform/desktop/ContentFolder.h"

namespace mgtest {

// --- Frame -----------------------------------------------------------------------------------

Rgba Frame::at(int x, int y) const {
    if (!valid() || x < 0 || y < 0 || x >= m_image.width || y >= m_image.height) return Rgba();
    const uint8_t* p = m_image.at(x, y);
    return Rgba{p[0], p[1], p[2], p[3]};
}

Rgba Frame::atDesign(float x, float y) const {
    // The design size is zero until setDesignSize() is called, so a frame that did not come from
    // capture() gives all zeros here.
    if (!valid() || m_designW <= 0 || m_designH <= 0) return Rgba();
    // floor, not a plain cast: a cast would turn -0.4 into column 0, while floor gives -1, which
    // at() rejects.
    int px = static_cast<int>(std::floor(x / m_designW * static_cast<float>(m_image.width)));
    // Flips y, as rows count down from the top. With a design height of 512 and 1024 rows, y = 500
    // gives 12 / 512 * 1024 = row 24.
    int py = static_cast<int>(std::floor((m_designH - y) / m_designH * static_cast<float>(m_image.height)));
    return at(px, py);
}

// The tolerance is inclusive: with 100 expected and a tolerance of 8, 92 to 108 pass. Channels are
// ints, so the differences can go negative without wrapping.
Check colourNear(const Rgba& actual, const Rgba& expected, int tolerance) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return Check::pass();
    std::ostringstream why;
    why << "colour " << actual.r << "," << actual.g << "," << actual.b << " is not within " << tolerance << " of "
        << expected.r << "," << expected.g << "," << expected.b;
    return Check::fail(why.str());
}

// --- HeadlessApp -----------------------------------------------------------------------------

HeadlessApp::HeadlessApp(Factory factory, int windowWidth, int windowHeight, std::string resourceDir,
                         std::string dataDir)
    : m_factory(std::move(factory)),
      m_windowWidth(windowWidth),
      m_windowHeight(windowHeight),
      m_dataDir(std::move(dataDir)),
      m_checkStale(StaleFrameCheck::wantedByEnvironment()) {
    if (!resourceDir.empty()) m_resourceDirs.push_back(resourceDir);
    if (m_dataDir.empty()) {
        m_dataDir = TempDir::make();
        // Ownership is claimed only when a folder was really made, so the destructor never calls
        // remove_all on an empty path or on a folder the caller gave.
        m_ownsDataDir = !m_dataDir.empty();
    }
    // The sink holds `this` from construction on, so the object must stay at one address until the
    // destructor puts the previous sink back. Lines go to m_log and stderr, not on to the previous
    // sink.
    m_previousSink = engine::setLogSink([this](const std::string& line) {
        m_log.push_back(line);
        std::cerr << line << "\n";
    });
}

HeadlessApp::~HeadlessApp() {
    // The glue was handed raw renderer pointers, so it shuts down while the stale check, the
    // application and the renderer still exist. The sink is restored after them, which keeps
    // teardown messages in this app's log.
    if (m_started) engine::glue::shutdown();
    m_staleCheck.reset();
    m_app.reset();
    m_renderer.reset();
    engine::setLogSink(m_previousSink);
    if (m_ownsDataDir) {
        std::error_code ec;
        // The error_code overload reports failure without throwing for it, which matters in a
        // destructor; a folder that cannot be removed is left behind.
        std::filesystem::remove_all(m_dataDir, ec);
    }
}

HeadlessApp& HeadlessApp::addResourceDir(const std::string& dir) {
    m_resourceDirs.push_back(dir);
    return *this;
}

HeadlessApp& HeadlessApp::withRenderer(bool on) {
    m_wantRenderer = on;
    return *this;
}

HeadlessApp& HeadlessApp::drawOnlyOnCapture(bool on) {
    m_drawOnlyOnCapture = on;
    return *this;
}

HeadlessApp& HeadlessApp::checkStaleFrames(bool on) {
    m_checkStale = on;
    return *this;
}

Check HeadlessApp::noStaleFrames() const {
    if (!m_staleCheck || m_staleCheck->staleFrames() == 0) return Check::pass();
    return Check::fail(m_staleCheck->summary());
}

// A failure before m_started is set leaves the object free to try again. After a failed launch a
// second call answers "already started".
Check HeadlessApp::start() {
    if (m_started) return Check::fail("already started");
    if (engine::glue::isStarted()) return Check::fail("another application is running");
    if (m_wantRenderer) {
        std::string reason;
        m_renderer = player::OffscreenTarget::create(m_windowWidth, m_windowHeight, reason);
        if (!m_renderer) return Check::fail("no offscreen renderer: " + reason);
    }
    // Calling an empty std::function would throw, so a missing factory is turned into the same
    // failure as one that returns null.
    m_app = m_factory ? m_factory() : nullptr;
    if (!m_app) return Check::fail("the factory made no application");
    // Test apps whose content folders hold images only still draw text with the shipped font.
    engine::FontLookup::getInstance()->setFallbackFile(player::builtinResourceDir() + "/" +
                                                       engine::FontLookup::kBundledFont);

    engine::GlueConfig config;
    config.windowWidth = m_windowWidth;
    config.windowHeight = m_windowHeight;
    config.resourceDirs = m_resourceDirs;
    config.writablePath = m_dataDir;
    config.settingsFile = m_dataDir + "/settings.xml";
    // Without a renderer in the configuration, frames run undrawn, while capture() still reaches
    // m_renderer directly.
    config.renderer = m_drawOnlyOnCapture ? nullptr : m_renderer.get();
    if (m_checkStale) {
        // The comparison is the frames' renderer: it keeps every picture the engine draws.
        m_staleCheck = std::make_unique<StaleFrameCheck>(m_windowWidth, m_windowHeight);
        // Replaces the choice above, so with the stale check on, drawOnlyOnCapture() no longer
        // leaves the frames without a renderer.
        config.renderer = m_staleCheck.get();
    }
    m_started = true;  // shut down even after a failed launch
    if (!engine::glue::start(config)) return Check::fail("the application failed to launch");
    return Check::pass();
}

void HeadlessApp::frames(int count) {
    // ended() is asked before each frame, so the loop stops early once the application ends. A
    // zero or negative count runs nothing.
    for (int i = 0; i < count && !ended(); ++i) {
        // Only a frame that ran can be compared (none runs in the background).
        const bool runs = !engine::glue::isPaused() && engine::Director::getInstance()->isAnimating();
        // `runs` is read before this call because the frame itself may change the paused or
        // animating state.
        const bool drew = engine::glue::frame(kFrame);
        // ended() is asked again since this very frame may have ended the application, leaving no
        // scene to compare.
        if (m_staleCheck && runs && !ended()) m_staleCheck->afterFrame(drew);
    }
}

void HeadlessApp::advance(float seconds) {
    // Written as a negated test so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    // Rounds to the nearest whole frame: 0.5 s is 30 frames, 0.01 s (0.6) is 1, and 0.005 s (0.3)
    // is none.
    frames(static_cast<int>(std::lround(seconds * 60.0f)));
}

void HeadlessApp::touchOnly(int phase, float x, float y, int id) { engine::glue::touchDesign(phase, id, x, y); }

void HeadlessApp::down(float x, float y, int id) {
    touchOnly(0, x, y, id);
    frames(1);
}

void HeadlessApp::move(float x, float y, int id) {
    touchOnly(1, x, y, id);
    frames(1);
}

void HeadlessApp::up(float x, float y, int id) {
    touchOnly(2, x, y, id);
    frames(1);
}

void HeadlessApp::cancel(float x, float y, int id) {
    touchOnly(3, x, y, id);
    frames(1);
}

void HeadlessApp::tap(float x, float y, int id) {
    touchOnly(0, x, y, id);
    frames(1);
    // No frame follows the release, so work it leaves for the next frame waits until the caller
    // runs one.
    touchOnly(2, x, y, id);
}

void HeadlessApp::swipe(float x1, float y1, float x2, float y2, float seconds) {
    // At least one step, so even a zero-length swipe moves to its end point. 0.2 s gives 12 steps:
    // t runs from 1/12 to exactly 1, and with the frame after the press 13 frames pass.
    int steps = std::max(1, static_cast<int>(std::lround(seconds * 60.0f)));
    down(x1, y1);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    }
    touchOnly(2, x2, y2, 0);
}

void HeadlessApp::keyBack() { engine::glue::key(engine::kAndroidKeyBack); }
void HeadlessApp::background() { engine::glue::pause(); }
void HeadlessApp::foreground() { engine::glue::resume(); }
bool HeadlessApp::ended() const { return engine::glue::ended(); }

// The callbacks hold `this`, so the driver must not be used after the app is destroyed.
BotDriver HeadlessApp::botDriver() {
    BotDriver driver;
    driver.dump = [this]() { return nodes(); };
    driver.tap = [this](float x, float y) {
        tap(x, y);
        // tap() stops at the release; this frame lets the scene react before the bot takes its
        // next dump.
        frames(1);
    };
    driver.frames = [this](int n) { frames(n); };
    driver.down = [this](float x, float y) { down(x, y); };
    driver.move = [this](float x, float y) { move(x, y); };
    driver.up = [this](float x, float y) { up(x, y); };
    return driver;
}

std::string HeadlessApp::dump() const { return engine::glue::dump(); }
std::vector<engine::DumpNode> HeadlessApp::nodes() const { return engine::parseDump(dump()); }

std::optional<engine::DumpNode> HeadlessApp::findLabel(const std::string& text) const {
    std::vector<engine::DumpNode> all = nodes();
    const engine::DumpNode* node = engine::findVisibleText(all, text);
    if (!node) return std::nullopt;
    // Returns a copy, because `node` points into the local vector. The result is a snapshot and
    // does not follow later changes in the scene.
    return *node;
}

std::optional<engine::DumpNode> HeadlessApp::findByTag(int tag, const std::string& type) const {
    // Takes the first match in dump order, so the type argument is what separates nodes sharing a
    // tag.
    for (engine::DumpNode& node : nodes()) {
        if (node.tag() == tag && (type.empty() || node.type == type)) return node;
    }
    return std::nullopt;
}

std::vector<engine::DumpNode> HeadlessApp::findByType(const std::string& type) const {
    std::vector<engine::DumpNode> out;
    for (engine::DumpNode& node : nodes()) {
        if (node.type == type) out.push_back(node);
    }
    return out;
}

Check HeadlessApp::hasLabel(const std::string& text) const {
    if (findLabel(text)) return Check::pass();
    return Check::fail("no visible label reads " + engine::formatDumpValue(text, true) + "\nscene:\n" + dump());
}

Check HeadlessApp::lacksLabel(const std::string& text) const {
    if (!findLabel(text)) return Check::pass();
    return Check::fail("a visible label reads " + engine::formatDumpValue(text, true));
}

Check HeadlessApp::tapLabel(const std::string& text) {
    std::optional<engine::DumpNode> label = findLabel(text);
    // Asks hasLabel() again just for its failure text, which includes the whole scene.
    if (!label) return hasLabel(text);
    float x = 0, y = 0;
    label->centre(x, y);
    tap(x, y);
    return Check::pass();
}

Frame HeadlessApp::capture() {
    engine::Image picture;
    if (!m_renderer || !m_renderer->capture(picture)) return Frame();
    // Tells the stale check that the scene was drawn outside frames().
    if (m_staleCheck) m_staleCheck->pictureRedrawn();
    Frame frame(std::move(picture));
    // The design size is taken at capture time, so atDesign() on this frame keeps working if the
    // director's size changes later.
    engine::Size design = engine::Director::getInstance()->getWinSize();
    frame.setDesignSize(design.width, design.height);
    return frame;
}

Check HeadlessApp::screenshot(const std::string& path) {
    Frame frame = capture();
    if (!frame.valid()) return Check::fail("nothing drawn (started withRenderer()?)");
    if (!engine::savePNG(frame.image(), path)) return Check::fail("cannot write " + path);
    return Check::pass();
}

// A case-sensitive search within single lines: a piece that spans two log lines is not found, and
// clearLog() removes earlier matches.
bool HeadlessApp::logContains(const std::string& piece) const {
    for (const std::string& line : m_log) {
        if (line.find(piece) != std::string::npos) return true;
    }
    return false;
}

}  // namespace mgtest
