/*
 * Plays child actions back to back by mapping one normalised time onto their cumulative end times.
 * initWithVector retains the children and sums their durations; update then starts, advances,
 * completes and stops them in turn, keeping its place in m_current and m_finished. startWithTarget
 * only resets that place, so the first child starts in the first update.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    Sequence* sequence = new Sequence();
    if (!sequence->initWithVector(actions)) {
        delete sequence;
        return nullptr;
    }
    sequence->autorelease();
    return sequence;
}

bool Sequence::initWithVector(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        log("ACTION: a sequence needs at least one action");
        return false;
    }
    // The whole list is checked before anything is retained, so a rejected list leaves no child
    // with an extra reference.
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            log("ACTION: a sequence was given a null action");
            return false;
        }
    }
    float total = 0.f;
    for (FiniteTimeAction* action : actions) {
        action->retain();
        m_actions.push_back(action);
        total += action->getDuration();
        // Durations 1, 2 and 0.5 give ends 1, 3 and 3.5; a child runs from the previous end to its
        // own.
        m_ends.push_back(total);
    }
    ActionInterval::initWithDuration(total);
    return true;
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : m_actions) action->release();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : m_actions) copies.push_back(action->clone());
    return createWithVector(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) reversed.push_back((*it)->reverse());
    return createWithVector(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = -1;
    m_finished = 0;
}

void Sequence::stop() {
    // Only the child in progress needs stopping, as update has already stopped the finished ones.
    if (m_current >= 0 && m_current < static_cast<int>(m_actions.size())) m_actions[m_current]->stop();
    m_current = -1;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    Node* target = m_target;
    if (!target) return;
    float now = t * m_duration;
    int count = static_cast<int>(m_actions.size());
    // Finish every action the time has passed, in order, then advance the one it is inside.
    // Any call may stop this sequence (a callback removing the target): then m_target is null.
    while (m_finished < count) {
        int i = m_finished;
        FiniteTimeAction* action = m_actions[i];
        float start = i == 0 ? 0.f : m_ends[i - 1];
        float end = m_ends[i];
        // A t of 1 passes every child whatever the rounding in the summed times, so none is left
        // unfinished.
        bool passed = t >= 1.f || now + kTimeEpsilon >= end;
        if (m_current != i) {
            m_current = i;
            action->startWithTarget(target);
            if (!m_target) return;
        }
        if (!passed) {
            float length = end - start;
            // With ends 1 and 3, now = 2 puts the second child at (2 - 1) / 2 = 0.5.
            action->update(length > 0.f ? std::clamp((now - start) / length, 0.f, 1.f) : 1.f);
            return;
        }
        action->update(1.f);
        if (!m_target) return;
        // The place moves on before the child's stop(), so if that call stops this sequence,
        // m_current is already -1 and the child is not stopped twice.
        m_current = -1;
        ++m_finished;
        action->stop();
        if (!m_target) return;
    }
}

}  // namespace engine
