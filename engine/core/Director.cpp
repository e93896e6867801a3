/*
 * Drives the frame loop and passes the nodes' timer and listener requests on to the scheduler and
 * the event dispatcher. A frame first switches to a queued scene, then runs the scheduler, whose
 * post-update hook steps the actions, and only then decides whether to draw. Replacing a scene
 * merely queues it, so the running scene is not torn down in the middle of its own callbacks. The
 * changed flag links the setters to the drawing step.
 */
#include "engine/core/Director.h"

#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/core/View.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

Director::Director()
    : m_scheduler(new Scheduler()), m_actionManager(new ActionManager()), m_eventDispatcher(new EventDispatcher()) {
    // Asked at call time, so a scene switch needs no new registration here.
    m_eventDispatcher->setRunningScene([this]() { return getRunningScene(); });
    // The hook keeps a plain pointer; it stays good because reset() empties the manager and does
    // not replace it.
    ActionManager* actions = m_actionManager.get();
    m_scheduler->setPostUpdate([actions](float dt) { actions->update(dt); });
    SceneHost::install(this);
}

ActionRunner* Director::getActionRunner() const { return m_actionManager.get(); }

// schedule() passes the repeat count through unconverted, so both constants must be equal.
static_assert(SceneHost::REPEAT_FOREVER == Scheduler::REPEAT_FOREVER, "a node's endless timer is the scheduler's");

void Director::scheduleUpdate(const Callback& callback, Node* target, int priority, bool paused) {
    m_scheduler->scheduleUpdate(callback, target, priority, paused);
}

void Director::unscheduleUpdate(Node* target) { m_scheduler->unscheduleUpdate(target); }

void Director::schedule(const Callback& callback, Node* target, float interval, unsigned int repeat, float delay,
                        bool paused, const std::string& key) {
    m_scheduler->schedule(callback, target, interval, repeat, delay, paused, key);
}

void Director::unschedule(const std::string& key, Node* target) { m_scheduler->unschedule(key, target); }

bool Director::isScheduled(const std::string& key, const Node* target) const {
    return m_scheduler->isScheduled(key, target);
}

void Director::unscheduleAllForTarget(Node* target) { m_scheduler->unscheduleAllForTarget(target); }

void Director::pauseTarget(Node* target) { m_scheduler->pauseTarget(target); }

void Director::resumeTarget(Node* target) { m_scheduler->resumeTarget(target); }

void Director::addListenerForNode(EventListener* listener, Node* node) {
    m_eventDispatcher->addEventListenerWithSceneGraphPriority(listener, node);
}

void Director::removeListener(EventListener* listener) { m_eventDispatcher->removeEventListener(listener); }

void Director::removeListenersForTarget(Node* node) { m_eventDispatcher->removeEventListenersForTarget(node); }

void Director::setView(View* view) {
    if (view == m_view) return;
    markSceneChanged();
    // The old view may outlive this release through another holder, so its callback is removed
    // first.
    if (m_view) m_view->onChange(nullptr);
    if (view) view->onChange([this]() { markSceneChanged(); });
    setRetained(m_view, view);
}

void Director::setAnimationInterval(double seconds) {
    // The negated test also refuses NaN, which a plain `seconds <= 0.0` would let through.
    if (!(seconds > 0.0)) {
        log("DIRECTOR: animation interval %g refused", seconds);
        return;
    }
    m_animationInterval = seconds;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("DIRECTOR: runWithScene with a null scene");
        return;
    }
    if (m_runningScene) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    // Stored before onEnter(), so a replaceScene() call made while entering finds a running scene
    // and is queued.
    m_runningScene = scene;
    markSceneChanged();
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("DIRECTOR: replaceScene with a null scene");
        return;
    }
    if (!m_runningScene) {
        runWithScene(scene);
        return;
    }
    // A second request before the next frame wins; the earlier scene is released without being
    // entered.
    setRetained(m_nextScene, scene);
    markSceneChanged();
}

void Director::applyNextScene() {
    if (!m_nextScene) return;
    Scene* old = m_runningScene;
    // The queue's reference moves to the running slot, hence no retain. Clearing the queue before
    // the callbacks keeps a replaceScene() made in them for the next frame.
    m_runningScene = m_nextScene;
    m_nextScene = nullptr;
    markSceneChanged();
    if (old) {
        old->onExit();
        old->cleanup();
        old->release();
    }
    m_runningScene->onEnter();
}

// Called during a frame, this lets the frame finish, because mainLoop tests the flags only on
// entry.
void Director::end() {
    m_ended = true;
    m_animating = false;
}

Size Director::getWinSize() const { return m_view ? m_view->getDesignResolutionSize() : Size(); }

void Director::drawScene(DrawList& list) {
    // With no running scene the list ends up empty.
    list.clear();
    if (m_runningScene) m_runningScene->visit(list, VisitState());
}

bool Director::mainLoop(float dt) {
    if (m_ended || !m_animating) return false;
    // A NaN, infinite or negative step counts as zero time, and the frame still runs.
    if (!std::isfinite(dt) || dt < 0.f) dt = 0.f;
    applyNextScene();
    ++m_totalFrames;
    m_scheduler->update(dt);
    // Read after the scheduler, so what timers and actions changed is drawn in this same frame.
    const bool due = isSceneChanged();
    if (due) {
        // Lowered before drawing: a label rasterising during the visit is no new change.
        m_sceneChanged = false;
        if (m_renderer) {
            drawScene(m_drawList);
            Size size = getWinSize();
            m_renderer->render(m_drawList, size.width, size.height);
        }
    }
    PoolManager::getInstance()->getCurrentPool()->clear();
    return due;
}

float Director::secondsUntilWork() const {
    if (isSceneChanged() || m_nextScene || m_actionManager->hasRunningActions()) return 0.f;
    return m_scheduler->secondsUntilNextCall();
}

void Director::reset() {
    m_eventDispatcher->removeAllEventListeners();
    if (m_runningScene) {
        Scene* scene = m_runningScene;
        // Cleared first, so getRunningScene() gives null while the scene is taken down.
        m_runningScene = nullptr;
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
        scene->release();
    }
    setRetained(m_nextScene, static_cast<Scene*>(nullptr));
    m_scheduler->unscheduleAll();
    m_actionManager->removeAllActions();
    NotificationCenter::getInstance()->removeEverything();
    PoolManager::getInstance()->getCurrentPool()->clear();
    // Emptied a second time, since destructors run by the pool drain may have registered something
    // new.
    m_eventDispatcher->removeAllEventListeners();
    m_scheduler->unscheduleAll();
    m_actionManager->removeAllActions();
    if (m_view) m_view->onChange(nullptr);
    setRetained(m_view, static_cast<View*>(nullptr));
    m_renderer = nullptr;
    m_drawList.clear();
    m_animationInterval = 1.0 / 60.0;
    m_totalFrames = 0;
    m_displayStats = false;
    m_animating = true;
    // The one place that undoes end(); startAnimation() has no effect once the loop has ended.
    m_ended = false;
    m_sceneChanged = true;
    m_drawEveryFrame = false;
}

}  // namespace engine
