#pragma once
// Runs an engine application headless, the way a player plays it: 1/60 s frames, touches in
// design points through the platform glue, the back key, background/foreground, and the scene
// read back through the dump. With a renderer it also draws offscreen for screenshots.
//
// One HeadlessApp runs at a time (the engine is process-wide). It owns the Application made by
// its factory and the renderer, and shuts the engine down when it dies, so the next test starts
// clean. Its data folder is a fresh temporary one (removed afterwards) unless one is given.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Image.h"
#include "engine/platform/DumpFormat.h"
#include "tests/kit/BotDriver.h"
#include "tests/kit/Check.h"
#include "tests/kit/StaleFrameCheck.h"
#include "tests/kit/TempDir.h"

namespace engine {
class Application;
}  // namespace engine

namespace player {
class OffscreenTarget;
}  // namespace player

namespace mgtest {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// A captured frame: the picture as RGBA rows, top row first.
class Frame {
public:
    Frame() = default;
    explicit Frame(engine::Image image) : m_image(std::move(image)) {}

    bool valid() const { return !m_image.empty(); }
    int width() const { return m_image.width; }
    int height() const { return m_image.height; }
    // Pixel at output coordinates (origin top-left); all zero outside the frame.
    Rgba at(int x, int y) const;
    // Pixel under a design point (origin bottom-left).
    Rgba atDesign(float x, float y) const;
    void setDesignSize(float w, float h) {
        m_designW = w;
        m_designH = h;
    }
    const engine::Image& image() const { return m_image; }

private:
    engine::Image m_image;
    float m_designW = 0, m_designH = 0;
};

// True when every channel of `actual` is within `tolerance` of `expected` (alpha ignored).
Check colourNear(const Rgba& actual, const Rgba& expected, int tolerance = 8);

class HeadlessApp {
public:
    using Factory = std::function<std::unique_ptr<engine::Application>()>;
    static constexpr float kFrame = 1.0f / 60.0f;

    // resourceDir: first content folder ("" none); dataDir: "" for a fresh temporary folder.
    explicit HeadlessApp(Factory factory, int windowWidth = 375, int windowHeight = 667, std::string resourceDir = "",
                         std::string dataDir = "");
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    // Before start(): more content folders (searched after the first), and an offscreen renderer.
    HeadlessApp& addResourceDir(const std::string& dir);
    HeadlessApp& withRenderer(bool on = true);
    // With a renderer: draw only in capture() and screenshot(), not every frame (much faster for
    // long runs that keep a few pictures).
    HeadlessApp& drawOnlyOnCapture(bool on = true);
    // The "no stale frame" mode (StaleFrameCheck): it is the frames' renderer, and every frame the
    // engine skipped is drawn anyway and compared with the last drawn picture. On by default when
    // MG_CHECK_STALE_FRAMES=1. Captures still draw with the offscreen renderer (withRenderer).
    HeadlessApp& checkStaleFrames(bool on = true);
    // Null unless the mode is on and the app started.
    const StaleFrameCheck* staleFrameCheck() const { return m_staleCheck.get(); }
    // Fails (with every kept report) when a skipped frame differed; passes without the mode.
    Check noStaleFrames() const;

    // Creates the application and launches it. Fails (with the reason) when another app runs,
    // the factory gives nothing or the launch hook fails.
    Check start();
    bool started() const { return m_started; }

    // Time.
    void frames(int count);
    void advance(float seconds);
    // Touches in design points, one frame after each step (like the player's script).
    void down(float x, float y, int id = 0);
    void move(float x, float y, int id = 0);
    void up(float x, float y, int id = 0);
    void cancel(float x, float y, int id = 0);
    // Down, one frame, up.
    void tap(float x, float y, int id = 0);
    // Down, moves over `seconds`, up.
    void swipe(float x1, float y1, float x2, float y2, float seconds = 0.2f);
    // Touch phase without a frame (0 down, 1 move, 2 up, 3 cancel).
    void touchOnly(int phase, float x, float y, int id = 0);
    void keyBack();
    void background();
    void foreground();
    bool ended() const;
    // A bot's view of this app: dump, tap (with a frame after the release), frames, touch steps.
    BotDriver botDriver();

    // The scene.
    std::string dump() const;
    std::vector<engine::DumpNode> nodes() const;
    // First visible label whose text is exactly `text`.
    std::optional<engine::DumpNode> findLabel(const std::string& text) const;
    // First node with the tag (and type, if given), visible or not.
    std::optional<engine::DumpNode> findByTag(int tag, const std::string& type = "") const;
    std::vector<engine::DumpNode> findByType(const std::string& type) const;
    Check hasLabel(const std::string& text) const;
    Check lacksLabel(const std::string& text) const;
    // Taps the centre of the first visible label with `text` (e.g. a button caption).
    Check tapLabel(const std::string& text);

    // Drawing (needs withRenderer): the scene as it stands, without advancing time.
    Frame capture();
    Check screenshot(const std::string& path);

    // Log lines the engine wrote since start (or the last clearLog).
    const std::vector<std::string>& logLines() const { return m_log; }
    bool logContains(const std::string& piece) const;
    void clearLog() { m_log.clear(); }

    engine::Application* application() const { return m_app.get(); }
    player::OffscreenTarget* renderer() const { return m_renderer.get(); }
    const std::string& dataDir() const { return m_dataDir; }
    int windowWidth() const { return m_windowWidth; }
    int windowHeight() const { return m_windowHeight; }

private:
    Factory m_factory;
    int m_windowWidth;
    int m_windowHeight;
    std::vector<std::string> m_resourceDirs;
    std::string m_dataDir;
    bool m_ownsDataDir = false;
    bool m_wantRenderer = false;
    bool m_drawOnlyOnCapture = false;
    bool m_checkStale = false;
    std::unique_ptr<StaleFrameCheck> m_staleCheck;
    bool m_started = false;
    std::unique_ptr<player::OffscreenTarget> m_renderer;
    std::unique_ptr<engine::Application> m_app;
    std::vector<std::string> m_log;
    std::function<void(const std::string&)> m_previousSink;  // restored when the app goes
};

}  // namespace mgtest
