/*
 * Keeps a list of actions per node and advances them by the frame time. A map from node to entry
 * holds the actions and a paused flag, while a separate vector fixes the order in which nodes are
 * stepped; the two gain and lose a node together. An action gets one retain on entry and one
 * release on removal. Stopping or stepping an action can call back into the manager, so entries
 * are looked up again after such calls instead of keeping iterators or references.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ACTION: addAction needs an action and a target");
        return;
    }
    if (action->getTarget()) {
        // One action object runs on one node at a time; clone() it to run it on another.
        log("ACTION: the action is already running on a %s", action->getTarget()->typeName());
        return;
    }
    auto it = m_targets.find(target);
    // The paused argument counts only when the node gets a new entry; a node that already has
    // actions keeps its present flag, so adding with paused false does not wake it.
    if (it == m_targets.end()) {
        it = m_targets.emplace(target, Entry()).first;
        it->second.paused = paused;
        m_order.push_back(target);
    }
    std::vector<Action*>& actions = it->second.actions;
    action->retain();
    actions.push_back(action);
    // Starting comes last, when the action is already listed and retained, so code run from here
    // can find or remove it.
    action->startWithTarget(target);
}

// Unlinks before stopping, so code run by stop() no longer finds the action and cannot remove it
// twice. The release comes last because it may destroy the action.
void ActionManager::removeAt(Entry& entry, size_t index, bool callStop) {
    Action* action = entry.actions[index];
    entry.actions.erase(entry.actions.begin() + static_cast<long>(index));
    if (callStop && action->getTarget()) action->stop();
    action->release();
}

void ActionManager::dropEmpty(Node* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end() || !it->second.actions.empty()) return;
    m_targets.erase(it);
    m_order.erase(std::remove(m_order.begin(), m_order.end(), target), m_order.end());
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // Copied out first: removeAt may destroy the action, and dropEmpty still needs the node as its
    // key.
    Node* target = action->getOriginalTarget();
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    std::vector<Action*>& actions = it->second.actions;
    auto pos = std::find(actions.begin(), actions.end(), action);
    if (pos == actions.end()) return;
    removeAt(it->second, static_cast<size_t>(pos - actions.begin()), true);
    dropEmpty(target);
}

void ActionManager::removeActionOf(Action* action, const Node* target) {
    if (action && action->getOriginalTarget() == target) removeAction(action);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    std::vector<Action*>& actions = it->second.actions;
    for (size_t i = 0; i < actions.size(); ++i) {
        if (actions[i]->getTag() == tag) {
            removeAt(it->second, i, true);
            break;
        }
    }
    dropEmpty(target);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    // Searches from the start after each removal, since stop() may have changed the list.
    for (;;) {
        Action* action = getActionByTag(tag, target);
        if (!action) return;
        removeAction(action);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    // Unlink first: stop() may run code that adds or removes actions.
    std::vector<Action*> actions;
    // The retains move to the local list with the pointers. An action that stop() adds to this
    // node goes into a new entry and survives the call.
    actions.swap(it->second.actions);
    m_targets.erase(it);
    m_order.erase(std::remove(m_order.begin(), m_order.end(), target), m_order.end());
    for (Action* action : actions) {
        if (action->getTarget()) action->stop();
        action->release();
    }
}

void ActionManager::forgetTarget(Node* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    std::vector<Action*> actions;
    actions.swap(it->second.actions);
    m_targets.erase(it);
    m_order.erase(std::remove(m_order.begin(), m_order.end(), target), m_order.end());
    for (Action* action : actions) {
        // Clearing the target also lets an action retained elsewhere pass addAction's check later.
        action->setTarget(nullptr);
        action->release();
    }
}

void ActionManager::removeAllActions() {
    // A copy, because each removal edits m_order.
    std::vector<Node*> targets = m_order;
    for (Node* target : targets) removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return nullptr;
    for (Action* action : it->second.actions) {
        if (action->getTag() == tag) return action;
    }
    return nullptr;
}

int ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = m_targets.find(target);
    return it == m_targets.end() ? 0 : static_cast<int>(it->second.actions.size());
}

bool ActionManager::hasRunningActions() const {
    for (const auto& [target, entry] : m_targets) {
        // An entry can be empty for a moment in update(), between removing its last action and
        // dropEmpty.
        if (!entry.paused && !entry.actions.empty()) return true;
    }
    return false;
}

void ActionManager::pauseTarget(Node* target) {
    auto it = m_targets.find(target);
    // Without an entry the pause leaves no trace.
    if (it != m_targets.end()) it->second.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto it = m_targets.find(target);
    if (it != m_targets.end()) it->second.paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    auto it = m_targets.find(target);
    return it != m_targets.end() && it->second.paused;
}

void ActionManager::update(float dt) {
    // Snapshots, with targets and actions retained: steps may add or remove actions and nodes.
    std::vector<Node*> targets = m_order;
    for (Node* target : targets) target->retain();
    for (Node* target : targets) {
        auto it = m_targets.find(target);
        if (it == m_targets.end() || it->second.paused) continue;
        // Copied when the node's turn comes: if A's step adds an action to B, later in the
        // snapshot, it is stepped this frame; one added to A waits for the next.
        std::vector<Action*> actions = it->second.actions;
        for (Action* action : actions) action->retain();
        for (Action* action : actions) {
            it = m_targets.find(target);
            if (it == m_targets.end() || it->second.paused) break;
            auto& live = it->second.actions;
            // An earlier step may have removed this action; the snapshot keeps it alive, but it
            // must not run.
            if (std::find(live.begin(), live.end(), action) == live.end()) continue;
            action->step(dt);
            if (!action->isDone()) continue;
            it = m_targets.find(target);
            if (it == m_targets.end()) break;
            auto& after = it->second.actions;
            auto pos = std::find(after.begin(), after.end(), action);
            if (pos != after.end()) removeAt(it->second, static_cast<size_t>(pos - after.begin()), true);
        }
        for (Action* action : actions) action->release();
        dropEmpty(target);
    }
    for (Node* target : targets) target->release();
}

}  // namespace engine
