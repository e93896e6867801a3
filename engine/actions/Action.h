#pragma once
// Base of everything a node can run over time.
//
// Ownership: Node::runAction hands the action to the director's action manager, which retains it
// until it is done or stopped. Containers (Sequence, Spawn, Repeat...) retain their inner
// actions. getTarget() is a non-owning reference, valid while the action runs.

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    /// A fresh copy, autoreleased.
    virtual Action* clone() const = 0;
    /// The action that undoes this one, autoreleased.
    virtual Action* reverse() const = 0;

    virtual bool isDone() const;
    /// Binds to `target` and resets the action's own state.
    virtual void startWithTarget(Node* target);
    /// Called once when the action ends or is stopped; clears the target.
    virtual void stop();
    /// Advances by `dt` seconds (called once per frame by the action manager).
    virtual void step(float dt);
    /// Applies progress `t` (0..1).
    virtual void update(float t);

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    void setTarget(Node* target) { m_target = target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;

    Node* m_target = nullptr;          // not owned
    Node* m_originalTarget = nullptr;  // not owned
    int m_tag = INVALID_TAG;
};

/// An action with a fixed duration.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    FiniteTimeAction() = default;
    float m_duration = 0.f;
};

/// Slack when comparing accumulated frame times with durations, so that sums of 1/60 s land on
/// whole durations instead of one frame late.
constexpr float kTimeEpsilon = 1e-4f;

}  // namespace engine
