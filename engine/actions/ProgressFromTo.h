/*
 * Declares two timed actions for a ProgressTimer, one with both ends given and one that begins at
 * the timer's current percentage.
 */
#pragma once
// Animates a ProgressTimer's percentage (targets of any other type are left alone).

#include "engine/actions/ActionInterval.h"

namespace engine {

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool initWithDuration(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;
    void update(float t) override;

protected:
    ProgressFromTo() = default;
    float m_from = 0.f;
    float m_to = 100.f;
};

// Starts from wherever the timer stands, so only the end value is passed in.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float toPercentage);
    bool initWithDuration(float duration, float toPercentage);
    ProgressTo* clone() const override;
    ProgressTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ProgressTo() = default;
    // Overwritten by startWithTarget(), with 0 if the target is not a ProgressTimer.
    float m_from = 0.f;
    float m_to = 100.f;
};

}  // namespace engine
