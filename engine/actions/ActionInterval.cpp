/*
 * Keeps the clock for actions with a duration: each step adds to the elapsed time and hands
 * update() a progress value from 0 to 1.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    m_duration = duration > 0.f ? duration : 0.f;
    m_elapsed = 0.f;
    return true;
}

bool ActionInterval::isDone() const { return m_elapsed + kTimeEpsilon >= m_duration; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.f;
}

// A duration of 2 with 0.5 elapsed gives t = 0.25. Once done, t is exactly 1, which also keeps a
// zero duration away from the division. m_elapsed itself is not clamped, so RepeatForever can read
// the overshoot from it.
void ActionInterval::step(float dt) {
    m_elapsed += dt > 0.f ? dt : 0.f;
    float t = isDone() ? 1.f : std::clamp(m_elapsed / m_duration, 0.f, 1.f);
    update(t);
}

DelayTime* DelayTime::create(float duration) {
    DelayTime* action = new DelayTime();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

DelayTime* DelayTime::clone() const { return create(m_duration); }
DelayTime* DelayTime::reverse() const { return create(m_duration); }
void DelayTime::update(float) {}

}  // namespace engine
