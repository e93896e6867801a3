#pragma once
// Runs the application: one scene, the main loop, and the engine's frame services.
//
// One frame (mainLoop(dt)): the scheduler (per-frame updates, timers, then actions); then, only
// when the picture can differ from the last one drawn, the running scene visited into one draw
// list handed to the renderer, if there is one; the autorelease pool drained. Input is dispatched
// by the glue between frames.
//
// The changed flag: every setter of a property that shows (transform, visibility, opacity, colour,
// texture, text, percentage, children, the running scene, the screen fit) raises it; a frame that
// finds it raised draws and lowers it. Running actions and scheduled callbacks are no change in
// themselves, only what they set is. Nothing walks the tree to find out.
//
// Ownership: a process-wide singleton, reachable until exit. It owns the scheduler, the action
// manager and the event dispatcher, retains the running scene and the view, and does not own the
// renderer (null: headless, nothing is drawn). It is the scene graph's host (SceneHost), installed
// when it is made: nodes reach the frame services through it.

#include <memory>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneHost.h"

namespace engine {

class ActionManager;
class ActionRunner;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class View;

class Director final : private SceneHost {
public:
    // Inline: every setter of a shown property reaches the changed flag through it.
    static Director* getInstance() {
        static Director* instance = new Director();
        return instance;
    }

    void setView(View* view);
    View* getView() const { return m_view; }
    /// Kept for the host's start-up sequence; statistics are not drawn.
    void setDisplayStats(bool show) { m_displayStats = show; }
    bool isDisplayStats() const { return m_displayStats; }
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_animationInterval; }

    /// While stopped, mainLoop runs no scheduler and draws nothing.
    void stopAnimation() { m_animating = false; }
    void startAnimation() {
        if (!m_ended) m_animating = true;
    }
    bool isAnimating() const { return m_animating; }

    /// Makes `scene` the running scene (enters it at once). With a scene already running it is
    /// replaced at the start of the next frame.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_runningScene; }

    /// Asks the application to end: sets the ended flag and stops the loop.
    void end();
    bool isEnded() const { return m_ended; }

    /// The design resolution (the frame size without a design size; 0 x 0 without a view).
    Size getWinSize() const override;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return Vec2(); }

    Scheduler* getScheduler() const override { return m_scheduler.get(); }
    ActionManager* getActionManager() const override { return m_actionManager.get(); }
    /// The same, as the scene graph sees it.
    ActionRunner* getActionRunner() const override;
    EventDispatcher* getEventDispatcher() const override { return m_eventDispatcher.get(); }

    /// Not owned; must outlive its use here. Null: headless.
    void setRenderer(Renderer* renderer) {
        if (renderer != m_renderer) m_sceneChanged = true;  // a new target holds no picture yet
        m_renderer = renderer;
    }
    Renderer* getRenderer() const { return m_renderer; }

    /// Runs one frame of `dt` seconds. True when the frame's picture was due (something shown
    /// changed, or a redraw was forced) and so was drawn with the renderer, if there is one;
    /// false when the last picture still stands (or the loop is stopped).
    bool mainLoop(float dt);

    /// Something shown changed: the next frame draws. Raised by the engine's own setters; game
    /// code never needs it.
    void markSceneChanged() override { m_sceneChanged = true; }
    /// True while the next frame would draw.
    bool isSceneChanged() const { return m_sceneChanged || m_drawEveryFrame; }
    /// Draws every frame whether or not anything changed (a "before" figure for benchmarks).
    void setDrawEveryFrame(bool on) { m_drawEveryFrame = on; }
    bool isDrawEveryFrame() const { return m_drawEveryFrame; }
    /// Seconds of frames that can pass with no input before one may change anything: 0 while a
    /// change is pending, a scene waits to be entered, an action runs or a per-frame update is
    /// scheduled; the time to the next timer otherwise; infinity with nothing scheduled.
    float secondsUntilWork() const;
    unsigned int getTotalFrames() const { return m_totalFrames; }
    /// The draw list of the last drawn frame.
    const DrawList& getDrawList() const { return m_drawList; }
    /// Visits the running scene into `list` (what a frame would draw).
    void drawScene(DrawList& list);

    /// Tears down the scene, timers, actions, listeners and notifications, drains the
    /// autorelease pool and clears the flags, so a test can start a fresh application.
    void reset();

private:
    Director();
    void applyNextScene();

    // The rest of the scene graph's host: a node's timers and listeners.
    void scheduleUpdate(const Callback& callback, Node* target, int priority, bool paused) override;
    void unscheduleUpdate(Node* target) override;
    void schedule(const Callback& callback, Node* target, float interval, unsigned int repeat, float delay, bool paused,
                  const std::string& key) override;
    void unschedule(const std::string& key, Node* target) override;
    bool isScheduled(const std::string& key, const Node* target) const override;
    void unscheduleAllForTarget(Node* target) override;
    void pauseTarget(Node* target) override;
    void resumeTarget(Node* target) override;
    void addListenerForNode(EventListener* listener, Node* node) override;
    void removeListener(EventListener* listener) override;
    void removeListenersForTarget(Node* node) override;

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<EventDispatcher> m_eventDispatcher;
    View* m_view = nullptr;           // retained
    Scene* m_runningScene = nullptr;  // retained
    Scene* m_nextScene = nullptr;     // retained
    Renderer* m_renderer = nullptr;   // not owned
    DrawList m_drawList;
    double m_animationInterval = 1.0 / 60.0;
    unsigned int m_totalFrames = 0;
    bool m_displayStats = false;
    bool m_animating = true;
    bool m_ended = false;
    bool m_sceneChanged = true;  // the first frame always draws
    bool m_drawEveryFrame = false;
};

}  // namespace engine
