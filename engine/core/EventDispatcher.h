#pragma once
// Delivers touches, keys and custom events to listeners.
//
// Order: fixed-priority listeners below 0 (lowest first), then scene-graph listeners (the node
// drawn last is asked first; listeners of one node in registration order), then fixed-priority
// listeners above 0. Listeners whose node is not running in the director's running scene get
// nothing; visibility does not matter here (menus check it themselves). A touch listener that returns true from
// onTouchBegan owns that touch and receives its moves and end/cancel; if it swallows, lower listeners are not asked
// about the touch.
//
// Ownership: owned by the director. Retains registered listeners; holds non-owning references
// to their nodes (a node's listeners are removed when it dies). Adding or removing listeners or
// nodes from inside a callback is safe: dispatch works on a retained snapshot.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Event;
class EventListener;
class EventCustom;
class Node;
class Scene;

class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();

    /// Where the running scene comes from (its owner, the Director, says): scene-graph listeners of
    /// nodes outside it get nothing. Without one, no scene runs.
    void setRunningScene(std::function<Scene*()> runningScene) { m_runningScene = std::move(runningScene); }
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Orders the listener by `node`'s place in the scene graph. A listener that is already
    /// registered, or a null listener or node, is refused with a log line.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// priority must not be 0 (refused with a log line).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    /// Shortcut: a custom listener with fixed priority 1. Returns it.
    EventListener* addCustomEventListener(const std::string& name, const std::function<void(EventCustom*)>& callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeCustomEventListeners(const std::string& name);
    void removeAllEventListeners();
    size_t getListenerCount() const { return m_listeners.size(); }

    /// Touch input in design points (the glue converts window pixels through the view).
    void dispatchTouch(TouchPhase phase, int id, const Vec2& designPoint);
    void dispatchKeyPressed(KeyCode key);
    void dispatchKeyReleased(KeyCode key);
    void dispatchCustomEvent(const std::string& name, void* userData = nullptr);
    /// Cancels every touch in progress (sent to their owners as onTouchCancelled).
    void cancelAllTouches();
    /// Touches currently down.
    size_t getActiveTouchCount() const { return m_touches.size(); }

private:
    struct ActiveTouch {
        Touch* touch = nullptr;              // owned
        std::vector<EventListener*> owners;  // retained
    };

    /// Registered listeners of one type in delivery order, retained (release with releaseAll).
    std::vector<EventListener*> orderedSnapshot(int type) const;
    static void releaseAll(std::vector<EventListener*>& listeners);
    bool canReceive(EventListener* listener) const;
    void touchBegan(int id, const Vec2& point);
    void touchFollowUp(TouchPhase phase, int id, const Vec2& point);
    void endTouch(std::map<int, ActiveTouch>::iterator it);
    void dispatchKey(KeyCode key, bool pressed);

    std::vector<EventListener*> m_listeners;  // retained, registration order
    std::map<int, ActiveTouch> m_touches;
    unsigned int m_nextOrder = 0;
    std::function<Scene*()> m_runningScene;

    Scene* runningScene() const { return m_runningScene ? m_runningScene() : nullptr; }
    bool inRunningScene(const Node* node) const;
};

}  // namespace engine
