#pragma once
// Repeats an action a number of times / forever. Ownership: retains the inner action.

#include "engine/actions/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    /// Null and a log line for a null action.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool initWithAction(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* getInnerAction() const { return m_inner; }

protected:
    Repeat() = default;

    FiniteTimeAction* m_inner = nullptr;  // retained
    unsigned int m_times = 1;
    unsigned int m_completed = 0;
    bool m_innerRunning = false;
};

class RepeatForever : public ActionInterval {
public:
    /// Null and a log line for a null action.
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    ActionInterval* getInnerAction() const { return m_inner; }

protected:
    RepeatForever() = default;

    ActionInterval* m_inner = nullptr;  // retained
};

}  // namespace engine
