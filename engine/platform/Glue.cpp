/*
 * Guards the host's calls and passes them on to the engine's singletons, chiefly the Director. One
 * static GlueState holds the started and paused flags, the host's renderer and a draw list; calls
 * such as frame(), key() and draw() test it before acting. start() sets up the view, renderer,
 * folders and settings, then launches the application. From then on frame() runs the main loop,
 * while window touches are converted to design points and join the scripted ones in touchDesign().
 * shutdown() undoes the setup and clears the state so that start() can run again.
 */
#include "engine/platform/Glue.h"

#include <cmath>
#include <limits>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/View.h"
#include "engine/input/KeyCode.h"
#include "engine/io/FileUtils.h"
#include "engine/io/FontLookup.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/SceneDump.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace glue {

namespace {

// What the glue remembers between calls; one host drives one engine at a time.
struct GlueState {
    bool started = false;
    bool paused = false;
    Renderer* renderer = nullptr;  // not owned
    DrawList drawList;             // for draw() outside the main loop
};

GlueState& state() {
    static GlueState s;
    return s;
}

// A code without a case becomes Other and is still dispatched, so listeners hear of keys the
// engine has no name for.
KeyCode keyFromAndroid(int code) {
    switch (code) {
    case kAndroidKeyBack:
        return KeyCode::Back;
    case 19:
        return KeyCode::Up;
    case 20:
        return KeyCode::Down;
    case 21:
        return KeyCode::Left;
    case 22:
        return KeyCode::Right;
    case 62:
        return KeyCode::Space;
    case 66:
        return KeyCode::Enter;
    case 67:
        return KeyCode::Backspace;
    case 82:
        return KeyCode::Menu;
    case 111:
        return KeyCode::Escape;
    default:
        return KeyCode::Other;
    }
}

// Says nothing about the background: touchDesign() and key() test the paused flag themselves.
bool acceptsInput() {
    const GlueState& s = state();
    return s.started && !Director::getInstance()->isEnded();
}

}  // namespace

bool start(const GlueConfig& config) {
    GlueState& s = state();
    if (s.started) {
        log("GLUE: start called twice; shut down first");
        return false;
    }
    // Tested before anything is set up, so a refused call leaves the glue as it was and start()
    // can be tried again.
    if (config.windowWidth <= 0 || config.windowHeight <= 0) {
        log("GLUE: window size %dx%d is not positive", config.windowWidth, config.windowHeight);
        return false;
    }
    Application* app = Application::getInstance();
    if (!app) {
        log("GLUE: no application to launch");
        return false;
    }

    Director* director = Director::getInstance();
    View* view =
        View::create("mindgates", static_cast<float>(config.windowWidth), static_cast<float>(config.windowHeight));
    if (!view) {
        log("GLUE: cannot create the view");
        return false;
    }
    director->setView(view);
    director->setRenderer(config.renderer);

    // Folders and settings must be in place before the launch hook below, which may already load
    // files or read stored values.
    FileUtils* files = FileUtils::getInstance();
    files->setSearchPaths(config.resourceDirs);
    files->setWritablePath(config.writablePath);
    UserDefault::getInstance()->setStorageFile(config.settingsFile);

    // Set before the launch hook so that glue calls made from inside it, such as forceRedraw() or
    // setRenderer(), take effect.
    s.started = true;
    s.paused = false;
    s.renderer = config.renderer;
    bool launched = app->applicationDidFinishLaunching();
    // Objects the launch autoreleased go now, the way they would after a frame.
    PoolManager::getInstance()->getCurrentPool()->clear();
    if (!launched) {
        log("GLUE: the application failed to launch");
        return false;
    }
    return true;
}

bool start(int windowWidth, int windowHeight, const std::string& resourceDir, const std::string& dataDir,
           Renderer* renderer) {
    GlueConfig config;
    config.windowWidth = windowWidth;
    config.windowHeight = windowHeight;
    // An empty folder is left out, so the search list stays empty and relative names are taken
    // from the working directory.
    if (!resourceDir.empty()) config.resourceDirs.push_back(resourceDir);
    config.writablePath = dataDir;
    // A data folder "/data/game" gives "/data/game/settings.xml"; without a folder the settings
    // stay in memory.
    if (!dataDir.empty()) config.settingsFile = dataDir + "/settings.xml";
    config.renderer = renderer;
    return start(config);
}

bool isStarted() { return state().started; }

bool frame(float dt) {
    GlueState& s = state();
    if (!s.started || s.paused || Director::getInstance()->isEnded()) return false;
    if (!(dt > 0.f)) dt = 0.f;  // also catches NaN
    return Director::getInstance()->mainLoop(dt);
}

void forceRedraw() {
    if (state().started) Director::getInstance()->markSceneChanged();
}

void setDrawEveryFrame(bool on) { Director::getInstance()->setDrawEveryFrame(on); }

float secondsUntilWork() {
    const GlueState& s = state();
    Director* director = Director::getInstance();
    // Infinity tells the host that time alone will change nothing, so it can sleep until input or
    // another event.
    if (!s.started || s.paused || director->isEnded() || !director->isAnimating())
        return std::numeric_limits<float>::infinity();
    return director->secondsUntilWork();
}

bool insideScreen(float x, float y) {
    View* view = Director::getInstance()->getView();
    if (!view) return false;
    const Size design = view->getDesignResolutionSize();
    // The edges count as inside: on a 320x480 design screen (320, 480) passes and (320.5, 10) does
    // not.
    return x >= 0.f && y >= 0.f && x <= design.width && y <= design.height;
}

void touchDesign(int phase, int id, float x, float y) {
    if (!acceptsInput() || state().paused) return;
    // Applies to every phase, because the screen test below looks at beginnings alone.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        log("GLUE: touch at a point that is not a number ignored");
        return;
    }
    // Moves, ends and cancels pass wherever they are: a finger that slides off the screen must
    // still be able to finish its gesture.
    if (phase == 0 && !insideScreen(x, y)) {
        // A real screen cannot produce it; a node parked off screen must not be hit by it.
        log("GLUE: touch beginning outside the screen at %.1f, %.1f ignored", x, y);
        return;
    }
    TouchPhase p;
    switch (phase) {
    case 0:
        p = TouchPhase::Began;
        break;
    case 1:
        p = TouchPhase::Moved;
        break;
    case 2:
        p = TouchPhase::Ended;
        break;
    case 3:
        p = TouchPhase::Cancelled;
        break;
    default:
        log("GLUE: unknown touch phase %d ignored", phase);
        return;
    }
    Director::getInstance()->getEventDispatcher()->dispatchTouch(p, id, Vec2(x, y));
}

void touch(int phase, int id, float x, float y) {
    View* view = Director::getInstance()->getView();
    if (!acceptsInput() || !view) return;
    // The design screen may be scaled to the window, so the point is converted first;
    // touchDesign() then applies the remaining checks, the paused one included.
    Vec2 design = view->convertToDesign(Vec2(x, y));
    touchDesign(phase, id, design.x, design.y);
}

void key(int androidCode) {
    if (!acceptsInput() || state().paused) return;
    Director::getInstance()->getEventDispatcher()->dispatchKeyReleased(keyFromAndroid(androidCode));
}

void pause() {
    GlueState& s = state();
    if (!s.started || s.paused) return;
    // Set before the calls below, so a listener or application hook that calls frame() or touch()
    // from inside them gets nothing. Touches are cancelled first, so the application enters the
    // background with no gesture open.
    s.paused = true;
    Director::getInstance()->getEventDispatcher()->cancelAllTouches();
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void resume() {
    GlueState& s = state();
    if (!s.started || !s.paused) return;
    // Cleared before the application's hook, which can then use frame() and the input calls again.
    s.paused = false;
    // The host may have thrown the picture away while in the background.
    Director::getInstance()->markSceneChanged();
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

bool isPaused() { return state().paused; }

bool ended() { return Director::getInstance()->isEnded(); }

std::string dump() {
    if (!state().started) return std::string();
    return dumpScene(Director::getInstance()->getRunningScene());
}

// Unlike frame(), this does not test the paused flag, so a picture can be taken in the background.
// It uses the glue's own draw list and leaves time alone.
bool draw(Renderer* target) {
    GlueState& s = state();
    Renderer* renderer = target ? target : s.renderer;
    if (!s.started || !renderer) return false;
    Director* director = Director::getInstance();
    Size design = director->getWinSize();
    s.drawList.clear();
    director->drawScene(s.drawList);
    renderer->render(s.drawList, design.width, design.height);
    // The commands hold texture pointers the list does not own, so they are dropped before the
    // scene can release those textures.
    s.drawList.clear();
    return true;
}

void setRenderer(Renderer* renderer) {
    GlueState& s = state();
    if (!s.started) return;
    // The renderer is kept twice, here for draw() without a target and in the director for frames;
    // both must change together.
    s.renderer = renderer;
    Director* director = Director::getInstance();
    director->setRenderer(renderer);
    director->markSceneChanged();
}

void resize(int windowWidth, int windowHeight) {
    // A size that is not positive is ignored and the view keeps its last one.
    if (windowWidth <= 0 || windowHeight <= 0) return;
    View* view = Director::getInstance()->getView();
    if (!view) return;
    view->setFrameSize(static_cast<float>(windowWidth), static_cast<float>(windowHeight));
    // The backend's output may have changed size even when the window's did not.
    Director::getInstance()->markSceneChanged();
}

void designToWindow(float x, float y, float& wx, float& wy) {
    View* view = Director::getInstance()->getView();
    if (!view) {
        wx = x;
        wy = y;
        return;
    }
    Vec2 w = view->convertToWindow(Vec2(x, y));
    wx = w.x;
    wy = w.y;
}

// There is no started test, so this also cleans up after a launch that failed. The director is
// reset first, so the scene is gone before the textures and fonts it drew with.
void shutdown() {
    GlueState& s = state();
    Director* director = Director::getInstance();
    director->reset();
    director->setRenderer(nullptr);
    TextureCache::getInstance()->removeAllTextures();
    // Fonts are opened per size; a later start (another game) would otherwise add its own.
    TextRasterizer::getInstance()->shutdown();
    // Font files were found through this game's search paths, which go now.
    FontLookup::getInstance()->clearCache();
    UserDefault::getInstance()->setStorageFile("");
    FileUtils::getInstance()->setSearchPaths({});
    FileUtils::getInstance()->setWritablePath("");
    s.started = false;
    s.paused = false;
    s.renderer = nullptr;
    // Drops leftover geometry along with the renderer pointer, so nothing of this run reaches the
    // next start().
    s.drawList.clear();
}

}  // namespace glue
}  // namespace engine
