/*
 * Runs one game on a WebGL canvas, either live or by script. Live, wake() asks for an animation
 * frame, liveFrame() works out the time step and runs it, then asks for the next frame, sets a
 * timer or waits for input. By script, command() hands a line to the runner, which calls back into
 * the ScriptTarget methods. Both ways meet in runFrame(), and m_scripted, once set, stays set and
 * keeps live frames out.
 */
#include "WebSession.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "GameApplication.h"
#include "PlatformInterface.h"
#include "WebPage.h"
#include "WebRenderer.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/platform/Glue.h"
#include "engine/render/Renderer.h"

namespace web {

namespace {
constexpr float kScriptFrame = 1.0f / 60.0f;
constexpr double kLongestFrameMs = 250.0;   // after a stall (tab throttled, debugger) time jumps no further
const char* const kDataDir = "/mindgates";  // in-memory: the stand-in's own files
}  // namespace

// m_out is declared before m_runner in the class, so the stream is already built when the runner
// is given it; keep that order.
WebSession::WebSession() : m_runner(*this, m_out) {}

WebSession::~WebSession() {
    // The timer holds a bare pointer to this session, so it goes first. The glue is shut down
    // while the application, host and renderer it was started with still exist.
    if (m_timer) emscripten_clear_timeout(m_timer);
    if (m_started) engine::glue::shutdown();
    engine::setLogSink(nullptr);
    // Cleared only if the channel is still this session's host, so another owner's channel stays
    // in place.
    if (PlatformInterface::hostChannel() == m_host.get()) PlatformInterface::setHostChannel(nullptr);
    m_application.reset();
    if (m_context) {
        // GL objects are deleted in whichever context is current, so this one is made current, and
        // the renderer goes before the context it draws into.
        emscripten_webgl_make_context_current(m_context);
        if (m_renderer) releaseRenderer(*m_renderer);
        m_renderer.reset();
        emscripten_webgl_destroy_context(m_context);
    }
}

bool WebSession::start(const SessionConfig& config) {
    if (m_started) return false;
    engine::setLogSink([](const std::string& line) { page::logLine(line); });
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1;  // WebGL 1 is OpenGL ES 2
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.premultipliedAlpha = false;
    m_context = emscripten_webgl_create_context(config.canvas.c_str(), &attributes);
    if (m_context <= 0) {
        std::fprintf(stderr, "web: no WebGL context on %s (%d)\n", config.canvas.c_str(), m_context);
        // Zero marks "no context", so the destructor skips the GL clean-up.
        m_context = 0;
        return false;
    }
    emscripten_webgl_make_context_current(m_context);
    m_renderer = createRenderer(config.width, config.height);
    if (!m_renderer) {
        std::fprintf(stderr, "web: the renderer could not be made\n");
        return false;
    }

    m_host = std::make_unique<WebHost>(config.gameId, config.progressText, kDataDir);
    PlatformInterface::setHostChannel(m_host.get());
    PlatformInterface::setGameId(config.gameId);
    const std::string progress = m_host->progressText();
    PlatformInterface::setGameData(progress.c_str());

    m_application = std::make_unique<GameApplication>();
    engine::GlueConfig glue;
    glue.windowWidth = config.width;
    glue.windowHeight = config.height;
    glue.resourceDirs = {"/Resources"};
    glue.writablePath = kDataDir;
    glue.renderer = m_renderer.get();
    // Set before wake() below, which asks for no live frame in a scripted session.
    m_scripted = config.scripted;
    m_started = true;  // shut the engine down even when the launch fails halfway
    if (!engine::glue::start(glue)) {
        std::fprintf(stderr, "web: the application failed to launch\n");
        return false;
    }
    wake();
    return true;
}

std::string WebSession::command(const std::string& line) {
    if (!m_started) return "error: not started\n";
    // From the first command on, scripts own the clock.
    m_scripted = true;
    // str("") empties the last answer and clear() resets the stream's error flags; both are needed
    // for a fresh start.
    m_out.str("");
    m_out.clear();
    m_runner.runLine(line);
    return m_out.str();
}

bool WebSession::runFrame(float dt) {
    emscripten_webgl_make_context_current(m_context);
    const double before = emscripten_get_now();
    const bool drew = engine::glue::frame(dt);
    // Only the engine's frame is timed; the host's update below is left out.
    m_slowestMs = std::max(m_slowestMs, emscripten_get_now() - before);
    ++m_stats.run;
    // The count rises only when something was drawn, so the page hears of the first picture once,
    // however many empty frames ran before it.
    if (drew && ++m_stats.drawn == 1) page::firstFrame();
    if (m_host) m_host->update(dt);
    checkEnded();
    return drew;
}

void WebSession::checkEnded() {
    // Checked after every frame, but the page is told once.
    if (m_endReported || !engine::glue::ended()) return;
    m_endReported = true;
    page::ended();
}

double WebSession::takeSlowestFrameMs() {
    const double slowest = m_slowestMs;
    m_slowestMs = 0.0;
    return slowest;
}

void WebSession::wake() {
    // At most one animation frame is pending, so several taps between two frames lead to a single
    // one.
    if (!m_started || m_scripted || m_frameRequested || engine::glue::ended()) return;
    // The frame takes the place of the wait, so the timer is dropped.
    if (m_timer) {
        emscripten_clear_timeout(m_timer);
        m_timer = 0;
    }
    m_frameRequested = true;
    emscripten_request_animation_frame(&WebSession::onAnimationFrame, this);
}

int WebSession::onAnimationFrame(double now, void* self) {
    static_cast<WebSession*>(self)->liveFrame(now);
    return EM_FALSE;  // the next one is asked for only when needed
}

void WebSession::onTimer(void* self) {
    WebSession* session = static_cast<WebSession*>(self);
    // This id has already fired; zeroing it first keeps wake() from clearing it.
    session->m_timer = 0;
    session->wake();
}

void WebSession::liveFrame(double now) {
    // Reset before any return, or wake() would take a frame to be pending for good.
    m_frameRequested = false;
    if (m_scripted || engine::glue::isPaused()) return;
    // With no earlier frame the step is 1/60 s, about 16.7 ms. Afterwards, a 3000 ms gap counts as
    // 250 ms if frames were running, but as the full 3000 ms if the loop had chosen to sleep.
    double ms = m_lastFrameAt < 0.0 ? 1000.0 * kScriptFrame : now - m_lastFrameAt;
    // A wait the loop chose is no stall: its time passes whole.
    if (!m_slept) ms = std::min(ms, kLongestFrameMs);
    ms = std::max(ms, 0.0);
    m_lastFrameAt = now;
    m_slept = false;
    const bool drew = runFrame(static_cast<float>(ms / 1000.0));
    if (engine::glue::ended()) return;
    double wait = engine::glue::secondsUntilWork();
    // The earlier of the engine's and the host's next work decides: 2 s and 0.5 s give a timer of
    // 500 ms.
    if (m_host) wait = std::min(wait, static_cast<double>(m_host->secondsUntilDue()));
    if (drew || wait <= 0.0) {
        wake();
        return;
    }
    m_slept = true;
    // An infinite wait cannot be a timeout; touchPixels(), backKey() and the like call wake()
    // instead.
    if (std::isinf(wait)) return;  // nothing until input
    m_timer = emscripten_set_timeout(&WebSession::onTimer, wait * 1000.0, this);
}

void WebSession::touchPixels(int phase, int id, float x, float y) {
    engine::glue::touch(phase, id, x, y);
    wake();
}

void WebSession::backKey() {
    engine::glue::key(engine::kAndroidKeyBack);
    wake();
}

void WebSession::hidden(bool isHidden) {
    if (isHidden) {
        engine::glue::pause();
        return;
    }
    engine::glue::resume();
    // Time stood still while hidden: the first frame back is an ordinary one.
    m_lastFrameAt = -1.0;
    m_slept = false;
    wake();
}

void WebSession::resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    // The renderer learns the new size before the engine does.
    if (m_renderer) resizeRenderer(*m_renderer, width, height);
    engine::glue::resize(width, height);
    wake();
}

// Frames go on while the context is gone (a tap, an animation), but draw nothing: GL calls on a
// lost context would fail the renderer's set-up for good.
void WebSession::contextLost() {
    if (!m_renderer) return;
    forgetContext(*m_renderer);
    engine::glue::setRenderer(nullptr);
}

void WebSession::contextRestored() {
    if (!m_renderer) return;
    forgetContext(*m_renderer);
    engine::glue::setRenderer(m_renderer.get());
    // A still screen would not draw by itself, so the restored canvas gets a forced redraw, once
    // the renderer is back in the glue.
    engine::glue::forceRedraw();
    wake();
}

void WebSession::advanceFrame() { runFrame(kScriptFrame); }

void WebSession::touch(player::TouchPhase phase, float x, float y) {
    // Scripts use one finger, id 0, and design coordinates, unlike touchPixels(). These script
    // calls need no wake(): the next frame comes from advanceFrame().
    engine::glue::touchDesign(static_cast<int>(phase), 0, x, y);
}

void WebSession::keyBack() { engine::glue::key(engine::kAndroidKeyBack); }
void WebSession::background() { engine::glue::pause(); }
void WebSession::foreground() { engine::glue::resume(); }
std::string WebSession::dump() { return engine::glue::dump(); }

bool WebSession::screenshot(const std::string&, std::string& error) {
    // The page's picture is the canvas itself: a test captures it through the browser.
    error = "the web player has no file screenshots (capture the canvas instead)";
    return false;
}

bool WebSession::ended() { return engine::glue::ended(); }

}  // namespace web
