/*
 * Keeps a tree of retained, z-sorted nodes and turns it into transforms, tints and draw calls.
 * Setters and child operations report a changed picture to the SceneHost; world values are found
 * by climbing m_parent, while visit() carries the same values down the tree for drawing. Actions,
 * timers and listeners live behind the SceneHost with the node registered as their target, so the
 * destructor has to withdraw them. m_running ties the parts together: addChild enters a child at
 * once under a running parent, onEnter resumes the node's actions and callbacks, and onExit pauses
 * them.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/ActionRunner.h"
#include "engine/scene/SceneHost.h"

namespace engine {

// Asks SceneHost directly instead of through hostFor(), so setters used before an engine exists
// stay silent rather than logging on each call.
void Node::markChanged() {
    if (SceneHost* host = SceneHost::get()) host->markSceneChanged();
}

namespace {
// Multiplies two 0..255 fractions and rounds to nearest; the 127 is half the divisor. 128 and 127
// give (16256 + 127) / 255 = 64, where plain truncation would give 63. 255 leaves the other value
// unchanged. The operands are promoted to int, so the product cannot overflow.
uint8_t modulate(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

Color3B modulate(const Color3B& a, const Color3B& b) {
    return Color3B(modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b));
}

// The running engine, for what a node cannot do alone; without one (no director made yet) the
// call is logged and does nothing.
SceneHost* hostFor(const char* what) {
    SceneHost* host = SceneHost::get();
    if (!host) log("NODE: %s with no engine running", what);
    return host;
}

ActionRunner* actionRunnerFor(const char* what) {
    SceneHost* host = hostFor(what);
    return host ? host->getActionRunner() : nullptr;
}
}  // namespace

Node::Node() = default;

// Until autorelease() the new node has no other holder, which is why a failed init() is answered
// with a plain delete.
Node* Node::create() {
    Node* node = new Node();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool Node::init() { return true; }

Node::~Node() {
    // A child retained elsewhere outlives this node, so its back pointer is cleared before the
    // release. No onExit or cleanup is called on the children here; those that die withdraw their
    // own registrations in their own destructors.
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
    // Without a host nothing was ever scheduled, run or registered for this node.
    if (SceneHost* host = SceneHost::get()) {
        // The services refer to this node by address, and the update callback captures `this`, so
        // these registrations must go before the memory does. Listeners are removed here and not
        // in cleanup(), so a node removed with cleanup but still retained keeps them.
        host->getActionRunner()->forgetTarget(this);
        host->unscheduleAllForTarget(this);
        host->removeListenersForTarget(this);
    }
    if (m_userObject) m_userObject->release();
}

// --- transform ---------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    // An unchanged value returns early, so code that sets the same position each frame does not
    // cause a redraw. The other setters follow the same pattern.
    if (position == m_position) return;
    m_position = position;
    markChanged();
}

void Node::getPosition(float* x, float* y) const {
    if (x) *x = m_position.x;
    if (y) *y = m_position.y;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == m_anchorPoint) return;
    m_anchorPoint = anchor;
    markChanged();
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == m_ignoreAnchor) return;
    m_ignoreAnchor = ignore;
    markChanged();
}

void Node::setContentSize(const Size& size) {
    if (size.width == m_contentSize.width && size.height == m_contentSize.height) return;
    m_contentSize = size;
    markChanged();
}

void Node::setScale(float scale) {
    if (scale == m_scaleX && scale == m_scaleY) return;
    m_scaleX = scale;
    m_scaleY = scale;
    markChanged();
}

// Goes through the two virtual setters, so a subclass that overrides setScaleX or setScaleY also
// sees this call.
void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    if (scaleX == m_scaleX) return;
    m_scaleX = scaleX;
    markChanged();
}

void Node::setScaleY(float scaleY) {
    if (scaleY == m_scaleY) return;
    m_scaleY = scaleY;
    markChanged();
}

void Node::setRotation(float degrees) {
    if (degrees == m_rotation) return;
    m_rotation = degrees;
    markChanged();
}

// The rightmost factor acts first: the anchor moves to the origin, then come scale, rotation and
// the move to the position. With size 100x50, anchor (0.5, 0.5), scale 2 and position (200, 100),
// the corner (0, 0) goes to (-50, -25), then (-100, -50), then (100, 50). Changing the order would
// make the node turn and scale about another point.
AffineTransform Node::getNodeToParentTransform() const {
    Vec2 anchor = getAnchorPointInPoints();
    // Ignoring the anchor adds it back to the origin, so an unscaled, unrotated node has its
    // bottom-left corner at the position. Scale and rotation still pivot on the anchor point.
    Vec2 origin = m_ignoreAnchor ? m_position + anchor : m_position;
    AffineTransform t = AffineTransform::translation(origin.x, origin.y);
    if (m_rotation != 0.f) t = t * AffineTransform::rotationClockwise(m_rotation);
    if (m_scaleX != 1.f || m_scaleY != 1.f) t = t * AffineTransform::scaling(m_scaleX, m_scaleY);
    if (anchor.x != 0.f || anchor.y != 0.f) t = t * AffineTransform::translation(-anchor.x, -anchor.y);
    return t;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left because its transform applies after those below it.
    // The matrix is rebuilt on each call, so converting many points is cheaper with one stored
    // transform.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

Rect Node::getBoundingBoxInWorld() const {
    return getNodeToWorldTransform().apply(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

// The position is already in the parent's space, so the parent's transform is the one to use; this
// node's own scale, rotation and anchor do not enter.
Vec2 Node::getWorldPosition() const { return m_parent ? m_parent->convertToWorldSpace(m_position) : m_position; }

// --- appearance --------------------------------------------------------------------------------

void Node::setVisible(bool visible) {
    if (visible == m_visible) return;
    m_visible = visible;
    markChanged();
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->m_parent) {
        if (!n->m_visible) return false;
    }
    return true;
}

void Node::setOpacity(uint8_t opacity) {
    if (opacity == m_opacity) return;
    m_opacity = opacity;
    markChanged();
}

uint8_t Node::getDisplayedOpacity() const {
    uint8_t value = m_opacity;
    // Multiplies upwards through the ancestors: an opacity of 128 under a parent of 128 shows as
    // 64.
    for (const Node* p = m_parent; p; p = p->m_parent) value = modulate(value, p->m_opacity);
    return value;
}

void Node::setColor(const Color3B& color) {
    if (color == m_color) return;
    m_color = color;
    markChanged();
}

Color3B Node::getDisplayedColor() const {
    Color3B value = m_color;
    for (const Node* p = m_parent; p; p = p->m_parent) value = modulate(value, p->m_color);
    return value;
}

void Node::setUserObject(Ref* object) { setRetained(m_userObject, object); }

// --- children ----------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // The null checks here only guard the reads of z-order and tag; a null child is passed on so
    // that the overload with a tag logs and refuses it. The other overloads end there too, so its
    // checks cover them.
    addChild(child, child ? child->m_localZOrder : 0, child ? child->m_tag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->m_tag : INVALID_TAG); }

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->m_name = name;
    addChild(child, localZOrder, child ? child->m_tag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        log("NODE: addChild of a null child to %s", typeName());
        return;
    }
    if (child == this) {
        log("NODE: a %s cannot be its own child", typeName());
        return;
    }
    if (child->m_parent) {
        log("NODE: addChild of a %s that already has a parent", child->typeName());
        return;
    }
    // The child has no parent at this point, so it can be an ancestor only as the root of the tree
    // this node is in. Linking it would turn the parent walks above into endless loops.
    for (const Node* p = m_parent; p; p = p->m_parent) {
        if (p == child) {
            log("NODE: addChild would make a cycle (%s)", child->typeName());
            return;
        }
    }
    // The child is retained, linked and sorted in before onEnter runs, so its onEnter can already
    // use its parent and siblings. Under a parent that is not running, the child is entered later
    // by the parent's own onEnter.
    child->retain();
    child->m_localZOrder = localZOrder;
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(child);
    markChanged();
    if (m_running) child->onEnter();
}

void Node::insertChild(Node* child) {
    // upper_bound finds the first sibling with a greater z, so equals keep insertion order: adding
    // z 0 to [-1, 0, 0, 2] places it at index 3, before the 2. The search relies on the list being
    // sorted, so a linked child's z must change through reorderChild.
    auto pos = std::upper_bound(m_children.begin(), m_children.end(), child->m_localZOrder,
                                [](int z, const Node* n) { return z < n->m_localZOrder; });
    m_children.insert(pos, child);
}

// The index must be valid. The child leaves the list first, so its callbacks no longer find it
// among the siblings, but it keeps its parent pointer through onExit and cleanup. The release
// comes last because it may destroy the child.
void Node::detachChild(size_t index, bool cleanup) {
    Node* child = m_children[index];
    m_children.erase(m_children.begin() + static_cast<long>(index));
    markChanged();
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    child->m_parent = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    detachChild(static_cast<size_t>(it - m_children.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (!child) {
        // A missing tag is logged, whereas removeChild ignores a null or foreign child silently.
        log("NODE: removeChildByTag(%d): no such child", tag);
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children;
    // Swapping the list out first lets onExit or cleanup add or remove children of this node
    // without disturbing the loop. Children added meanwhile go into the now empty m_children and
    // stay.
    children.swap(m_children);
    if (!children.empty()) markChanged();
    for (Node* child : children) {
        if (child->m_running) child->onExit();
        if (cleanup) child->cleanup();
        child->m_parent = nullptr;
        child->release();
    }
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    // Goes through the parent's virtual removeChild, so a parent class that tracks its children,
    // as Menu does, can react.
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeFromParentKeepAlive() {
    // The extra retain, balanced later by the autorelease, means that the parent's release is not
    // the last one, so the caller can go on using the node after this returns.
    retain();
    autorelease();
    removeFromParent();
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : m_children) {
        if (child->m_name == name) return child;
    }
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const { return m_children; }

void Node::setLocalZOrder(int z) {
    if (m_parent) {
        // A node with a parent must be moved within the sorted list as well; without one, the
        // number is just stored for a later addChild.
        m_parent->reorderChild(this, z);
        return;
    }
    m_localZOrder = z;
}

void Node::reorderChild(Node* child, int localZOrder) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    // The child is erased before its z changes, so the list stays sorted for the search in
    // insertChild. The parent's reference carries over, so no retain or release is needed. Setting
    // the same z again still moves the child behind its equals.
    m_children.erase(it);
    child->m_localZOrder = localZOrder;
    insertChild(child);
    markChanged();
}

// --- lifecycle ---------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are walked, so a child added during the walk is entered at once by
    // addChild.
    m_running = true;
    resume();
    // A child's onEnter may add or remove siblings: walk a retained snapshot.
    std::vector<Node*> children = m_children;
    for (Node* c : children) c->retain();
    for (Node* c : children) {
        // Skips siblings that an earlier onEnter removed or already started, and stops entering
        // children if one of them made this node leave the scene.
        if (c->m_parent == this && !c->m_running && m_running) c->onEnter();
    }
    for (Node* c : children) c->release();
}

// The reverse of onEnter: this node pauses first, and m_running drops only after the children have
// left, so they still see a running parent in their onExit.
void Node::onExit() {
    pause();
    std::vector<Node*> children = m_children;
    for (Node* c : children) c->retain();
    for (Node* c : children) {
        if (c->m_running) c->onExit();
    }
    for (Node* c : children) c->release();
    m_running = false;
}

// Calls SceneHost directly, so that tearing down without an engine logs nothing; the children are
// visited either way. The retained snapshot keeps the walk valid if an override of cleanup()
// changes the child list.
void Node::cleanup() {
    if (SceneHost* host = SceneHost::get()) {
        host->getActionRunner()->removeAllActionsFromTarget(this);
        host->unscheduleAllForTarget(this);
    }
    std::vector<Node*> children = m_children;
    for (Node* c : children) c->retain();
    for (Node* c : children) c->cleanup();
    for (Node* c : children) c->release();
}

// --- actions -----------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        log("NODE: runAction with a null action on %s", typeName());
        return nullptr;
    }
    ActionRunner* runner = actionRunnerFor("runAction");
    if (!runner) return nullptr;
    // The last argument is true while the node is outside a running scene; onEnter later calls
    // resume() for this target. Null is returned when there is no engine, as well as for a null
    // action.
    runner->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() {
    if (ActionRunner* runner = actionRunnerFor("stopAllActions")) runner->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (ActionRunner* runner = actionRunnerFor("stopAction")) runner->removeActionOf(action, this);
}

void Node::stopActionByTag(int tag) {
    if (ActionRunner* runner = actionRunnerFor("stopActionByTag")) runner->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    if (ActionRunner* runner = actionRunnerFor("stopAllActionsByTag")) runner->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    ActionRunner* runner = actionRunnerFor("getActionByTag");
    return runner ? runner->getActionByTag(tag, this) : nullptr;
}

int Node::getNumberOfRunningActions() const {
    ActionRunner* runner = actionRunnerFor("getNumberOfRunningActions");
    return runner ? runner->getNumberOfRunningActionsInTarget(this) : 0;
}

// --- scheduling --------------------------------------------------------------------------------

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    SceneHost* host = hostFor("scheduleUpdate");
    if (!host) return;
    // The lambda holds a bare `this` and calls the virtual update(), so overrides are reached. The
    // node must be unscheduled before it dies, which the destructor does.
    host->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !m_running);
}

void Node::unscheduleUpdate() {
    if (SceneHost* host = hostFor("unscheduleUpdate")) host->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(const Callback& callback, float interval, const std::string& key) {
    schedule(callback, interval, SceneHost::REPEAT_FOREVER, 0.f, key);
}

void Node::schedule(const Callback& callback, const std::string& key) { schedule(callback, 0.f, key); }

void Node::schedule(const Callback& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    if (!callback) {
        log("NODE: schedule '%s' with an empty callback", key.c_str());
        return;
    }
    SceneHost* host = hostFor("schedule");
    if (!host) return;
    host->schedule(callback, this, interval, repeat, delay, !m_running, key);
}

void Node::scheduleOnce(const Callback& callback, float delay, const std::string& key) {
    // A repeat count of 0 means one call in total; the interval then has no effect.
    schedule(callback, 0.f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    if (SceneHost* host = hostFor("unschedule")) host->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    SceneHost* host = hostFor("isScheduled");
    return host && host->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    if (SceneHost* host = hostFor("unscheduleAllCallbacks")) host->unscheduleAllForTarget(this);
}

// Timers and actions are held by two services, so both have to be told. onEnter calls resume()
// without a condition, so a pause made by hand does not last through entering a scene.
void Node::pause() {
    SceneHost* host = hostFor("pause");
    if (!host) return;
    host->pauseTarget(this);
    host->getActionRunner()->pauseTarget(this);
}

void Node::resume() {
    SceneHost* host = hostFor("resume");
    if (!host) return;
    host->resumeTarget(this);
    host->getActionRunner()->resumeTarget(this);
}

Scheduler* Node::getScheduler() const {
    SceneHost* host = hostFor("getScheduler");
    return host ? host->getScheduler() : nullptr;
}

ActionManager* Node::getActionManager() const {
    SceneHost* host = hostFor("getActionManager");
    return host ? host->getActionManager() : nullptr;
}

ActionRunner* Node::actionRunner() const { return actionRunnerFor("actionRunner"); }

EventDispatcher* Node::getEventDispatcher() const {
    SceneHost* host = hostFor("getEventDispatcher");
    return host ? host->getEventDispatcher() : nullptr;
}

// --- drawing -----------------------------------------------------------------------------------

void Node::visit(DrawList& list, const VisitState& parent) {
    // An invisible node ends the descent here, so its children are not drawn whatever their own
    // flag says.
    if (!m_visible) return;
    VisitState state;
    state.transform = parent.transform * getNodeToParentTransform();
    state.opacity = modulate(m_opacity, parent.opacity);
    state.color = modulate(m_color, parent.color);
    size_t i = 0;
    // Relies on m_children being sorted by z: the first loop stops at the first child with z >= 0,
    // and i carries that place over to the loop after draw(). With z values [-2, -1, 0, 3], two
    // children are drawn behind this node and two in front.
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i) m_children[i]->visit(list, state);
    draw(list, state.transform, state.opacity, state.color);
    for (; i < m_children.size(); ++i) m_children[i]->visit(list, state);
}

// Empty because a plain node has no geometry of its own; visit() still calls it between the two
// groups of children, where a subclass adds its picture.
void Node::draw(DrawList&, const AffineTransform&, uint8_t, const Color3B&) {}

}  // namespace engine
