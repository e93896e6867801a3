#pragma once
// One run of the player: the window (or the offscreen GL target), the renderer, the application
// and the engine glue. Scripts drive it through ScriptTarget; without a script it runs the
// window's event loop, or a short headless showcase that writes screenshots.
//
// The window's loop draws only frames whose picture changed, at the display's pace; when a frame
// showed nothing new it sleeps until input arrives, the next engine timer or the host's answer is
// due, or (while something runs every frame) one frame interval has passed.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "PlayerOptions.h"
#include "PlayerPaths.h"
#include "ScriptTarget.h"
#include "WindowEvents.h"

struct SDL_Window;

namespace engine {
class Application;
}  // namespace engine

namespace player {

class FrameTarget;
class PlayerApp;

class PlayerSession : public ScriptTarget {
public:
    // None of the references is owned; all must outlive the session.
    PlayerSession(const PlayerOptions& options, const PlayerPaths& paths, PlayerApp& app, std::ostream& out,
                  std::ostream& err);
    ~PlayerSession() override;

    // Opens the window (falling back to headless without a display), creates the application and
    // starts the engine. False with `error` set on failure.
    bool start(std::string& error);
    bool windowed() const { return m_window != nullptr; }

    // Runs the window until it is closed or the application ends. Returns the exit code.
    int runInteractive();
    // Headless without a script: a few seconds of frames with screenshots into `dir`.
    int runShowcase(const std::string& dir);

    // ScriptTarget
    void advanceFrame() override;
    void touch(TouchPhase phase, float x, float y) override;
    void keyBack() override;
    void background() override;
    void foreground() override;
    std::string dump() override;
    bool screenshot(const std::string& path, std::string& error) override;
    bool ended() override;
    HostPort* host() override;
    FrameStats frameStats() const override { return m_stats; }
    void afterCommand() override { printNewRequests(); }

    // "frames=N drawn=M": what --frame-stats prints when the player ends.
    std::string frameStatsLine() const;

private:
    bool openWindow(std::string& reason);
    // Drains SDL's queue; input events only when the player, not a script, is in control.
    void pumpEvents(bool takeInput);
    // One frame; true when it drew.
    bool runFrame(float dt);
    void printNewRequests();
    void paceFrame(double interval);
    // Sleeps until there can be something to do (at least `interval`, unless input comes first).
    // Returns the seconds slept.
    double waitForWork(double interval);

    const PlayerOptions& m_options;
    const PlayerPaths& m_paths;
    PlayerApp& m_app;
    std::ostream& m_out;
    std::ostream& m_err;

    SDL_Window* m_window = nullptr;
    bool m_videoStarted = false;
    std::unique_ptr<FrameTarget> m_renderer;
    std::unique_ptr<engine::Application> m_application;
    bool m_engineStarted = false;
    WindowInputState m_input;
    uint64_t m_nextFrameAt = 0;  // performance-counter ticks
    FrameStats m_stats;
};

}  // namespace player
