#pragma once
// What a node asks of whoever runs its actions (the director's ActionManager implements it), so
// the scene graph needs nothing of the actions folder: a node only hands actions over and asks
// after them by pointer.

namespace engine {

class Action;
class Node;

class ActionRunner {
public:
    /// Starts `action` on `target`; `paused` holds it until the target is resumed.
    virtual void addAction(Action* action, Node* target, bool paused) = 0;
    /// Stops and drops `action` if it runs on `target`.
    virtual void removeActionOf(Action* action, const Node* target) = 0;
    virtual void removeActionByTag(int tag, Node* target) = 0;
    virtual void removeAllActionsByTag(int tag, Node* target) = 0;
    /// Stops and drops every action of the target.
    virtual void removeAllActionsFromTarget(Node* target) = 0;
    /// Drops the target's actions without calling stop() (the target is being destroyed).
    virtual void forgetTarget(Node* target) = 0;
    virtual Action* getActionByTag(int tag, const Node* target) const = 0;
    virtual int getNumberOfRunningActionsInTarget(const Node* target) const = 0;
    virtual void pauseTarget(Node* target) = 0;
    virtual void resumeTarget(Node* target) = 0;

protected:
    ActionRunner() = default;
    ~ActionRunner() = default;
};

}  // namespace engine
