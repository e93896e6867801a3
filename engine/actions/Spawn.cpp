/*
 * Runs child actions side by side under one duration, that of the longest. Each update turns the
 * shared progress into elapsed time and rescales it to the duration of each unfinished child. A
 * child that reaches its end gets a last update at 1 and is stopped, and m_done makes later
 * updates and stop() skip it.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    Spawn* spawn = new Spawn();
    if (!spawn->initWithVector(actions)) {
        delete spawn;
        return nullptr;
    }
    spawn->autorelease();
    return spawn;
}

bool Spawn::initWithVector(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        log("ACTION: a spawn needs at least one action");
        return false;
    }
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            log("ACTION: a spawn was given a null action");
            return false;
        }
    }
    float longest = 0.f;
    for (FiniteTimeAction* action : actions) {
        action->retain();
        m_actions.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    m_done.assign(m_actions.size(), false);
    ActionInterval::initWithDuration(longest);
    return true;
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : m_actions) action->release();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : m_actions) copies.push_back(action->clone());
    return createWithVector(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* action : m_actions) reversed.push_back(action->reverse());
    return createWithVector(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Clears the flags left by an earlier run or by stop(), so the same spawn can run again.
    m_done.assign(m_actions.size(), false);
    for (FiniteTimeAction* action : m_actions) {
        action->startWithTarget(target);
        // Starting a child may stop this spawn; the remaining children must then not be started.
        if (!m_target) return;
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_done[i]) {
            // Flagged before the call, so a nested stop() of this spawn skips the child.
            m_done[i] = true;
            m_actions[i]->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    if (!m_target) return;
    float now = t * m_duration;
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_done[i]) continue;
        FiniteTimeAction* action = m_actions[i];
        float d = action->getDuration();
        bool finished = t >= 1.f || now + kTimeEpsilon >= d;
        // In a 2 second spawn at t = 0.25, now is 0.5, so a 1 second child gets 0.5. A zero-length
        // child already counts as finished at now = 0 and avoids the division.
        action->update(finished ? 1.f : std::clamp(now / d, 0.f, 1.f));
        if (!m_target) return;
        if (finished) {
            // As in stop(), the flag comes first so that the child is not stopped a second time
            // from inside its own stop().
            m_done[i] = true;
            action->stop();
            if (!m_target) return;
        }
    }
}

}  // namespace engine
