// Per-frame updates and timed callbacks, and the director's loop controls.
#include "tests/kit/EngineTest.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::kFrame;
using enginetest::ProbeNode;

TEST_F(EngineTest, IntervalCallbacksFireAtMostOncePerFrameWithTheAccumulatedTime) {
    Node* n = Node::create();
    scene->addChild(n);
    // frameTime is what the loop is given for each frame, and expectedDt is the time the last call
    // should receive.
    struct Case {
        float interval;
        float frameTime;
        int frames;
        int expectedCalls;
        float expectedDt;
    };
    const Case cases[] = {
        {0.1f, kFrame, 60, 10, 0.1f},     // a tenth of a second clock at 60 fps
        {0.01f, kFrame, 30, 30, kFrame},  // shorter than a frame: once per frame
        {0.1f, 0.5f, 3, 3, 0.5f},         // a long frame: once, with all of it
        {0.f, kFrame, 5, 5, kFrame},      // every frame
    };
    for (const Case& c : cases) {
        int calls = 0;
        float lastDt = 0;
        // In the first row 60 frames of 1/60 second make one second, which holds ten intervals of
        // 0.1. In the third, a frame of 0.5 spans five intervals yet gives a single call with the
        // whole 0.5, not five calls.
        n->schedule(
            [&](float dt) {
                ++calls;
                lastDt = dt;
            },
            c.interval, "clock");
        // Drives the loop directly because each row sets its own frame length.
        for (int i = 0; i < c.frames; ++i) director->mainLoop(c.frameTime);
        // Frees the key for the next row, which schedules under the same name.
        n->unschedule("clock");
        EXPECT_EQ(calls, c.expectedCalls) << "interval " << c.interval << " frame " << c.frameTime;
        EXPECT_NEAR(lastDt, c.expectedDt, 1e-4) << "interval " << c.interval;
    }
}

TEST_F(EngineTest, OneShotAndRepeatCounts) {
    Node* n = Node::create();
    scene->addChild(n);
    int once = 0, thrice = 0;
    float onceDt = 0;
    n->scheduleOnce(
        [&](float dt) {
            ++once;
            onceDt = dt;
        },
        0.5f, "once");
    // The count is of repeats after the first call, so 2 means three calls. With a delay of 0.3
    // and an interval of 0.1 they fall at 0.3, 0.4 and 0.5 seconds.
    n->schedule([&](float) { ++thrice; }, 0.1f, 2, 0.3f, "thrice");
    EXPECT_TRUE(n->isScheduled("once"));
    // Stops between the second and third of those calls and just before the one-shot at 0.5.
    advance(0.45f);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(thrice, 2);  // at 0.3 and 0.4
    advance(2.f);
    EXPECT_EQ(once, 1);
    EXPECT_NEAR(onceDt, 0.5f, 1e-3);
    EXPECT_EQ(thrice, 3);
    // Timers that have used up their calls remove themselves, so their keys are no longer
    // scheduled.
    EXPECT_FALSE(n->isScheduled("once"));
    EXPECT_FALSE(n->isScheduled("thrice"));
}

TEST_F(EngineTest, CallbacksMayScheduleAndUnscheduleFromInside) {
    Node* n = Node::create();
    scene->addChild(n);
    std::vector<std::string> events;
    n->schedule(
        [&](float) {
            events.push_back("a");
            // The callback cancels itself and then goes on using its captures, so its closure must
            // survive until the call returns.
            n->unschedule("a");
            n->unschedule("b");  // b comes later in this frame: it must not run
            n->scheduleOnce([&](float) { events.push_back("c"); }, 0.f, "c");
        },
        0.f, "a");
    n->schedule([&](float) { events.push_back("b"); }, 0.f, "b");
    // Three frames are more than a and c need, so a second run of either, or any run of b, would
    // show in the list.
    frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "c"}));
    // A one-shot that reschedules itself under its own key fires again.
    int again = 0;
    // A std::function, because the lambda has to refer to itself. It is captured by reference, so
    // self must outlive the frames below.
    std::function<void(float)> self = [&](float) {
        // The key is reused while its own call is still finishing, and that finish must not wipe
        // the new entry. Calls 1 and 2 reschedule, call 3 does not, and the two spare frames would
        // expose a fourth.
        if (++again < 3) n->scheduleOnce(self, 0.f, "self");
    };
    n->scheduleOnce(self, 0.f, "self");
    frames(5);
    EXPECT_EQ(again, 3);
}

TEST_F(EngineTest, ACallbackThatRemovesItsOwnNodeIsSafe) {
    bool dead = false;
    ProbeNode* n = ProbeNode::create(&dead);
    scene->addChild(n);
    int calls = 0;
    n->schedule(
        [&, n](float) {
            ++calls;
            // Removal takes the timer along with the node, so the two remaining frames make no
            // further call.
            n->removeFromParent();
        },
        0.f, "bye");
    frames(3);
    EXPECT_TRUE(dead);
    EXPECT_EQ(calls, 1);
}

TEST_F(EngineTest, PauseAndResumeHoldTimersUpdatesAndActions) {
    ProbeNode* n = ProbeNode::create();
    scene->addChild(n);
    n->scheduleUpdate();
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, 0.f, "t");
    // 60 points in one second is one point per frame: 10 after ten frames, still 10 after the
    // pause, 20 at the end.
    n->runAction(MoveBy::create(1.f, Vec2(60, 0)));
    frames(10);
    n->pause();
    frames(10);
    EXPECT_EQ(n->updates, 10);
    EXPECT_EQ(ticks, 10);
    EXPECT_NEAR(n->getPositionX(), 10, 1e-3);
    n->resume();
    frames(10);
    EXPECT_EQ(n->updates, 20);
    EXPECT_NEAR(n->getPositionX(), 20, 1e-3);
    // The paused frames are not made up afterwards: the total is 20 frames of time, not 30.
    EXPECT_NEAR(n->updateTime, 20 * kFrame, 1e-4);
}

TEST_F(EngineTest, UpdatesRunByPriorityBeforeTimersAndActions) {
    std::vector<std::string> order;
    Node* late = Node::create();
    Node* early = Node::create();
    scene->addChild(late);
    scene->addChild(early);
    // The later priority is registered first, so order of registration cannot explain the result.
    // Lower numbers run first: -5 before 5.
    director->getScheduler()->scheduleUpdate([&](float) { order.push_back("late"); }, late, 5, false);
    director->getScheduler()->scheduleUpdate([&](float) { order.push_back("early"); }, early, -5, false);
    late->schedule([&](float) { order.push_back("timer"); }, 0.f, "t");
    late->runAction(CallFunc::create([&] { order.push_back("action"); }));
    frames(1);
    // All four happen within one frame, so this is the order of stages inside a frame: updates,
    // then timers, then actions.
    EXPECT_EQ(order, (std::vector<std::string>{"early", "late", "timer", "action"}));
}

TEST_F(EngineTest, StoppedAnimationSkipsFramesAndEndStopsForGood) {
    ProbeNode* n = ProbeNode::create();
    scene->addChild(n);
    n->scheduleUpdate();
    director->stopAnimation();
    EXPECT_FALSE(director->isAnimating());
    frames(5);
    EXPECT_EQ(n->updates, 0);
    director->startAnimation();
    frames(5);
    // Five and not ten: frames skipped while stopped are not caught up on.
    EXPECT_EQ(n->updates, 5);
    director->end();
    EXPECT_TRUE(director->isEnded());
    // After end() this has no effect, unlike after stopAnimation().
    director->startAnimation();
    frames(5);
    EXPECT_EQ(n->updates, 5);
    // Only frames that really ran are counted, so neither the five while stopped nor the five
    // after end() appear.
    EXPECT_EQ(director->getTotalFrames(), 5u);
}

TEST_F(EngineTest, ResetGivesAFreshApplication) {
    bool dead = false;
    ProbeNode* n = ProbeNode::create(&dead);
    scene->addChild(n);
    n->scheduleUpdate();
    // The node gets an update, an action and a listener, so reset() has something of each kind to
    // clear.
    n->runAction(RepeatForever::create(RotateBy::create(1, 10)));
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne::create(), n);
    // Lets the pool drop its reference and makes the frame count nonzero, so that the zero after
    // the reset means something.
    frames(2);
    director->reset();
    EXPECT_TRUE(dead);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getEventDispatcher()->getListenerCount(), 0u);
    EXPECT_EQ(director->getActionManager()->getNumberOfTargets(), 0u);
    EXPECT_EQ(director->getTotalFrames(), 0u);
    // The view goes too, so code that carries on after a reset has to set a new one first.
    EXPECT_EQ(director->getView(), nullptr);
}
