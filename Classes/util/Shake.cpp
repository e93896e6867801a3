/*
 * Each update places the node at its saved start plus a fresh random offset, so offsets never add
 * up into drift. startWithTarget has to come first, because update and stop both rely on the
 * position it saves. Progress is ignored, so the jitter keeps its full strength throughout.
 */
#include "util/Shake.h"

#include <cstdlib>

#include "engine/scene/Node.h"

using namespace engine;

// Dividing by 2^31 keeps unit below 1. With min -5 and max 5, a unit of 0.75 gives -5 + 0.75 * 10
// = 2.5.
float fgRangeRand(float min, float max) {
    // lrand48 gives 31 random bits.
    const double unit = static_cast<double>(lrand48()) / 2147483648.0;
    return static_cast<float>(min + unit * (max - min));
}

Shake* Shake::create(float duration, float strengthX, float strengthY) {
    Shake* shake = new Shake();
    if (!shake->initWithDuration(duration, strengthX, strengthY)) {
        delete shake;
        return nullptr;
    }
    shake->autorelease();
    return shake;
}

Shake* Shake::create(float duration, float strength) { return create(duration, strength, strength); }

bool Shake::initWithDuration(float duration, float strengthX, float strengthY) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    m_strengthX = strengthX;
    m_strengthY = strengthY;
    return true;
}

Shake* Shake::clone() const { return create(getDuration(), m_strengthX, m_strengthY); }

Shake* Shake::reverse() const { return create(getDuration(), -m_strengthX, -m_strengthY); }

void Shake::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    m_startX = target->getPositionX();
    m_startY = target->getPositionY();
}

void Shake::update(float) {
    Node* target = getTarget();
    if (!target) return;
    // A negative strength, as reverse passes on, only swaps the bounds.
    const float dx = fgRangeRand(-m_strengthX, m_strengthX);
    const float dy = fgRangeRand(-m_strengthY, m_strengthY);
    target->setPosition(m_startX + dx, m_startY + dy);
}

void Shake::stop() {
    if (Node* target = getTarget()) target->setPosition(m_startX, m_startY);
    ActionInterval::stop();
}
