// Touch, key and custom event delivery, notifications, and the view's pixel conversion.
#include "tests/kit/EngineTest.h"

using namespace engine;
using enginetest::EngineTest;

namespace {
// A full-screen node with a touch listener that records what it gets.
struct Recorder {
    // Borrowed from the test. Recorders that share one vector show the order of delivery across
    // nodes.
    std::vector<std::string>* log;
    std::string name;
    bool claim = true;
    // Not retained here, so it may be used just as long as something else keeps the listener
    // alive.
    EventListenerTouchOneByOne* listener = nullptr;

    // The handlers capture this, so a Recorder must stay at its address and outlive the touches
    // sent to it. A copy would leave the handlers pointing at the first object.
    Recorder(std::vector<std::string>* l, std::string n, Node* node, bool claimTouches, bool swallow)
        : log(l), name(std::move(n)), claim(claimTouches) {
        listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this](Touch*, Event*) {
            log->push_back(name + ":began");
            // The return value is the claim: true asks for the moves and the end of this touch,
            // false leaves the listener out of the rest of it.
            return claim;
        };
        listener->onTouchMoved = [this](Touch* t, Event*) {
            // %g drops trailing zeros, so a move from x 100 to 105 is recorded as "moved 5".
            log->push_back(name + StringUtils::format(":moved %g", t->getDelta().x));
        };
        listener->onTouchEnded = [this](Touch*, Event*) { log->push_back(name + ":ended"); };
        listener->onTouchCancelled = [this](Touch*, Event*) { log->push_back(name + ":cancelled"); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
};
}  // namespace

TEST_F(EngineTest, TouchPriorityFollowsDrawingOrder) {
    std::vector<std::string> got;
    Node* low = Node::create();
    Node* high = Node::create();
    Node* parent = Node::create();
    Node* behind = Node::create();  // z < 0: drawn before its parent
    Node* front = Node::create();   // drawn after its parent
    // The highest z is added first, and the recorders below are registered in yet another order,
    // so neither kind of insertion order can produce the expected list by accident.
    scene->addChild(high, 2);
    scene->addChild(low, 1);
    scene->addChild(parent, 0);
    parent->addChild(behind, -1);
    parent->addChild(front, 0);
    Recorder a(&got, "parent", parent, false, false);
    Recorder b(&got, "low", low, false, false);
    Recorder c(&got, "behind", behind, false, false);
    Recorder d(&got, "high", high, false, false);
    Recorder e(&got, "front", front, false, false);
    // Drawing goes behind, parent, front, low, high, and the touch visits them in reverse. As each
    // handler returns false, the touch travels through all five.
    down(10, 10);
    EXPECT_EQ(got,
              (std::vector<std::string>{"high:began", "low:began", "front:began", "parent:began", "behind:began"}));
    EXPECT_EQ(director->getEventDispatcher()->getActiveTouchCount(), 0u);  // nobody claimed it
}

TEST_F(EngineTest, AClaimingListenerGetsMovesAndEndAndSwallowingHidesTheTouch) {
    struct Case {
        bool swallow;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {true, {"top:began", "top:moved 5", "top:ended"}},
        {false, {"top:began", "bottom:began", "top:moved 5", "bottom:moved 5", "top:ended", "bottom:ended"}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty director, so listeners whose Recorder died with the
        // previous pass are gone. reset() also drops the view and the running scene, which is why
        // both are set up again here.
        director->reset();
        director->setView(View::create(750, 1334));
        Scene* s = Scene::create();
        director->runWithScene(s);
        Node* bottom = Node::create();
        Node* top = Node::create();
        s->addChild(bottom);
        // Both nodes have the same z, so the one added later is drawn on top and hears the touch
        // first.
        s->addChild(top);
        std::vector<std::string> got;
        Recorder r1(&got, "bottom", bottom, true, false);
        // Only the top listener's swallowing varies. The bottom one is willing to claim in both
        // cases, so its silence in the first case comes from the swallowed touch.
        Recorder r2(&got, "top", top, true, c.swallow);
        down(100, 100);
        move(105, 100);
        up(105, 100);
        EXPECT_EQ(got, c.expected) << "swallow " << c.swallow;
    }
}

TEST_F(EngineTest, ANonClaimingListenerGetsNoMoves) {
    std::vector<std::string> got;
    Node* n = Node::create();
    scene->addChild(n);
    // Swallowing is asked for but the touch is not claimed: the handler returns false, so the move
    // and the end leave no line.
    Recorder r(&got, "n", n, false, true);
    down(1, 1);
    move(2, 2);
    up(2, 2);
    EXPECT_EQ(got, (std::vector<std::string>{"n:began"}));
}

TEST_F(EngineTest, ListenersOfNodesOutsideTheRunningSceneGetNothing) {
    std::vector<std::string> got;
    Node* orphan = Node::create();
    // No parent holds this node, so the test keeps a reference of its own until the end.
    orphan->retain();
    Node* inScene = Node::create();
    scene->addChild(inScene);
    // This listener is registered first and would claim the touch, so its missing line can only
    // come from its node being outside the running scene.
    Recorder r1(&got, "orphan", orphan, true, false);
    Recorder r2(&got, "in", inScene, true, false);
    down(1, 1);
    // Leaves the scene mid-gesture: the rest of the touch is not delivered to it.
    inScene->retain();
    inScene->removeFromParent();
    // "in" had claimed this touch, so an "in:ended" line would mean that leaving the scene did not
    // cut the gesture short.
    up(1, 1);
    EXPECT_EQ(got, (std::vector<std::string>{"in:began"}));
    orphan->release();
    inScene->release();
}

TEST_F(EngineTest, ListenersAndNodesMayGoAwayDuringDispatch) {
    std::vector<std::string> got;
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(b);
    // Added after b with the same z, so a is on top and its listener runs first. That lets the
    // killer remove b before b's turn in the same dispatch.
    scene->addChild(a);
    Recorder rb(&got, "b", b, true, false);
    auto* killer = EventListenerTouchOneByOne::create();
    killer->onTouchBegan = [&](Touch*, Event*) {
        got.push_back("killer");
        b->removeFromParent();  // b dies now; its listener must not be called
        return true;
    };
    killer->onTouchEnded = [&](Touch*, Event*) {
        got.push_back("killer:ended");
        // The listener is removed while its own handler is running, and the next statement still
        // reads the captured a. The closure therefore has to stay alive until the handler returns.
        director->getEventDispatcher()->removeEventListener(killer);
        a->removeFromParent();
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(killer, a);
    frames(1);  // the scene holds the only references now
    down(1, 1);
    up(1, 1);
    // Nobody is left to hear this one: b's listener went with its node and the killer was removed
    // by hand, so the list does not grow and the listener count is 0.
    down(1, 1);
    EXPECT_EQ(got, (std::vector<std::string>{"killer", "killer:ended"}));
    EXPECT_EQ(director->getEventDispatcher()->getListenerCount(), 0u);
}

TEST_F(EngineTest, DisabledListenersAndFixedPriorities) {
    std::vector<std::string> got;
    Node* n = Node::create();
    scene->addChild(n);
    Recorder graph(&got, "graph", n, false, false);
    auto* first = EventListenerTouchOneByOne::create();
    first->onTouchBegan = [&](Touch*, Event*) {
        got.push_back("fixed-1");
        return false;
    };
    auto* last = EventListenerTouchOneByOne::create();
    last->onTouchBegan = [&](Touch*, Event*) {
        got.push_back("fixed+1");
        return false;
    };
    // Added in the opposite order to their priorities, so the number must decide. Negative
    // priorities run before the scene graph listeners and positive ones after them.
    director->getEventDispatcher()->addEventListenerWithFixedPriority(last, 1);
    director->getEventDispatcher()->addEventListenerWithFixedPriority(first, -1);
    down(1, 1);
    graph.listener->setEnabled(false);
    down(1, 1);
    // The first three entries come from the first touch, the last two from the second, when the
    // graph listener was disabled.
    EXPECT_EQ(got, (std::vector<std::string>{"fixed-1", "graph:began", "fixed+1", "fixed-1", "fixed+1"}));
}

namespace {
class KeyLayer : public Layer {
public:
    static KeyLayer* create() {
        auto* l = new KeyLayer();
        l->init();
        // Hands the reference from new to the pool, so the caller must add the layer to a parent
        // or retain it before the frame ends.
        l->autorelease();
        return l;
    }
    void onKeyReleased(KeyCode key, Event*) override { keys.push_back(key); }
    std::vector<KeyCode> keys;
};
}  // namespace

TEST_F(EngineTest, KeyboardEnabledLayersGetKeyReleases) {
    KeyLayer* layer = KeyLayer::create();
    scene->addChild(layer);
    layer->setKeyboardEnabled(true);
    director->getEventDispatcher()->dispatchKeyReleased(KeyCode::Back);
    layer->setKeyboardEnabled(false);
    // Sent while the keyboard is off, so Escape must be missing from the recorded keys although
    // Back before it and Enter after it arrive.
    director->getEventDispatcher()->dispatchKeyReleased(KeyCode::Escape);
    layer->setKeyboardEnabled(true);
    layer->setVisible(false);  // invisible layers still hear keys
    director->getEventDispatcher()->dispatchKeyReleased(KeyCode::Enter);
    EXPECT_EQ(layer->keys, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Enter}));
}

TEST_F(EngineTest, CustomEventsReachListenersByName) {
    int hits = 0;
    void* seen = nullptr;
    int payload = 3;
    director->getEventDispatcher()->addCustomEventListener("ping", [&](EventCustom* e) {
        ++hits;
        seen = e->getUserData();
    });
    director->getEventDispatcher()->dispatchCustomEvent("pong");
    // The payload travels as a bare pointer, so the check compares addresses. The "pong" before it
    // has another name and must not raise the count.
    director->getEventDispatcher()->dispatchCustomEvent("ping", &payload);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(seen, &payload);
}

TEST_F(EngineTest, NotificationsReachObserversAndSurviveChangesFromHandlers) {
    NotificationCenter* center = NotificationCenter::getInstance();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* filter = Node::create();
    Node* c = Node::create();
    std::vector<std::string> got;
    // This handler edits the observer list while that list is being notified, removing one entry
    // and adding another.
    center->addObserver(
        a,
        [&](Ref*) {
            got.push_back("a");
            center->removeAllObservers(b);  // b is later in the list: it must not be called
            // An observer added during a post does not hear that post: "new" is absent from the
            // first comparison and appears after the second "bg".
            center->addObserver(
                filter, [&](Ref*) { got.push_back("new"); }, "bg");
        },
        "bg");
    center->addObserver(
        b, [&](Ref*) { got.push_back("b"); }, "bg");
    // The last argument restricts the observer to one sender, so of the two "obj" posts below only
    // the one sent by a is recorded.
    center->addObserver(
        c, [&](Ref*) { got.push_back("only-a"); }, "obj", a);
    center->postNotification("bg");
    center->postNotification("obj", b);
    center->postNotification("obj", a);
    EXPECT_EQ(got, (std::vector<std::string>{"a", "only-a"}));
    // Returns how many observers were removed. a is also the sender c filters on, but c's observer
    // is not a's, so the count is 1 and c's is still there to be removed at the end.
    EXPECT_EQ(center->removeAllObservers(a), 1);
    // a and b are no longer observers, so the one added from inside a's handler is the last left
    // for "bg".
    center->postNotification("bg");
    EXPECT_EQ(got.back(), "new");
    EXPECT_EQ(center->removeAllObservers(filter), 1);
    EXPECT_EQ(center->removeAllObservers(c), 1);
}

TEST_F(EngineTest, ViewConvertsWindowPixelsToDesignPoints) {
    View* view = director->getView();
    // The frame is half the 750 by 1334 design size, so each pixel counts for two points. Window y
    // grows downwards and design y upwards, which puts pixel row 0 at 1334 and row 667 at 0.
    view->setFrameSize(375, 667);
    Vec2 topLeft = view->convertToDesign(Vec2(0, 0));
    Vec2 centre = view->convertToDesign(Vec2(187.5f, 333.5f));
    Vec2 bottomRight = view->convertToDesign(Vec2(375, 667));
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 1334, 1e-3);
    EXPECT_NEAR(centre.x, 375, 1e-3);
    EXPECT_NEAR(centre.y, 667, 1e-3);
    EXPECT_NEAR(bottomRight.y, 0, 1e-3);
    // Exact fit stretches each axis on its own.
    view->setFrameSize(1500, 1334);
    // The frame is now twice as wide as the design, so x is halved, 1500 to 750, while the height
    // matches one to one.
    EXPECT_NEAR(view->convertToDesign(Vec2(1500, 0)).x, 750, 1e-3);
    // Resizing the window changes the conversion but not the design size that scenes are laid out
    // in.
    EXPECT_FLOAT_EQ(director->getWinSize().width, 750);
}
