#include "EngineSession.h"

#include "GameApplication.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Glue.h"

namespace mgjni {

EngineSession::EngineSession() = default;
EngineSession::~EngineSession() = default;

bool EngineSession::running() const { return engine::glue::isStarted() && !engine::glue::ended(); }

bool EngineSession::ended() const { return engine::glue::isStarted() && engine::glue::ended(); }

bool EngineSession::start(int width, int height, const std::string& resourceDir, const std::string& dataDir) {
    if (running()) {
        engine::log("nativeInit: a game is running; superEnd ends it before another starts");
        return false;
    }
    if (engine::glue::isStarted()) stop();

    // The start hook: one line under the tag "main", then the application.
    engine::log("main: %s", "start hook, creating the application");
    m_app = std::make_unique<GameApplication>();
    if (engine::glue::start(width, height, resourceDir, dataDir, m_hasSurface ? &m_renderer : nullptr)) return true;
    engine::log("nativeInit: the game did not start");
    // Leave nothing half started: the next nativeInit may try again.
    engine::glue::shutdown();
    m_app.reset();
    return false;
}

void EngineSession::stop() {
    // The objects were made in the context current now (a new one would have come through
    // surfaceCreated, which forgot them); they go before the textures they copy.
    if (m_hasSurface) m_renderer.releaseGL();
    engine::glue::shutdown();
    m_app.reset();
}

void EngineSession::surfaceCreated() {
    m_renderer.contextLost();
    m_hasSurface = true;
    engine::glue::setRenderer(&m_renderer);
}

void EngineSession::surfaceChanged(int width, int height) {
    if (width <= 0 || height <= 0) {
        engine::log("nativeSurfaceChanged: surface size %dx%d ignored", width, height);
        return;
    }
    m_renderer.setOutputSize(width, height);
    engine::glue::resize(width, height);
}

bool EngineSession::frame(float dt) {
    if (!engine::glue::isStarted()) return false;
    const bool changed = engine::glue::frame(dt);
    if (!changed && m_hasSurface) engine::glue::draw();
    return changed;
}

void EngineSession::end() {
    if (!engine::glue::isStarted()) {
        engine::log("superEnd: no game is running");
        return;
    }
    engine::Director::getInstance()->end();
}

}  // namespace mgjni
