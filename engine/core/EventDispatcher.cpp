/*
 * Keeps a list of retained listeners and, for a new touch, a key or a custom event, calls a
 * sorted, retained snapshot of it one listener after another. Callbacks may change the list or the
 * touch table meanwhile, so canReceive is asked again just before each call. Touches carry state
 * between calls: a Began picks the owners and stores them in m_touches by id, later phases go to
 * those owners, and an end or cancel drops the entry. Registration, touch ownership and a running
 * dispatch each hold their own reference to a listener.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/input/Event.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// Drawing order of every node of the running scene (children with z < 0, the node, the rest).
void numberNodes(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    // The first loop stops at the first child with z of 0 or more, so this relies on getChildren
    // returning the negative ones first. Example: a scene with children A (z -1) and B (z 0) gives
    // A = 0, scene = 1, B = 2.
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberNodes(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i) numberNodes(children[i], order, next);
}

}  // namespace

bool EventDispatcher::inRunningScene(const Node* node) const {
    if (!node->isRunning()) return false;
    // The running flag does not tell which tree the node is in, so its top ancestor is compared by
    // pointer. With no running scene that pointer is null and nothing matches.
    const Node* root = node;
    while (root->getParent()) root = root->getParent();
    return root == runningScene();
}

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        log("EVENT: a scene-graph listener needs a listener and a node");
        return;
    }
    // A listener has a single node, priority and order field, and removal erases a single list
    // entry, so a second registration would overwrite the first.
    if (listener->m_registered) {
        log("EVENT: the listener is already registered");
        return;
    }
    listener->retain();
    listener->m_registered = true;
    listener->m_node = node;
    listener->m_fixedPriority = 0;
    listener->m_order = m_nextOrder++;
    m_listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener) {
        log("EVENT: addEventListenerWithFixedPriority with a null listener");
        return;
    }
    if (priority == 0) {
        log("EVENT: fixed priority 0 is reserved for scene-graph listeners");
        return;
    }
    if (listener->m_registered) {
        log("EVENT: the listener is already registered");
        return;
    }
    listener->retain();
    listener->m_registered = true;
    listener->m_node = nullptr;
    listener->m_fixedPriority = priority;
    listener->m_order = m_nextOrder++;
    m_listeners.push_back(listener);
}

EventListener* EventDispatcher::addCustomEventListener(const std::string& name,
                                                       const std::function<void(EventCustom*)>& callback) {
    EventListenerCustom* listener = EventListenerCustom::create(name, callback);
    // Registration is what keeps the autoreleased listener alive; the returned pointer carries no
    // reference for the caller.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it == m_listeners.end()) return;
    m_listeners.erase(it);
    // A dispatch in progress may still have this listener in its snapshot; the cleared flag makes
    // canReceive skip it.
    listener->m_registered = false;
    // Ownership of a touch is a separate reference, dropped here; the touch itself stays active,
    // even without owners.
    for (auto& entry : m_touches) {
        auto& owners = entry.second.owners;
        auto pos = std::find(owners.begin(), owners.end(), listener);
        if (pos != owners.end()) {
            owners.erase(pos);
            listener->release();
        }
    }
    listener->m_node = nullptr;
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    if (!node) return;
    std::vector<EventListener*> doomed;
    // Matches are collected first because removeEventListener erases from m_listeners, which would
    // invalidate this loop's iterators.
    for (EventListener* l : m_listeners) {
        if (l->m_node == node) doomed.push_back(l);
    }
    for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeCustomEventListeners(const std::string& name) {
    std::vector<EventListener*> doomed;
    for (EventListener* l : m_listeners) {
        if (l->getType() == EventListener::Type::Custom && static_cast<EventListenerCustom*>(l)->getEventName() == name)
            doomed.push_back(l);
    }
    for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    // Each container is emptied by swap before its contents are released, so code run by a release
    // does not alter the list being walked. Touch owners get no onTouchCancelled from here.
    std::map<int, ActiveTouch> touches;
    touches.swap(m_touches);
    for (auto& entry : touches) {
        releaseAll(entry.second.owners);
        entry.second.touch->release();
    }
    std::vector<EventListener*> listeners;
    listeners.swap(m_listeners);
    for (EventListener* l : listeners) {
        l->m_registered = false;
        l->m_node = nullptr;
        l->release();
    }
}

// Splits the listeners into three groups, sorts each and joins them: fixed priorities 3, -5 and 1
// plus two graph listeners come out as -5, the graph pair, 1, 3. Disabled listeners are left out,
// so enabling one during a dispatch does not bring it into that dispatch.
std::vector<EventListener*> EventDispatcher::orderedSnapshot(int type) const {
    std::vector<EventListener*> fixedLow, graph, fixedHigh;
    bool anyGraph = false;
    for (EventListener* l : m_listeners) {
        if (static_cast<int>(l->getType()) != type || !l->m_enabled) continue;
        if (l->m_node) {
            anyGraph = true;
            graph.push_back(l);
        } else if (l->m_fixedPriority < 0) {
            fixedLow.push_back(l);
        } else {
            fixedHigh.push_back(l);
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        if (a->m_fixedPriority != b->m_fixedPriority) return a->m_fixedPriority < b->m_fixedPriority;
        return a->m_order < b->m_order;
    };
    std::stable_sort(fixedLow.begin(), fixedLow.end(), byPriority);
    std::stable_sort(fixedHigh.begin(), fixedHigh.end(), byPriority);
    if (anyGraph) {
        // Without a running scene the map stays empty and the erase below drops the whole graph
        // group.
        std::unordered_map<const Node*, int> drawOrder;
        Scene* scene = runningScene();
        int next = 0;
        if (scene) numberNodes(scene, drawOrder, next);
        // Nodes outside the running scene are left out: they get nothing.
        graph.erase(std::remove_if(graph.begin(), graph.end(),
                                   [&](const EventListener* l) { return drawOrder.count(l->m_node) == 0; }),
                    graph.end());
        std::stable_sort(graph.begin(), graph.end(), [&](const EventListener* a, const EventListener* b) {
            int da = drawOrder[a->m_node], db = drawOrder[b->m_node];
            if (da != db) return da > db;  // drawn last, asked first
            return a->m_order < b->m_order;
        });
    }
    std::vector<EventListener*> out;
    out.reserve(fixedLow.size() + graph.size() + fixedHigh.size());
    out.insert(out.end(), fixedLow.begin(), fixedLow.end());
    out.insert(out.end(), graph.begin(), graph.end());
    out.insert(out.end(), fixedHigh.begin(), fixedHigh.end());
    // The caller must pass the result to releaseAll; until then a listener removed by a callback
    // is not destroyed.
    for (EventListener* l : out) l->retain();
    return out;
}

void EventDispatcher::releaseAll(std::vector<EventListener*>& listeners) {
    for (EventListener* l : listeners) l->release();
    listeners.clear();
}

// The registered test is needed because a removed listener has a null node and would otherwise
// pass as a fixed-priority one.
bool EventDispatcher::canReceive(EventListener* listener) const {
    if (!listener->m_registered || !listener->m_enabled) return false;
    return !listener->m_node || inRunningScene(listener->m_node);
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, const Vec2& designPoint) {
    if (phase == TouchPhase::Began) {
        touchBegan(id, designPoint);
    } else {
        touchFollowUp(phase, id, designPoint);
    }
}

void EventDispatcher::touchBegan(int id, const Vec2& point) {
    // A new touch with the id of one still down: the old one was lost, cancel it.
    if (m_touches.count(id)) touchFollowUp(TouchPhase::Cancelled, id, point);
    Touch* touch = new Touch(id, point);
    m_touches[id] = ActiveTouch{touch, {}};
    touch->retain();  // ours, for the duration of the dispatch

    std::vector<EventListener*> listeners = orderedSnapshot(static_cast<int>(EventListener::Type::TouchOneByOne));
    Event event(Event::Type::Touch);
    for (EventListener* l : listeners) {
        if (!canReceive(l)) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
        if (!listener->onTouchBegan) continue;
        event.setCurrentTarget(l->m_node);
        bool claimed = listener->onTouchBegan(touch, &event);
        // The callback may have changed m_touches, so the entry is looked up again. Comparing the
        // touch pointer catches a new touch that reused the id.
        auto it = m_touches.find(id);
        if (it == m_touches.end() || it->second.touch != touch) break;  // re-dispatched meanwhile
        // A listener that removed itself inside the callback must not become an owner: its removal
        // has already run and would not clear this entry.
        if (claimed && l->m_registered) {
            l->retain();
            it->second.owners.push_back(l);
            if (listener->isSwallowTouches()) break;
        }
        if (event.isStopped()) break;
    }
    releaseAll(listeners);

    auto it = m_touches.find(id);
    // An unclaimed touch is dropped at once, so its later moves and end find no entry and are
    // ignored.
    if (it != m_touches.end() && it->second.touch == touch && it->second.owners.empty()) endTouch(it);
    touch->release();
}

void EventDispatcher::touchFollowUp(TouchPhase phase, int id, const Vec2& point) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return;
    Touch* touch = it->second.touch;
    touch->retain();
    touch->moveTo(point);
    std::vector<EventListener*> owners = it->second.owners;
    for (EventListener* l : owners) l->retain();
    Event event(Event::Type::Touch);
    for (EventListener* l : owners) {
        it = m_touches.find(id);
        if (it == m_touches.end() || it->second.touch != touch) break;
        auto& live = it->second.owners;
        // Skips an owner that an earlier callback removed, even if it has been registered again
        // since.
        if (std::find(live.begin(), live.end(), l) == live.end() || !canReceive(l)) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
        event.setCurrentTarget(l->m_node);
        if (phase == TouchPhase::Moved && listener->onTouchMoved) listener->onTouchMoved(touch, &event);
        if (phase == TouchPhase::Ended && listener->onTouchEnded) listener->onTouchEnded(touch, &event);
        if (phase == TouchPhase::Cancelled && listener->onTouchCancelled) listener->onTouchCancelled(touch, &event);
        if (event.isStopped()) break;
    }
    releaseAll(owners);
    // The entry stays until the owners have been called, so the touch still counts as active
    // inside their callbacks. Stopping the event does not keep it alive.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        it = m_touches.find(id);
        if (it != m_touches.end() && it->second.touch == touch) endTouch(it);
    }
    touch->release();
}

void EventDispatcher::endTouch(std::map<int, ActiveTouch>::iterator it) {
    // The entry is copied and erased before the releases, so code they run no longer finds this
    // touch in the table. The copy takes over the existing references without retaining.
    ActiveTouch entry = it->second;
    m_touches.erase(it);
    releaseAll(entry.owners);
    entry.touch->release();
}

void EventDispatcher::cancelAllTouches() {
    // touchFollowUp erases entries, so ids and positions are copied before the walk. A touch that
    // a callback has already ended is not found and is skipped.
    std::vector<std::pair<int, Vec2>> ids;
    for (const auto& entry : m_touches) ids.emplace_back(entry.first, entry.second.touch->getLocation());
    for (const auto& id : ids) touchFollowUp(TouchPhase::Cancelled, id.first, id.second);
}

void EventDispatcher::dispatchKeyPressed(KeyCode key) { dispatchKey(key, true); }
void EventDispatcher::dispatchKeyReleased(KeyCode key) { dispatchKey(key, false); }

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    std::vector<EventListener*> listeners = orderedSnapshot(static_cast<int>(EventListener::Type::Keyboard));
    Event event(Event::Type::Keyboard);
    for (EventListener* l : listeners) {
        if (!canReceive(l)) continue;
        auto* listener = static_cast<EventListenerKeyboard*>(l);
        event.setCurrentTarget(l->m_node);
        if (pressed && listener->onKeyPressed) listener->onKeyPressed(key, &event);
        if (!pressed && listener->onKeyReleased) listener->onKeyReleased(key, &event);
        if (event.isStopped()) break;
    }
    releaseAll(listeners);
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData) {
    std::vector<EventListener*> listeners = orderedSnapshot(static_cast<int>(EventListener::Type::Custom));
    EventCustom event(name, userData);
    for (EventListener* l : listeners) {
        auto* listener = static_cast<EventListenerCustom*>(l);
        // The snapshot has custom listeners of every name, so names are filtered here; with none
        // matching, nothing is called.
        if (listener->getEventName() != name || !canReceive(l) || !listener->onEvent) continue;
        event.setCurrentTarget(l->m_node);
        listener->onEvent(&event);
        if (event.isStopped()) break;
    }
    releaseAll(listeners);
}

}  // namespace engine
