/*
 * Runs an inner action several times or without end, restarting it between runs. Repeat maps its
 * own progress onto the inner action through update(), while RepeatForever lets the inner action
 * keep its own time through step(). After calls into the inner action both check m_target, because
 * a callback may have ended the repeat.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    Repeat* repeat = new Repeat();
    if (!repeat->initWithAction(action, times)) {
        delete repeat;
        return nullptr;
    }
    repeat->autorelease();
    return repeat;
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        log("ACTION: Repeat of a null action");
        return false;
    }
    setRetained(m_inner, action);
    m_times = times;
    ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
    return true;
}

Repeat::~Repeat() {
    if (m_inner) m_inner->release();
}

// The inner action is cloned too, so the two repeats do not share running state.
Repeat* Repeat::clone() const { return create(m_inner->clone(), m_times); }
Repeat* Repeat::reverse() const { return create(m_inner->reverse(), m_times); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_innerRunning = false;
    if (m_times == 0) return;
    m_inner->startWithTarget(target);
    m_innerRunning = true;
}

// The flag is cleared before the inner stop(), so a nested call cannot stop the inner action
// twice.
void Repeat::stop() {
    if (m_innerRunning) {
        m_innerRunning = false;
        m_inner->stop();
    }
    ActionInterval::stop();
}

// First finishes the runs that are due, then updates the current one. With an inner duration of
// 0.5 and 3 times, t = 0.8 gives now = 1.2, so 2 runs are due and the third is at 0.4.
void Repeat::update(float t) {
    Node* target = m_target;
    if (!target || m_times == 0) return;
    float d = m_inner->getDuration();
    float now = t * m_duration;
    unsigned int due = m_times;
    // At t = 1, or with a zero inner duration, every run is due, whatever the rounding.
    if (t < 1.f && d > 0.f) due = std::min(m_times, static_cast<unsigned int>(std::floor((now + kTimeEpsilon) / d)));
    while (m_completed < due) {
        if (!m_innerRunning) {
            m_inner->startWithTarget(target);
            m_innerRunning = true;
            if (!m_target) return;
        }
        m_inner->update(1.f);
        if (!m_target) return;
        m_innerRunning = false;
        ++m_completed;
        m_inner->stop();
        if (!m_target) return;
    }
    if (m_completed >= m_times) return;
    if (!m_innerRunning) {
        m_inner->startWithTarget(target);
        m_innerRunning = true;
        if (!m_target) return;
    }
    float local = d > 0.f ? (now - static_cast<float>(m_completed) * d) / d : 1.f;
    m_inner->update(std::clamp(local, 0.f, 1.f));
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    RepeatForever* repeat = new RepeatForever();
    if (!repeat->initWithAction(action)) {
        delete repeat;
        return nullptr;
    }
    repeat->autorelease();
    return repeat;
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) {
        log("ACTION: RepeatForever of a null action");
        return false;
    }
    setRetained(m_inner, action);
    return true;
}

RepeatForever::~RepeatForever() {
    if (m_inner) m_inner->release();
}

RepeatForever* RepeatForever::clone() const { return create(m_inner->clone()); }
RepeatForever* RepeatForever::reverse() const { return create(m_inner->reverse()); }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    Node* target = m_target;
    if (!target) return;
    m_inner->step(dt);
    if (!m_target || !m_inner->isDone()) return;
    // Duration and overshoot are read before the restart, which resets the elapsed time.
    float d = m_inner->getDuration();
    float over = m_inner->getElapsed() - d;
    m_inner->stop();
    if (!m_target) return;
    m_inner->startWithTarget(target);
    // Carries the overshoot into the new run so the rhythm does not drift. With d = 1 and over =
    // 1.5 the new run starts at 0.5, and the whole run in between is skipped.
    if (d > 0.f && over > 0.f) m_inner->step(std::fmod(over, d));
}

}  // namespace engine
