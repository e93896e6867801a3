#pragma once
// Steps every running action once per frame, per target.
//
// Ownership: owned by the director. It retains each action until the action is done or removed,
// and holds non-owning references to targets (a node removes its actions when it dies). While
// stepping it works on snapshots and keeps the current target and action alive, so callbacks may
// add or remove actions and nodes freely.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/scene/ActionRunner.h"

namespace engine {

class Action;
class Node;

class ActionManager final : public ActionRunner {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts `action` on `target`; `paused` holds it until the target is resumed.
    void addAction(Action* action, Node* target, bool paused) override;
    /// Stops and drops the action.
    void removeAction(Action* action);
    void removeActionOf(Action* action, const Node* target) override;
    void removeActionByTag(int tag, Node* target) override;
    void removeAllActionsByTag(int tag, Node* target) override;
    /// Stops and drops every action of the target.
    void removeAllActionsFromTarget(Node* target) override;
    /// Drops the target's actions without calling stop() (the target is being destroyed).
    void forgetTarget(Node* target) override;
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const override;
    int getNumberOfRunningActionsInTarget(const Node* target) const override;
    size_t getNumberOfTargets() const { return m_targets.size(); }
    /// True when some unpaused target has an action to step.
    bool hasRunningActions() const;

    void pauseTarget(Node* target) override;
    void resumeTarget(Node* target) override;
    bool isTargetPaused(const Node* target) const;

    /// Advances every action of every unpaused target by dt.
    void update(float dt);

private:
    struct Entry {
        std::vector<Action*> actions;  // retained
        bool paused = false;
    };
    void removeAt(Entry& entry, size_t index, bool callStop);
    void dropEmpty(Node* target);

    std::unordered_map<const Node*, Entry> m_targets;
    std::vector<Node*> m_order;  // targets in the order they first got an action
};

}  // namespace engine
