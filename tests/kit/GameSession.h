#pragma once
// The real game library run headless, the way the host runs it: game id and progress through
// PlatformInterface::setGameId/setGameData, then GameApplication, then frames of 1/60 s with real
// touches through the engine glue (a HeadlessApp: a fresh data folder per launch, the engine log
// collected, screenshots with a renderer). The screen is read back through the dump. Requests go
// to a RecordingHostChannel that answers after 0.3 s unless told otherwise; its clock moves with
// the session's frames.
//
// No GoogleTest here: benchmarks and the screens program use it as it is, tests through
// GameHarness (which turns the session's failure reports into test failures).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DumpFormat.h"
#include "tests/kit/BotDriver.h"
#include "tests/kit/HeadlessApp.h"
#include "tests/kit/RecordingHostChannel.h"

namespace mgtest {

class GameSession {
public:
    static constexpr float kFrame = 1.f / 60.f;

    GameSession() = default;
    virtual ~GameSession() { stop(); }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Where the session reports what went wrong (start failed, gate not on the map...); standard
    // error by default.
    void setFailureSink(std::function<void(const std::string&)> sink) { m_failure = std::move(sink); }

    // Launches game `gameId` with the progress text `progress` and runs a few frames so the map
    // is on screen. False (reported) when the engine could not start. A running game is shut
    // down first. withRenderer: draw offscreen, for app().capture() and screenshots.
    bool start(int gameId, const std::string& progress, bool withRenderer = false);
    // Before start(): with a renderer, draw only for captures and screenshots.
    void setDrawOnlyOnCapture(bool on) { m_drawOnlyOnCapture = on; }
    // Shuts the running game down (nothing when none runs).
    void stop();

    // The running application's fixture (log lines, capture, screenshot, findLabel...). Only
    // between start() and stop(). Advance time through frames()/wait() here, so the host's
    // clock keeps up.
    HeadlessApp& app();

    // Time: `n` frames, or whole frames covering `seconds`. The host channel moves with them.
    void frames(int n);
    void wait(float seconds);

    // Input in design points (750 x 1334, origin bottom-left). tap: down, a frame, up, a frame.
    void tap(float x, float y);
    void touchDown(float x, float y);
    void touchMove(float x, float y);
    void touchUp(float x, float y);
    void keyBack();
    void background();
    void foreground();

    // The screen.
    std::string dumpText();
    std::vector<engine::DumpNode> dump();
    // True when some visible label shows exactly `text`.
    bool hasText(const std::string& text);
    // The first visible label whose text starts with `prefix` ("" when there is none).
    std::string textStartingWith(const std::string& prefix);
    // Taps the visible menu item whose normal image is `image`; false when there is none.
    bool tapItem(const std::string& image);
    // Taps the centre of the visible label `text`; false when there is none.
    bool tapText(const std::string& text);

    // The map as drawn: entry g-1 is gate g's state read from its image (1 locked, 2 open,
    // 3 passed, 4 full score; 0 when the gate is not on screen).
    std::vector<int> gateStates();
    // Taps gate `gate` on the map and waits for the ready panel to settle. True when a ready
    // panel is on screen afterwards.
    bool openGate(int gate);
    // Taps the panel's start button and waits for the panel to leave (0.4 s). True when the
    // panel is gone afterwards.
    bool pressStart();
    // True while a ready panel is on screen.
    bool panelShown();

    // True once the library asked the engine to end (back key on the map, back button, superEnd).
    bool ended();

    RecordingHostChannel& host() { return m_host; }

    // A bot's view of this session: dump, tap and frames (the host's clock moving with them).
    BotDriver botDriver();

private:
    void fail(const std::string& why);

    RecordingHostChannel m_host;
    std::unique_ptr<HeadlessApp> m_app;
    std::function<void(const std::string&)> m_failure;
    bool m_drawOnlyOnCapture = false;
};

}  // namespace mgtest
