#pragma once
// One game in the page: the engine driven through the glue, the WebGL canvas as its picture, the
// web host as its host app, and the desktop player's protocol for scripts and tests.
//
// Time runs in two ways. Live, frames come from the browser's animation frames, requested only
// while something can change: after input, while frame() draws, or when secondsUntilWork() runs
// out (a timer); a still screen asks for nothing. Once a script has sent a protocol command the
// session is scripted: frames run only when a command advances them, 1/60 s each, as in the
// desktop player, so tests are exact.
//
// Owns the application, the renderer and the host; one session per page.

#include <memory>
#include <sstream>
#include <string>

#include "ScriptRunner.h"
#include "ScriptTarget.h"
#include "WebHost.h"

namespace engine {
class Application;
class Renderer;
}  // namespace engine

namespace web {

struct SessionConfig {
    int gameId = 3;
    std::string progressText;  // as the browser stored it ("" = none yet)
    int width = 750;           // canvas pixels
    int height = 1334;
    std::string canvas = "#canvas";
    bool scripted = false;  // no live frames at all: a script runs every frame from the first
};

class WebSession : public player::ScriptTarget {
public:
    WebSession();
    ~WebSession() override;
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    // Creates the WebGL context, the renderer and the application, and starts the engine. False
    // (with a log line) when any of them fails.
    bool start(const SessionConfig& config);

    // One protocol line; the answer lines as the desktop player prints them.
    std::string command(const std::string& line);

    // Input in canvas pixels (origin top-left); `id` is the finger.
    void touchPixels(int phase, int id, float x, float y);
    void backKey();
    void hidden(bool isHidden);
    void resize(int width, int height);
    void contextLost();
    void contextRestored();

    // Asks for a frame soon: something may have changed.
    void wake();
    // Milliseconds the slowest frame took since the last call (0 when none ran), then forgets it.
    double takeSlowestFrameMs();

    // ScriptTarget
    void advanceFrame() override;
    void touch(player::TouchPhase phase, float x, float y) override;
    void keyBack() override;
    void background() override;
    void foreground() override;
    std::string dump() override;
    bool screenshot(const std::string& path, std::string& error) override;
    bool ended() override;
    player::HostPort* host() override { return m_host.get(); }
    player::FrameStats frameStats() const override { return m_stats; }

private:
    static int onAnimationFrame(double now, void* self);
    static void onTimer(void* self);
    void liveFrame(double now);
    bool runFrame(float dt);
    void checkEnded();

    std::unique_ptr<engine::Renderer> m_renderer;
    std::unique_ptr<engine::Application> m_application;
    std::unique_ptr<WebHost> m_host;
    std::ostringstream m_out;
    player::ScriptRunner m_runner;
    player::FrameStats m_stats;
    int m_context = 0;
    bool m_started = false;
    bool m_scripted = false;
    bool m_frameRequested = false;
    long m_timer = 0;
    double m_lastFrameAt = -1.0;  // animation frame time of the last live frame, in ms
    bool m_slept = false;         // the loop chose to wait since that frame
    double m_slowestMs = 0.0;
    bool m_endReported = false;
};

}  // namespace web
