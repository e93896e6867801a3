/*
 * Sets up a node the size of the window and can route key events to two virtual handlers. With no
 * SceneHost, init() leaves the size alone and keyboard input cannot be enabled.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Log.h"
#include "engine/input/EventListener.h"
#include "engine/scene/SceneHost.h"

namespace engine {

Layer* Layer::create() {
    Layer* layer = new Layer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    if (SceneHost* host = SceneHost::get()) setContentSize(host->getWinSize());
    return true;
}

// The node's destructor removes every listener bound to it, the keyboard one included.
Layer::~Layer() = default;

void Layer::setKeyboardEnabled(bool enabled) {
    // A non-null listener pointer is the enabled state. Without this check a second enable would
    // register another listener and lose the pointer needed to remove the first.
    if (enabled == (m_keyboardListener != nullptr)) return;
    SceneHost* host = SceneHost::get();
    if (!host) {
        log("LAYER: setKeyboardEnabled with no engine running");
        return;
    }
    if (!enabled) {
        host->removeListener(m_keyboardListener);
        m_keyboardListener = nullptr;
        return;
    }
    EventListenerKeyboard* listener = EventListenerKeyboard::create();
    // The callbacks capture a raw this, so the listener must not outlive the layer; binding it to
    // the node below ensures that.
    listener->onKeyPressed = [this](KeyCode key, Event* event) { onKeyPressed(key, event); };
    listener->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
    host->addListenerForNode(listener, this);
    m_keyboardListener = listener;
}

void Layer::onKeyPressed(KeyCode, Event*) {}
void Layer::onKeyReleased(KeyCode, Event*) {}

}  // namespace engine
