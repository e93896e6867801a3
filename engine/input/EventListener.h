#pragma once
// Listeners: callbacks the event dispatcher calls. Set the public function members, then hand
// the listener to the dispatcher.
//
// Ownership: create() returns an autoreleased listener; the dispatcher retains it while it is
// registered. Game code keeps non-owning pointers (for removeEventListener).

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Event;
class EventCustom;
class Node;
class Touch;

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard, Custom };

    Type getType() const { return m_type; }
    /// A disabled listener stays registered but gets nothing.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    /// The node whose scene-graph position orders this listener (null: fixed priority).
    Node* getAssociatedNode() const { return m_node; }
    int getFixedPriority() const { return m_fixedPriority; }
    bool isRegistered() const { return m_registered; }

protected:
    explicit EventListener(Type type) : m_type(type) {}

private:
    friend class EventDispatcher;
    Type m_type;
    bool m_enabled = true;
    bool m_registered = false;
    Node* m_node = nullptr;  // not owned
    int m_fixedPriority = 0;
    unsigned int m_order = 0;  // registration order
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    /// Return true to own the touch: then moves, end and cancel of it come to this listener.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    /// When on, a touch this listener owns is not offered to lower listeners.
    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }

protected:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

private:
    bool m_swallow = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

protected:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, const std::function<void(EventCustom*)>& callback);

    const std::string& getEventName() const { return m_eventName; }
    std::function<void(EventCustom*)> onEvent;

protected:
    EventListenerCustom() : EventListener(Type::Custom) {}

private:
    std::string m_eventName;
};

}  // namespace engine
