/*
 * Animates a node's scale linearly: startWithTarget captures the current scale and a delta per
 * axis, and update writes start + delta * t. ScaleBy shares that storage and update, but reads the
 * end fields as factors and replaces the deltas. Starting must therefore come before updating, and
 * each start measures again from the scale the node has at that moment.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* action = new ScaleTo();
    action->initWithDuration(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    ActionInterval::initWithDuration(duration);
    m_endX = scaleX;
    m_endY = scaleY;
    return true;
}

ScaleTo* ScaleTo::clone() const { return create(m_duration, m_endX, m_endY); }
ScaleTo* ScaleTo::reverse() const { return create(m_duration, 1.f, 1.f); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target ? target->getScaleX() : 1.f;
    m_startY = target ? target->getScaleY() : 1.f;
    m_deltaX = m_endX - m_startX;
    m_deltaY = m_endY - m_startY;
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(m_startX + m_deltaX * t);
    m_target->setScaleY(m_startY + m_deltaY * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    ScaleBy* action = new ScaleBy();
    action->initWithDuration(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

ScaleBy* ScaleBy::clone() const { return create(m_duration, m_endX, m_endY); }

ScaleBy* ScaleBy::reverse() const {
    // A factor of 2 reverses to 0.5. Zero has no reciprocal, so that axis gets 0 instead of a
    // division by zero.
    return create(m_duration, m_endX != 0.f ? 1.f / m_endX : 0.f, m_endY != 0.f ? 1.f / m_endY : 0.f);
}

void ScaleBy::startWithTarget(Node* target) {
    // This call has to come first because it captures the start scale used below; its own deltas
    // are then overwritten. From scale 2 with factor 3 the delta is 4, ending at 6.
    ScaleTo::startWithTarget(target);
    // m_endX/Y hold the factors; the deltas reach start * factor.
    m_deltaX = m_startX * m_endX - m_startX;
    m_deltaY = m_startY * m_endY - m_startY;
}

}  // namespace engine
