#pragma once
// What the library runs for its Java host: the application, the GLES2 renderer, and what it knows
// of the host's GL surface. Every native of EngineView and HostActivity that drives the engine
// comes here, on one thread: the host's GL thread (GLSurfaceView's), which is the engine's thread.
//
// Surface: surfaceCreated() says a new GL context is current (the first, or a new one after the
// last was lost with its objects); the renderer forgets what it had made and makes and uploads it
// all again at the next frame. Until the first surface the engine runs headless: frames run and
// nothing is drawn.
//
// Relaunch: a game that has ended (through its own back button, or superEnd) stays on screen as
// it was; the next start() tears it down and starts the next game in the same process.

#include <memory>
#include <string>

#include "engine/render/GLES2Renderer.h"

class GameApplication;

namespace mgjni {

class EngineSession {
public:
    EngineSession();
    ~EngineSession();
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;

    // Starts the game that setGameId / setGameData chose, in a window of width x height pixels.
    // Refused with a log line while another game runs (not ended) or when the launch fails.
    bool start(int width, int height, const std::string& resourceDir, const std::string& dataDir);
    bool running() const;  // started and not ended
    bool ended() const;    // started, then ended

    // A new GL context is current on this thread.
    void surfaceCreated();
    // The surface is width x height pixels: the viewport and the exact fit follow it.
    void surfaceChanged(int width, int height);
    // One frame of dt seconds, drawn into the current context. GLSurfaceView presents after every
    // frame, so a frame whose picture did not change draws the standing picture again. True when
    // the picture changed (the next frame may change it too).
    bool frame(float dt);

    // Ends the running game, as its own back button does. Before any game started: a log line.
    void end();
    // Tears down whatever game there is (ended or not), deleting the GL objects first: the
    // context they were made in must be current. The process may start another game after.
    void stop();

private:
    std::unique_ptr<GameApplication> m_app;
    engine::GLES2Renderer m_renderer;
    bool m_hasSurface = false;
};

}  // namespace mgjni
