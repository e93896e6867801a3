#pragma once
// The one way a host drives the engine: the desktop player, the JNI glue and the test harness
// all go through these calls, on the engine's main thread.
//
// Lifecycle: create the Application (it registers itself), start(), then frame() / touch() /
// key() / pause() / resume() as the host sees fit, until ended(); shutdown() tears the engine
// down so another application can start in the same process. The glue owns neither the
// Application nor the Renderer: both must outlive shutdown().
//
// Rendering on demand: frame() runs time every call but draws and presents only when the picture
// can differ from the last one drawn (or a redraw is forced: the first frame, back from the
// background, a resize, forceRedraw()), and says so. A host that renders on demand asks for a
// frame when input arrives, when frame() said it drew (the next may too), or after
// secondsUntilWork(); in between it may sleep.
//
// Drawing and the GL context: the renderer (engine::GLES2Renderer on every host) draws into
// whatever GL context is current on the engine's thread when frame() or draw() runs; the host
// makes, owns and presents that context, and never shares it across threads. Its lifecycle, as a
// phone's GLSurfaceView drives it:
//   - a new context (the first, or one made after the old was lost in the background): call the
//     renderer's contextLost() (it forgets every GL object without deleting it) and forceRedraw();
//     the next frame makes its objects and uploads every texture again;
//   - the surface's size: the renderer's setOutputSize(w, h) and resize(w, h) here (exact fit);
//   - before the host destroys a context that is still current: the renderer's releaseGL().
// The renderer never deletes GL objects on its own destruction, so it may outlive the context.

#include <string>
#include <vector>

namespace engine {

class Renderer;

struct GlueConfig {
    int windowWidth = 375;  // window (frame) size in pixels
    int windowHeight = 667;
    std::vector<std::string> resourceDirs;  // search paths, tried in order
    std::string writablePath;               // folder the app may write to ("" = none)
    std::string settingsFile;               // stored settings ("" = in memory only)
    Renderer* renderer = nullptr;           // null: headless, nothing is drawn (not owned)
};

// Android key codes the glue understands (others arrive as KeyCode::Other).
constexpr int kAndroidKeyBack = 4;

namespace glue {

// Sets the view's frame size, the search paths, the writable path, the stored-settings file and
// the renderer, then calls applicationDidFinishLaunching. False (and a log line) when already
// started, the size is not positive, there is no Application, or the launch hook fails.
bool start(const GlueConfig& config);
bool start(int windowWidth, int windowHeight, const std::string& resourceDir, const std::string& dataDir,
           Renderer* renderer);
bool isStarted();

// One frame of `dt` seconds (negative or not-a-number counts as 0). Nothing happens before
// start, after the app ended, or while it is in the background (the host draws no frames then).
// True when the frame's picture was new and so was drawn and presented (without a renderer:
// when it would have been); false when the last picture still stands or nothing ran.
bool frame(float dt);

// The next frame draws whatever changed: the host lost its picture (render target reset,
// window uncovered). No effect before start.
void forceRedraw();
// Every frame draws, changed or not (for "before" figures); off by default and after shutdown.
void setDrawEveryFrame(bool on);
// How long the host may wait before the next frame, with no input, can change anything:
// 0 while something runs every frame (an action, a per-frame update, a pending change), the time
// to the next timer otherwise, infinity with nothing scheduled, before start, while in the
// background or after the app ended.
float secondsUntilWork();

// phase: 0 down, 1 move, 2 up, 3 cancel; x, y in window pixels (origin top-left).
// A touch that begins outside the design screen (negative, or beyond its size) is ignored.
void touch(int phase, int id, float x, float y);
// The same, in design points (origin bottom-left); what scripts and tests use.
void touchDesign(int phase, int id, float x, float y);
// True when the design point lies on the screen (edges included); false before start.
bool insideScreen(float x, float y);
// A key was released; `androidCode` as Android numbers it (4 = back).
void key(int androidCode);

// The app goes to the background (touches in progress are cancelled) / comes back.
// Repeated calls without the opposite one are ignored.
void pause();
void resume();
bool isPaused();

// True once the application asked to end.
bool ended();

// The running scene as dump text ("" without one).
std::string dump();
// Draws the scene as it stands, without advancing time (for screenshots), with `target` or, when
// null, the renderer frames use. False without either, or before start.
bool draw(Renderer* target = nullptr);

// Draws frames with `renderer` from now on (null: headless); the next frame draws. For a host whose
// drawing surface comes and goes while the application runs. No effect before start.
void setRenderer(Renderer* renderer);

// The window was resized; exact fit follows it.
void resize(int windowWidth, int windowHeight);
// Design point -> window pixel and back, through the view (identity before start).
void designToWindow(float x, float y, float& wx, float& wy);

// Tears the engine down: scene, timers, actions, listeners, cached textures, stored-settings
// file and search paths. Safe to call when not started.
void shutdown();

}  // namespace glue
}  // namespace engine
