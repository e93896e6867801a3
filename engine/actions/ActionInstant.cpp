/*
 * Actions that finish in a single step: step() marks the action done and calls update(1), where
 * the subclass shows, hides or removes its target or calls a stored function. Each create() hands
 * back an autoreleased object, so a caller that wants to keep it must retain it. Show and Hide
 * reverse into each other, while the others reverse into a copy of themselves.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
template <typename T>
T* finish(T* action) {
    action->autorelease();
    return action;
}
}  // namespace

// Clears the done flag, so an object that has already finished can be started again.
void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

// Ignores the time step. The flag is set before update() because the effect may free this action,
// and no member may be touched after that.
void ActionInstant::step(float) {
    m_done = true;
    update(1.f);
}

Show* Show::create() { return finish(new Show()); }
void Show::update(float) {
    if (m_target) m_target->setVisible(true);
}
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return finish(new Hide()); }
void Hide::update(float) {
    if (m_target) m_target->setVisible(false);
}
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
    RemoveSelf* action = new RemoveSelf();
    action->m_cleanup = cleanup;
    return finish(action);
}
void RemoveSelf::update(float) {
    if (m_target) m_target->removeFromParentAndCleanup(m_cleanup);
}
RemoveSelf* RemoveSelf::clone() const { return create(m_cleanup); }
RemoveSelf* RemoveSelf::reverse() const { return create(m_cleanup); }

CallFunc* CallFunc::create(const std::function<void()>& func) {
    if (!func) {
        log("ACTION: CallFunc with an empty function");
        return nullptr;
    }
    CallFunc* action = new CallFunc();
    action->m_function = func;
    return finish(action);
}
void CallFunc::update(float) {
    // Copy: the call may stop and free this action.
    std::function<void()> f = m_function;
    if (f) f();
}
CallFunc* CallFunc::clone() const { return create(m_function); }
CallFunc* CallFunc::reverse() const { return create(m_function); }

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) {
    if (!func) {
        log("ACTION: CallFuncN with an empty function");
        return nullptr;
    }
    CallFuncN* action = new CallFuncN();
    action->m_function = func;
    return finish(action);
}
// Function and target are both copied to locals first, so the call uses nothing that lives in this
// object.
void CallFuncN::update(float) {
    std::function<void(Node*)> f = m_function;
    Node* target = m_target;
    if (f) f(target);
}
CallFuncN* CallFuncN::clone() const { return create(m_function); }
CallFuncN* CallFuncN::reverse() const { return create(m_function); }

}  // namespace engine
