/*
 * Moves a node along a straight line from the position it has at start. Positions are computed
 * from that start rather than added up, so a position set by other code during the move is
 * overwritten at the next update.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    MoveBy* action = new MoveBy();
    action->initWithDuration(duration, delta);
    action->autorelease();
    return action;
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    ActionInterval::initWithDuration(duration);
    m_delta = delta;
    return true;
}

MoveBy* MoveBy::clone() const { return create(m_duration, m_delta); }
MoveBy* MoveBy::reverse() const { return create(m_duration, -m_delta); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target ? target->getPosition() : Vec2();
}

// From (10, 0) with a delta of (100, 0), t = 0.25 gives (35, 0).
void MoveBy::update(float t) {
    if (m_target) m_target->setPosition(m_start + m_delta * t);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    MoveTo* action = new MoveTo();
    action->initWithDuration(duration, position);
    action->autorelease();
    return action;
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    ActionInterval::initWithDuration(duration);
    m_end = position;
    return true;
}

MoveTo* MoveTo::clone() const { return create(m_duration, m_end); }
MoveBy* MoveTo::reverse() const { return MoveBy::create(m_duration, -m_delta); }

// The base call must come first, because it records m_start. The offset is worked out at each
// start, so a clone can run from a different position.
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

}  // namespace engine
