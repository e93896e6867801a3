#pragma once
// What the scene graph asks of the running engine: the changed flag, the design size, timers and
// updates for a node, a node's listeners, and the frame services by pointer. The director
// implements it and installs itself when it is made, so the scene graph includes nothing above
// it; the services themselves stay forward declared here.
//
// Ownership: the installed host is not owned and must outlive every node (the director lives
// until exit). Before a host is installed get() is null and nodes have no engine to ask.

#include <climits>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class ActionManager;
class ActionRunner;
class EventDispatcher;
class EventListener;
class Node;
class Scheduler;

class SceneHost {
public:
    using Callback = std::function<void(float)>;
    /// A timer's repeat count for no end (the scheduler's own).
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;

    static SceneHost* get();
    static void install(SceneHost* host);

    /// Something shown changed: the next frame draws.
    virtual void markSceneChanged() = 0;
    /// The design resolution.
    virtual Size getWinSize() const = 0;

    virtual Scheduler* getScheduler() const = 0;
    virtual ActionManager* getActionManager() const = 0;
    virtual ActionRunner* getActionRunner() const = 0;
    virtual EventDispatcher* getEventDispatcher() const = 0;

    // A node's timers and per-frame update, as the scheduler keeps them.
    virtual void scheduleUpdate(const Callback& callback, Node* target, int priority, bool paused) = 0;
    virtual void unscheduleUpdate(Node* target) = 0;
    virtual void schedule(const Callback& callback, Node* target, float interval, unsigned int repeat, float delay,
                          bool paused, const std::string& key) = 0;
    virtual void unschedule(const std::string& key, Node* target) = 0;
    virtual bool isScheduled(const std::string& key, const Node* target) const = 0;
    virtual void unscheduleAllForTarget(Node* target) = 0;
    virtual void pauseTarget(Node* target) = 0;
    virtual void resumeTarget(Node* target) = 0;

    // A node's listeners, ordered by its place in the scene graph.
    virtual void addListenerForNode(EventListener* listener, Node* node) = 0;
    virtual void removeListener(EventListener* listener) = 0;
    virtual void removeListenersForTarget(Node* node) = 0;

protected:
    SceneHost() = default;
    ~SceneHost() = default;
};

}  // namespace engine
