#pragma once
// A full-screen node that game screens derive from. The position places its bottom-left corner.
//
// Ownership: the keyboard listener made by setKeyboardEnabled is owned by the event dispatcher;
// the layer keeps a non-owning reference. m_touchListener is a non-owning slot where derived
// layers keep the touch listener they registered (the dispatcher owns it).

#include "engine/input/KeyCode.h"
#include "engine/scene/Node.h"

namespace engine {

class Event;
class EventListener;
class EventListenerKeyboard;

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    const char* typeName() const override { return "Layer"; }

    /// Registers (or removes) a keyboard listener bound to this layer that calls
    /// onKeyPressed/onKeyReleased.
    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return m_keyboardListener != nullptr; }
    virtual void onKeyPressed(KeyCode key, Event* event);
    virtual void onKeyReleased(KeyCode key, Event* event);

    EventListener* getTouchListener() const { return m_touchListener; }
    void setTouchListener(EventListener* listener) { m_touchListener = listener; }

protected:
    Layer() = default;
    ~Layer() override;

    EventListener* m_touchListener = nullptr;  // not owned

private:
    EventListenerKeyboard* m_keyboardListener = nullptr;  // not owned
};

}  // namespace engine
