#pragma once
// The scene-graph node: transform, colour, children, actions and scheduled callbacks.
//
// Ownership: a node owns its children (it retains them on addChild and releases them when they
// are removed or it dies). getParent() is a non-owning back reference. The user object is
// retained; user data (void*) is not touched. Actions run by a node are owned by the director's
// action manager; scheduled callbacks by its scheduler. Removing a node with cleanup (the
// default) stops its and its children's actions and callbacks; a node's destructor does so too.
//
// Drawing order: children with z < 0 (in z-order, then insertion order), the node itself, then the
// other children. The same order decides touch priority (the node drawn last is asked first).
//
// Every setter of something a frame shows (transform, visibility, opacity, colour, children and
// their order) tells the director that the picture changed, when the value really changes; a
// subclass that draws a property of its own does the same through markChanged().

#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {

class Action;
class DrawList;
class Scheduler;
class ActionManager;
class ActionRunner;
class EventDispatcher;

/// Values handed down while visiting: the parent's world transform and displayed colour.
struct VisitState {
    AffineTransform transform;
    uint8_t opacity = 255;
    Color3B color = Color3B::WHITE;
};

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    /// An empty node, autoreleased. Null if init() fails.
    static Node* create();
    virtual bool init();
    ~Node() override;

    /// Type name written by the scene dump ("Node", "Sprite", ...).
    virtual const char* typeName() const { return "Node"; }

    // --- transform -------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    void getPosition(float* x, float* y) const;
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }

    /// Normalised anchor (0,0 bottom-left .. 1,1 top-right); the point that sits at the position.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    /// When true, the position places the bottom-left corner whatever the anchor (layers, scenes).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    /// The x scale (equal to y for uniform scales).
    float getScale() const { return m_scaleX; }
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    /// Rotation in degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }

    /// Transform from this node's space to its parent's.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    /// Transform from this node's space to the world (the scene root).
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// Content rectangle in the parent's space (axis-aligned bounds).
    Rect getBoundingBox() const;
    /// Content rectangle in world space (axis-aligned bounds).
    Rect getBoundingBoxInWorld() const;
    /// World position of the point the position places: the anchor point, or the bottom-left
    /// corner for nodes that ignore the anchor for positioning.
    Vec2 getWorldPosition() const;

    // --- appearance ------------------------------------------------------------------------
    virtual void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    /// Visible itself and through every ancestor.
    bool isVisibleInTree() const;

    /// Opacity 0..255; cascades to children (displayed = own * parent's displayed / 255).
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return m_opacity; }
    uint8_t getDisplayedOpacity() const;
    /// Colour tint; cascades to children like opacity.
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_color; }
    Color3B getDisplayedColor() const;

    // --- identity --------------------------------------------------------------------------
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    /// Retained until replaced or the node dies.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return m_userObject; }

    // --- children --------------------------------------------------------------------------
    /// Adds with the child's own z-order and tag. A null child, a child that already has a parent
    /// or the node itself is refused with a log line.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    /// Removes a child (cleanup: stops its actions and callbacks).
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    /// Removes this node from its parent (with cleanup) but keeps it alive until the frame ends,
    /// so it may be called from inside the node's own action, timer or touch callback.
    void removeFromParentKeepAlive();
    virtual void removeFromParentAndCleanup(bool cleanup);
    /// First child with the tag, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    /// Children in drawing order: z-order, then insertion order.
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZOrder; }
    /// Alias of setLocalZOrder.
    void setZOrder(int z) { setLocalZOrder(z); }
    /// Moves the child to the new z-order (last among equals).
    void reorderChild(Node* child, int localZOrder);

    // --- lifecycle -------------------------------------------------------------------------
    /// Called when the node enters a running scene (children after the node). Overrides must
    /// call the base.
    virtual void onEnter();
    /// Called when the node leaves a running scene. Overrides must call the base.
    virtual void onExit();
    bool isRunning() const { return m_running; }
    /// Stops actions and callbacks of this node and all its children.
    virtual void cleanup();

    // --- actions ---------------------------------------------------------------------------
    /// Runs `action` on this node (the action manager retains it). Returns the action; null
    /// (with a log line) for a null action.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    /// Actions of this node still running (paused ones included).
    int getNumberOfRunningActions() const;

    // --- scheduling ------------------------------------------------------------------------
    /// Calls update(dt) every frame.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    /// Per-frame hook of scheduleUpdate().
    virtual void update(float dt);

    using Callback = std::function<void(float)>;
    /// Every `interval` seconds (0: every frame), receiving the time since the last call.
    void schedule(const Callback& callback, float interval, const std::string& key);
    /// Every frame.
    void schedule(const Callback& callback, const std::string& key);
    /// `repeat` + 1 calls in total (REPEAT_FOREVER for no end), the first after `delay`.
    void schedule(const Callback& callback, float interval, unsigned int repeat, float delay, const std::string& key);
    /// Once, after `delay` seconds.
    void scheduleOnce(const Callback& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    /// Stops every callback and the per-frame update of this node.
    void unscheduleAllCallbacks();

    /// Pauses / resumes this node's actions and scheduled callbacks (not its children's).
    virtual void pause();
    virtual void resume();

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    /// Who runs this node's actions (the director's action manager, seen from the scene graph).
    ActionRunner* actionRunner() const;
    EventDispatcher* getEventDispatcher() const;

    // --- drawing ---------------------------------------------------------------------------
    /// Draws this subtree into `list` (children with z < 0, this node, the rest).
    virtual void visit(DrawList& list, const VisitState& parent);
    /// Appends this node's own geometry. `world` is its node-to-world transform.
    virtual void draw(DrawList& list, const AffineTransform& world, uint8_t opacity, const Color3B& color);

protected:
    Node();

    /// The picture may differ from the last one drawn (raises the director's changed flag).
    // Out of line: the scene graph tells the director without its header.
    static void markChanged();

    /// Inserts into m_children after every child with a z-order <= the child's.
    void insertChild(Node* child);
    /// Unlinks m_children[index]: onExit, cleanup if asked, release.
    void detachChild(size_t index, bool cleanup);

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_rotation = 0.f;
    bool m_ignoreAnchor = false;
    bool m_visible = true;
    uint8_t m_opacity = 255;
    Color3B m_color = Color3B::WHITE;
    int m_tag = INVALID_TAG;
    int m_localZOrder = 0;
    std::string m_name;
    void* m_userData = nullptr;
    Ref* m_userObject = nullptr;

    Node* m_parent = nullptr;       // not owned
    std::vector<Node*> m_children;  // retained, kept in drawing order
    bool m_running = false;
};

}  // namespace engine
