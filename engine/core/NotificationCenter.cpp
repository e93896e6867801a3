/*
 * Keeps observers as shared records in registration order and calls the matching ones
 * synchronously on a post. A post walks a copy of the list, so removal does two things: it erases
 * the record from the list for later posts and clears its active flag for a post already under
 * way.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter* instance = new NotificationCenter();
    return instance;
}

void NotificationCenter::addObserver(Ref* target, const Handler& handler, const std::string& name, Ref* object) {
    if (!handler) return;
    // The filter object is not compared: registering the same target and name with another object
    // is dropped too, and the first handler and filter stay.
    for (const auto& o : m_observers) {
        if (o->target == target && o->name == name) return;
    }
    m_observers.push_back(std::make_shared<Observer>(Observer{target, handler, name, object, true}));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    for (auto it = m_observers.begin(); it != m_observers.end(); ++it) {
        if ((*it)->target == target && (*it)->name == name) {
            (*it)->active = false;
            m_observers.erase(it);
            return;
        }
    }
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int removed = 0;
    for (auto& o : m_observers) {
        if (o->target == target) {
            o->active = false;
            ++removed;
        }
    }
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(), [](const auto& o) { return !o->active; }),
                      m_observers.end());
    return removed;
}

void NotificationCenter::removeEverything() {
    for (auto& o : m_observers) o->active = false;
    m_observers.clear();
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Snapshot: handlers may add or remove observers; removed ones are skipped.
    std::vector<std::shared_ptr<Observer>> observers = m_observers;
    for (const auto& o : observers) {
        if (!o->active || o->name != name) continue;
        // A null filter accepts every post; an observer with a filter is skipped when the post
        // carries null.
        if (o->object && o->object != object) continue;
        Handler handler = o->handler;
        handler(object);
    }
}

}  // namespace engine
