/*
 * Runs the application in a window or headless, and feeds the engine one frame at a time.
 * Interactive play measures real time and sleeps when a frame drew nothing; the showcase and
 * scripted frames advance by a fixed step instead. All of them go through runFrame, which also
 * moves the host's clock and prints its new requests. start() comes first, and from then on a null
 * window is what marks a headless session.
 */
#include "PlayerSession.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ostream>
#include <sstream>
#include <vector>

#include "HostPort.h"
#include "OffscreenTarget.h"
#include "PlayerApp.h"
#include "WindowEvents.h"
#include "WindowTarget.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/platform/Glue.h"

namespace player {

namespace {
// A fixed step makes script time depend on the number of frames run, not on the speed of the
// machine.
constexpr float kScriptFrame = 1.0f / 60.0f;
constexpr float kLongestFrame = 0.25f;  // after a stall (window dragged, debugger) time jumps no further
}  // namespace

PlayerSession::PlayerSession(const PlayerOptions& options, const PlayerPaths& paths, PlayerApp& app, std::ostream& out,
                             std::ostream& err)
    : m_options(options), m_paths(paths), m_app(app), m_out(out), m_err(err) {}

// The order matters: the engine was given a raw pointer to the renderer, so it shuts down before
// the application and renderer go, and the renderer draws into the window, so the window outlives
// it.
PlayerSession::~PlayerSession() {
    if (m_engineStarted) engine::glue::shutdown();
    m_application.reset();
    m_renderer.reset();
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool PlayerSession::openWindow(std::string& reason) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    // Set before the window is made, so a failure further down still leaves start() knowing that
    // it has to quit the video subsystem.
    m_videoStarted = true;
    WindowTarget::requestContextAttributes();
    m_window =
        SDL_CreateWindow(("mindgates - " + m_app.title()).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         m_options.width, m_options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL);
    if (!m_window) {
        reason = SDL_GetError();
        return false;
    }
    m_renderer = WindowTarget::create(m_window, reason);
    if (!m_renderer) {
        // Without a renderer the window is useless, and clearing the pointer lets the rest of the
        // session run as headless.
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
        return false;
    }
    return true;
}

bool PlayerSession::start(std::string& error) {
    if (!m_options.headless) {
        std::string reason;
        if (!openWindow(reason)) {
            m_err << "player: no display (" << reason << "); running headless\n";
            if (m_videoStarted) {
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
                m_videoStarted = false;
            }
        }
    }

    m_application = m_app.createApplication();
    if (!m_application) {
        error = "the application could not be created";
        return false;
    }
    engine::GlueConfig config;
    config.windowWidth = m_options.width;
    config.windowHeight = m_options.height;
    // The window system may not grant the size asked for, so the engine gets the actual one.
    if (m_window) SDL_GetWindowSize(m_window, &config.windowWidth, &config.windowHeight);
    config.resourceDirs = m_paths.resourceDirs;
    config.writablePath = m_paths.dataDir;
    config.settingsFile = m_paths.settingsFile;
    // Headless frames draw nothing: pixels are made only when a screenshot asks for them, so
    // scripts run at the speed of the game logic.
    config.renderer = m_window ? m_renderer.get() : nullptr;
    m_engineStarted = true;  // shut the engine down even when the launch fails halfway
    if (!engine::glue::start(config)) {
        error = "the application failed to launch (see the log above)";
        return false;
    }
    engine::glue::setDrawEveryFrame(m_options.drawEveryFrame);
    m_nextFrameAt = SDL_GetPerformanceCounter();
    return true;
}

bool PlayerSession::runFrame(float dt) {
    // Handled before the frame, so the renderer learns of the loss before it is next asked to
    // draw.
    if (m_input.deviceLost) {
        m_input.deviceLost = false;
        if (m_renderer) m_renderer->deviceReset();
    }
    const uint64_t before = SDL_GetPerformanceCounter();
    const bool drew = engine::glue::frame(dt);
    const double ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - before) /
                      static_cast<double>(SDL_GetPerformanceFrequency());
    m_slowestFrameMs = std::max(m_slowestFrameMs, ms);
    ++m_stats.run;
    if (drew) ++m_stats.drawn;
    // The host moves after the engine's frame and printing comes last, so requests received during
    // either step are printed in this same frame.
    if (HostPort* port = m_app.host()) port->update(dt);
    printNewRequests();
    return drew;
}

std::string PlayerSession::frameStatsLine() const {
    std::ostringstream line;
    line << "frames=" << m_stats.run << " drawn=" << m_stats.drawn << " slowest_ms=" << m_slowestFrameMs;
    return line.str();
}

void PlayerSession::printNewRequests() {
    HostPort* port = m_app.host();
    if (!port) return;
    std::vector<std::string> fresh = port->takeNewRequests();
    for (const std::string& request : fresh) m_out << "request " << request << "\n";
    // Flushed at once so that a program reading the output through a pipe sees the request without
    // waiting for a full buffer.
    if (!fresh.empty()) m_out.flush();
}

// Sleeps towards a running deadline rather than for a fixed time, so a late wake-up in one frame
// shortens the wait of the next. With a 16 ms step, being 50 ms late keeps the deadline and the
// next frames run without delay until they catch up; being 70 ms late, more than four steps, drops
// the backlog.
void PlayerSession::paceFrame(double interval) {
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t step = static_cast<uint64_t>(interval * static_cast<double>(freq));
    uint64_t now = SDL_GetPerformanceCounter();
    m_nextFrameAt += step;
    if (m_nextFrameAt > now) {
        SDL_Delay(static_cast<uint32_t>((m_nextFrameAt - now) * 1000 / freq));
    } else if (now - m_nextFrameAt > step * 4) {
        m_nextFrameAt = now;  // far behind: do not rush to catch up
    }
}

void PlayerSession::pumpEvents(bool takeInput) {
    if (!m_window) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) applyWindowEvent(event, m_input, takeInput);
}

// Sleeps until the engine or the host has something due or an event arrives, and returns the
// seconds that really passed. The timeout is at least one interval, so an idle loop does not spin.
// With an idle engine and a host reply due in 0.3 s, the wait is 300 ms.
double PlayerSession::waitForWork(double interval) {
    double wait = engine::glue::secondsUntilWork();
    if (HostPort* port = m_app.host()) wait = std::min(wait, static_cast<double>(port->secondsUntilDue()));
    wait = std::max(wait, interval);
    const uint64_t before = SDL_GetPerformanceCounter();
    SDL_Event event;
    int got = 0;
    // Nothing is due at all, so only an event can end the wait; infinity could not be turned into
    // milliseconds either.
    if (std::isinf(wait)) {
        got = SDL_WaitEvent(&event);
    } else {
        // Rounded up, so 16.67 ms becomes 17 and the loop does not wake just before the work is
        // due; the cap keeps the conversion to int in range.
        got = SDL_WaitEventTimeout(&event, static_cast<int>(std::min(std::ceil(wait * 1000.0), double(INT_MAX))));
    }
    // The wait has taken this event off the queue, so pumpEvents will not see it again.
    if (got) applyWindowEvent(event, m_input, true);
    const uint64_t after = SDL_GetPerformanceCounter();
    m_nextFrameAt = after;  // pacing starts afresh after a sleep
    return static_cast<double>(after - before) / static_cast<double>(SDL_GetPerformanceFrequency());
}

int PlayerSession::runInteractive() {
    uint64_t last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    m_nextFrameAt = last;
    double slept = 0.0;  // a sleep the loop chose is no stall: its time is handed on whole
    while (!m_input.closed && !engine::glue::ended()) {
        pumpEvents(true);
        uint64_t now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / freq;
        last = now;
        // After a chosen sleep of 2 s the limit is 2.25 s, so a measured 2.01 s passes whole;
        // after a 3 s stall with no sleep the frame gets 0.25 s.
        const double longest = kLongestFrame + slept;
        const bool drew = runFrame(static_cast<float>(dt < longest ? dt : longest));
        // A close or an end noted in this frame must not wait for the next input or timer.
        if (m_input.closed || engine::glue::ended()) break;
        double interval = engine::Director::getInstance()->getAnimationInterval();
        // Written as a negation so that NaN falls back to 60 frames a second too, as zero and
        // negative values do.
        if (!(interval > 0)) interval = 1.0 / 60.0;
        // A frame that drew is likely to be followed by another, so it is paced; one that drew
        // nothing lets the loop sleep until there is work.
        if (drew || m_options.drawEveryFrame) {
            slept = 0.0;
            paceFrame(interval);
        } else {
            slept = waitForWork(interval);
        }
    }
    return 0;
}

int PlayerSession::runShowcase(const std::string& dir) {
    // Frame counts from the start, not gaps: at 1/60 s a frame the shots fall at 0.5, 1.5 and 3 s.
    // If the application ends earlier, the remaining shots are still taken, at the frame reached.
    const int shotFrames[] = {30, 90, 180};
    int frame = 0, index = 0;
    for (int at : shotFrames) {
        while (frame < at && !engine::glue::ended()) {
            runFrame(kScriptFrame);
            ++frame;
        }
        std::string path = dir + "/showcase-" + std::to_string(++index) + ".png";
        std::string error;
        if (!screenshot(path, error)) {
            m_err << "player: " << error << "\n";
            return 1;
        }
        m_out << "screenshot " << path << " (after " << frame << " frames)\n";
    }
    return 0;
}

void PlayerSession::advanceFrame() {
    // The queue is drained in scripted runs too, so the window keeps responding while the script
    // plays.
    pumpEvents(false);
    runFrame(kScriptFrame);
    // In a window a person is watching: keep script time close to real time.
    if (m_window) paceFrame(kScriptFrame);
}

void PlayerSession::touch(TouchPhase phase, float x, float y) {
    engine::glue::touchDesign(static_cast<int>(phase), 0, x, y);
}

void PlayerSession::keyBack() { engine::glue::key(engine::kAndroidKeyBack); }
void PlayerSession::background() { engine::glue::pause(); }
void PlayerSession::foreground() { engine::glue::resume(); }
std::string PlayerSession::dump() { return engine::glue::dump(); }

bool PlayerSession::screenshot(const std::string& path, std::string& error) {
    if (!m_renderer) {
        // Headless frames draw nothing: the offscreen GL target is made for the first screenshot.
        std::string reason;
        // Kept for later screenshots. The engine was started without a renderer, so its own frames
        // still draw nothing afterwards.
        m_renderer = OffscreenTarget::create(m_options.width, m_options.height, reason);
        if (!m_renderer) {
            error = "cannot create the offscreen renderer: " + reason;
            return false;
        }
    }
    return m_renderer->saveScreenshot(path, error);
}

// Closing the window ends a session just as the application's own end does.
bool PlayerSession::ended() { return m_input.closed || engine::glue::ended(); }

HostPort* PlayerSession::host() { return m_app.host(); }

}  // namespace player
