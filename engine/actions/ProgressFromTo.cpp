/*
 * Drives the percentage of a ProgressTimer in a straight line over the duration. ProgressFromTo
 * has both ends fixed at creation, while ProgressTo reads its first end from the timer at each
 * start.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/scene/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    ProgressFromTo* action = new ProgressFromTo();
    action->initWithDuration(duration, fromPercentage, toPercentage);
    action->autorelease();
    return action;
}

bool ProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
    ActionInterval::initWithDuration(duration);
    m_from = fromPercentage;
    m_to = toPercentage;
    return true;
}

ProgressFromTo* ProgressFromTo::clone() const { return create(m_duration, m_from, m_to); }
ProgressFromTo* ProgressFromTo::reverse() const { return create(m_duration, m_to, m_from); }

// The cast yields null for a missing target or another node type, and the update then does
// nothing. From 20 to 80, t = 0.5 sets 50.
void ProgressFromTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target)) timer->setPercentage(m_from + (m_to - m_from) * t);
}

ProgressTo* ProgressTo::create(float duration, float toPercentage) {
    ProgressTo* action = new ProgressTo();
    action->initWithDuration(duration, toPercentage);
    action->autorelease();
    return action;
}

bool ProgressTo::initWithDuration(float duration, float toPercentage) {
    ActionInterval::initWithDuration(duration);
    m_to = toPercentage;
    return true;
}

ProgressTo* ProgressTo::clone() const { return create(m_duration, m_to); }
// Heads for the percentage recorded at the last start: after starting at 30 it returns to 30, and
// before any start it uses the initial 0.
ProgressTo* ProgressTo::reverse() const { return create(m_duration, m_from); }

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    m_from = timer ? timer->getPercentage() : 0.f;
}

void ProgressTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target)) timer->setPercentage(m_from + (m_to - m_from) * t);
}

}  // namespace engine
