#pragma once
// Jitters its target around where it stood when the action started and puts it back there at the
// end. Game 4 shakes a touched disk with it. Autoreleased like every engine action; the action
// manager keeps a running one alive.

#include "engine/actions/ActionInterval.h"

class Shake : public engine::ActionInterval {
public:
    static Shake* create(float duration, float strengthX, float strengthY);
    // The same strength on both axes.
    static Shake* create(float duration, float strength);

    bool initWithDuration(float duration, float strengthX, float strengthY);

    Shake* clone() const override;
    // Negated strengths: the same range of jitter.
    Shake* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void stop() override;
    void update(float t) override;

    float strengthX() const { return m_strengthX; }
    float strengthY() const { return m_strengthY; }

private:
    float m_startX = 0.f;
    float m_startY = 0.f;
    float m_strengthX = 0.f;
    float m_strengthY = 0.f;
};

// A uniform value in [min, max) from the 48-bit generator (lrand48).
float fgRangeRand(float min, float max);
