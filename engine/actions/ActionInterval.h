#pragma once
// An action spread over a duration: step() accumulates time and calls update(elapsed / duration).
// Game code derives from it (override startWithTarget, update, stop, clone, reverse).
// Ownership as for Action.

#include "engine/actions/Action.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    /// Sets the duration (negative taken as 0) and resets the elapsed time. Always true.
    bool initWithDuration(float duration);

    float getElapsed() const { return m_elapsed; }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    ActionInterval() = default;
    float m_elapsed = 0.f;
};

/// Does nothing for a while (a pause inside a sequence).
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    void update(float t) override;

protected:
    DelayTime() = default;
};

}  // namespace engine
