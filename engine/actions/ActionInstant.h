#pragma once
// Actions that take no time: they act on their first step.
// Ownership as for Action; CallFunc copies its function in.

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return m_done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    ActionInstant() = default;
    bool m_done = false;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;

protected:
    Show() = default;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;

protected:
    Hide() = default;
};

/// Removes the target from its parent (with cleanup by default).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;

protected:
    RemoveSelf() = default;
    bool m_cleanup = true;
};

class CallFunc : public ActionInstant {
public:
    /// Null and a log line for an empty function.
    static CallFunc* create(const std::function<void()>& func);
    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

protected:
    CallFunc() = default;
    std::function<void()> m_function;
};

class CallFuncN : public ActionInstant {
public:
    /// The function receives the target. Null and a log line for an empty function.
    static CallFuncN* create(const std::function<void(Node*)>& func);
    void update(float t) override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;

protected:
    CallFuncN() = default;
    std::function<void(Node*)> m_function;
};

}  // namespace engine
