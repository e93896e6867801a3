// The scene graph: children order, transforms, cascading colour, lifecycle and cleanup.
#include <functional>
#include <vector>

#include "engine/scene/SceneHost.h"
#include "tests/kit/EngineTest.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::ProbeNode;

TEST_F(EngineTest, ChildrenAreKeptInZOrderThenInsertionOrder) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, -1);
    parent->addChild(c, 1, 7);
    parent->addChild(d);
    // b has z -1, and d was added without a z and gets 0. a and c share z 1 and keep the order
    // they were added in.
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, d, a, c}));
    EXPECT_EQ(parent->getChildByTag(7), c);
    EXPECT_EQ(d->getTag(), Node::INVALID_TAG);
    a->setLocalZOrder(1);  // re-set: goes last among equals
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, d, c, a}));
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    // c has lost its parent but can still be read, as no frame has run and the pool still holds
    // it.
    EXPECT_EQ(c->getParent(), nullptr);
}

TEST_F(EngineTest, AddChildRefusesNullSecondParentAndCycles) {
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    a->addChild(nullptr);
    scene->addChild(b);
    // b is already a child of a, so this would close a loop; adding a to itself below is the
    // shortest such loop.
    b->addChild(a);
    a->addChild(a);
    EXPECT_EQ(b->getParent(), a);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // One line for each refused call: the null, the second parent, the loop through b and the node
    // added to itself.
    EXPECT_EQ(logLines.size(), 4u);
}

TEST_F(EngineTest, TransformsPlaceTheAnchorAtThePosition) {
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    scene->addChild(parent);
    Node* child = Node::create();
    child->setContentSize(Size(40, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    parent->addChild(child);

    // The anchor of a 40 by 20 node at (0.5, 0.5) is its point (20, 10). Placing that at (10, 10)
    // puts the lower left corner at (-10, 0).
    Rect inParent = child->getBoundingBox();
    EXPECT_FLOAT_EQ(inParent.origin.x, -10);
    EXPECT_FLOAT_EQ(inParent.origin.y, 0);
    EXPECT_FLOAT_EQ(inParent.size.width, 40);
    // The parent doubles and then shifts: x is 100 + 2 * -10 = 80, y is 200 + 2 * 0 = 200, and the
    // size becomes 80 by 40.
    Rect world = child->getBoundingBoxInWorld();
    EXPECT_FLOAT_EQ(world.origin.x, 80);
    EXPECT_FLOAT_EQ(world.origin.y, 200);
    EXPECT_FLOAT_EQ(world.size.width, 80);
    EXPECT_FLOAT_EQ(world.size.height, 40);
    // The world position is that of the anchor, not of the corner: 100 + 2 * 10 = 120 and 200 + 2
    // * 10 = 220.
    Vec2 p = child->getWorldPosition();
    EXPECT_FLOAT_EQ(p.x, 120);
    EXPECT_FLOAT_EQ(p.y, 220);
    // Node space starts at the child's lower left corner, so the anchor's world point comes back
    // as (20, 10) and not as (0, 0).
    Vec2 local = child->convertToNodeSpace(Vec2(120, 220));
    EXPECT_NEAR(local.x, 20, 1e-4);
    EXPECT_NEAR(local.y, 10, 1e-4);
}

TEST_F(EngineTest, RotationIsClockwiseInDegrees) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 10));
    // With the anchor in the corner the node turns about its own origin, so the far end at (100,
    // 0) swings down to (0, -100).
    n->setAnchorPoint(Vec2(0, 0));
    n->setRotation(90);
    scene->addChild(n);
    Vec2 tip = n->convertToWorldSpace(Vec2(100, 0));
    EXPECT_NEAR(tip.x, 0, 1e-4);
    EXPECT_NEAR(tip.y, -100, 1e-4);
}

TEST_F(EngineTest, LayersAreFullScreenAndPlacedByTheirCorner) {
    Layer* layer = Layer::create();
    layer->setPosition(750, 0);
    scene->addChild(layer);
    EXPECT_FLOAT_EQ(layer->getContentSize().width, 750);
    Rect box = layer->getBoundingBoxInWorld();
    // The corner itself lands on x 750. Placed by its centre, a 750 wide layer would start at 375.
    EXPECT_FLOAT_EQ(box.origin.x, 750);
    EXPECT_FLOAT_EQ(box.origin.y, 0);
    EXPECT_FLOAT_EQ(layer->getWorldPosition().x, 750);
}

TEST_F(EngineTest, OpacityColourAndVisibilityCascade) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    parent->setOpacity(128);
    child->setOpacity(128);
    parent->setColor(Color3B(255, 0, 255));
    child->setColor(Color3B(255, 255, 0));
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is about 64. Colours do the same per
    // channel, so only red, at 255 in both, survives.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 0));
    EXPECT_TRUE(child->isVisibleInTree());
    parent->setVisible(false);
    // Hiding the parent leaves the child's own flag alone; only the query that walks up the tree
    // sees the change.
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(child->isVisibleInTree());
}

TEST_F(EngineTest, EnterAndExitFollowTheRunningScene) {
    ProbeNode* parent = ProbeNode::create();
    ProbeNode* child = ProbeNode::create();
    parent->addChild(child);
    // Having a parent is not enough to run: the parent is still outside the scene. Adding it
    // enters the whole branch.
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(child->enters, 1);
    // Keeps the parent, and through it the child, alive so that the child's counters can be read
    // after removal.
    parent->retain();
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->exits, 1);
    parent->release();
}

TEST_F(EngineTest, RemovingANodeStopsItsAndItsChildrensActionsAndTimers) {
    Node* parent = Node::create();
    ProbeNode* child = ProbeNode::create();
    parent->addChild(child);
    scene->addChild(parent);
    int ticks = 0;
    // An interval of 0 means once per frame, so three frames give three ticks.
    child->schedule([&](float) { ++ticks; }, 0.f, "tick");
    child->scheduleUpdate();
    child->runAction(RepeatForever::create(MoveBy::create(1, Vec2(10, 0))));
    parent->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    frames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(child->updates, 3);
    // The pool let go of both nodes during the frames above, so without these references the
    // removal would free them while the test still reads them.
    child->retain();
    parent->retain();
    parent->removeFromParent();
    EXPECT_EQ(child->getNumberOfRunningActions(), 0);
    EXPECT_EQ(parent->getNumberOfRunningActions(), 0);
    EXPECT_FALSE(child->isScheduled("tick"));
    // Remembered after removal: a leftover action on the child would move it during the next five
    // frames.
    Vec2 where = child->getPosition();
    frames(5);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(child->updates, 3);
    EXPECT_EQ(child->getPosition(), where);
    child->release();
    parent->release();
}

TEST_F(EngineTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    Node* n = Node::create();
    // The node has no parent yet, and the ten frames below would otherwise destroy it along with
    // the pool's reference.
    n->retain();
    n->runAction(MoveTo::create(0.5f, Vec2(100, 0)));
    frames(10);
    // The action is accepted but held back, so ten frames outside the scene have not moved the
    // node.
    EXPECT_FLOAT_EQ(n->getPositionX(), 0);
    scene->addChild(n);
    advance(0.5f);
    EXPECT_FLOAT_EQ(n->getPositionX(), 100);
    n->release();
}

TEST_F(EngineTest, ANodeThatDiesWithActionsAndTimersLeavesNothingBehind) {
    bool dead = false;
    ProbeNode* n = ProbeNode::create(&dead);
    n->runAction(RepeatForever::create(MoveBy::create(1, Vec2(1, 0))));
    n->schedule([](float) {}, 0.1f, "t");
    frames(1);  // the pool drops the only reference
    // The node could only die if neither its action nor its timer holds a reference to it.
    EXPECT_TRUE(dead);
    EXPECT_EQ(director->getActionManager()->getNumberOfTargets(), 0u);
    // Ten frames at 60 per second outlast the 0.1 second interval, so a timer left behind would
    // come due here.
    frames(10);
}

TEST_F(EngineTest, UserObjectIsRetainedUntilReplaced) {
    bool dead = false;
    Node* holder = Node::create();
    scene->addChild(holder);
    holder->setUserObject(ProbeNode::create(&dead));
    frames(1);
    EXPECT_FALSE(dead);
    // The frame left the holder with the only reference, so replacing the object destroys it right
    // away.
    holder->setUserObject(nullptr);
    EXPECT_TRUE(dead);
}

// Nodes reach the running engine only through the host the director installs. With none, what
// needs the engine is refused with a log line and leaves nothing behind once a host is back.
TEST_F(EngineTest, WithoutAHostANodeRefusesWhatNeedsTheEngine) {
    SceneHost* host = SceneHost::get();
    ASSERT_NE(host, nullptr) << "the director installs itself as the scene graph's host";
    // Puts the host back however the test ends, so a failure partway cannot leave later tests
    // without an engine.
    struct Restore {
        SceneHost* host;
        ~Restore() { SceneHost::install(host); }
    } restore{host};

    // Both are made while the host is still installed, so only the calls in the table meet its
    // absence. A layer created without a host has no width, as the last row checks.
    ProbeNode* node = ProbeNode::create();
    scene->addChild(node);
    Layer* layer = Layer::create();
    bool fired = false;
    SceneHost::install(nullptr);
    struct Case {
        const char* name;
        std::function<bool()> refused;  // true when the call came back empty-handed
        // Null when no log line is expected; the loop then skips that check.
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"schedule",
         [&] {
             node->schedule([&](float) { fired = true; }, "tick");
             return !node->isScheduled("tick");
         },
         "NODE: schedule with no engine running"},
        {"scheduleUpdate",
         [&] {
             node->scheduleUpdate();
             // scheduleUpdate gives nothing back to test, so this row relies on its log line and
             // on the update count read once the host returns.
             return true;
         },
         "NODE: scheduleUpdate with no engine running"},
        {"runAction", [&] { return node->runAction(DelayTime::create(1.f)) == nullptr; },
         "NODE: runAction with no engine running"},
        {"getNumberOfRunningActions", [&] { return node->getNumberOfRunningActions() == 0; },
         "NODE: getNumberOfRunningActions with no engine running"},
        {"getScheduler", [&] { return node->getScheduler() == nullptr; }, "NODE: getScheduler with no engine running"},
        {"getEventDispatcher", [&] { return node->getEventDispatcher() == nullptr; },
         "NODE: getEventDispatcher with no engine running"},
        {"setKeyboardEnabled",
         [&] {
             layer->setKeyboardEnabled(true);
             return true;
         },
         "LAYER: setKeyboardEnabled with no engine running"},
        {"a layer made without a host", [&] { return Layer::create()->getContentSize().width == 0.f; }, nullptr},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message, as all rows share the same two checks.
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.refused());
        if (c.logged) {
            EXPECT_TRUE(logged(c.logged));
        }
    }

    SceneHost::install(host);
    // Shows that the refused calls were dropped and not kept for later: a remembered timer or
    // update would run in these frames.
    frames(3);
    EXPECT_FALSE(fired);
    EXPECT_EQ(node->updates, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    node->scheduleUpdate();  // with the host back the node is served again
    frames(2);
    EXPECT_EQ(node->updates, 2);
}
