/*
 * Creates the listener kinds on the heap and hands them out autoreleased, so one that nobody
 * retains, for example by registering it, goes away without a delete.
 */
#include "engine/input/EventListener.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback) {
    auto* listener = new EventListenerCustom();
    listener->m_eventName = eventName;
    // An empty callback is accepted here; the dispatcher then skips the listener.
    listener->onEvent = callback;
    listener->autorelease();
    return listener;
}

}  // namespace engine
