/*
 * Turns a node from the rotation it has at start, either to an angle or by an angle. RotateTo
 * reduces the turn to at most half a circle, while RotateBy keeps the delta as given, so 720 makes
 * two full turns.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    RotateTo* action = new RotateTo();
    action->initWithDuration(duration, degrees);
    action->autorelease();
    return action;
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    ActionInterval::initWithDuration(duration);
    m_to = degrees;
    return true;
}

RotateTo* RotateTo::clone() const { return create(m_duration, m_to); }
RotateTo* RotateTo::reverse() const { return create(m_duration, 0.f); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target ? target->getRotation() : 0.f;
    // The shorter way round.
    float delta = std::fmod(m_to - m_start, 360.f);
    // fmod leaves a value between -360 and 360, so one correction is enough. From 350 to 10 the
    // difference of -340 becomes 20, and the node ends at 370, the same direction as 10.
    if (delta > 180.f) delta -= 360.f;
    if (delta < -180.f) delta += 360.f;
    m_delta = delta;
}

void RotateTo::update(float t) {
    if (m_target) m_target->setRotation(t >= 1.f ? m_start + m_delta : m_start + m_delta * t);
}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    RotateBy* action = new RotateBy();
    action->initWithDuration(duration, deltaDegrees);
    action->autorelease();
    return action;
}

bool RotateBy::initWithDuration(float duration, float deltaDegrees) {
    ActionInterval::initWithDuration(duration);
    m_delta = deltaDegrees;
    return true;
}

RotateBy* RotateBy::clone() const { return create(m_duration, m_delta); }
RotateBy* RotateBy::reverse() const { return create(m_duration, -m_delta); }

// The start angle is read at each start, so repeated runs add up.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target ? target->getRotation() : 0.f;
}

void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

}  // namespace engine
