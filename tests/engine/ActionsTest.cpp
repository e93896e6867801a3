// Actions: timing of sequences at 60 fps, overshooting frames, containers, and actions that
// change the tree from their callbacks.
#include "tests/kit/EngineTest.h"

#include <cmath>

using namespace engine;
using enginetest::EngineTest;
using enginetest::kFrame;

namespace {
// A countdown card: wait, flip, tick, flip back, wait, flip, tick.
Sequence* countdown(std::function<void()> tick) {
    // The ticks fall at 0.8 + 0.2 = 1.0 s and, after another 0.2 + 0.8 + 0.2, at 2.2 s. The card
    // is left at x scale 0.1, because no flip back follows the second tick.
    return Sequence::create(DelayTime::create(0.8f), ScaleTo::create(0.2f, 0.1f, 1.f), CallFunc::create(tick),
                            ScaleTo::create(0.2f, 1.f, 1.f), DelayTime::create(0.8f), ScaleTo::create(0.2f, 0.1f, 1.f),
                            CallFunc::create(tick), nullptr);
}

// An interval action of the kind game code writes: jitters, and puts the target back on stop.
class Jitter : public ActionInterval {
public:
    // The new action is autoreleased, so the caller owns no reference and must hand it to a node
    // or container, or retain it, to keep it.
    static Jitter* create(float d) {
        auto* a = new Jitter();
        a->initWithDuration(d);
        a->autorelease();
        return a;
    }
    // The copy carries just the duration. The start position is left out because startWithTarget
    // sets it again for the new run. Reversing gives the same action, as the offset has no
    // direction in time.
    Jitter* clone() const override { return create(m_duration); }
    Jitter* reverse() const override { return create(m_duration); }
    void startWithTarget(Node* t) override {
        ActionInterval::startWithTarget(t);
        m_start = t->getPosition();
    }
    // The offset is added to the saved start, not to the current position, so it does not grow
    // from frame to frame.
    void update(float) override { m_target->setPosition(m_start + Vec2(3, -3)); }
    void stop() override {
        // Done before the base class stop, so that nothing here depends on m_target still being
        // set after that call.
        m_target->setPosition(m_start);
        ActionInterval::stop();
    }
    // Position of the target when the action started. It has no meaning before startWithTarget,
    // and moves made by others during the run are lost when update or stop writes it back.
    Vec2 m_start;
};
}  // namespace

TEST_F(EngineTest, SequenceCallbacksFireOnTimeAtSixtyFrames) {
    Node* card = Node::create();
    scene->addChild(card);
    std::vector<unsigned int> tickFrames;
    // The callback holds a reference to tickFrames, so the vector must outlive the running action.
    card->runAction(countdown([&] { tickFrames.push_back(director->getTotalFrames()); }));
    advance(3.f);
    ASSERT_EQ(tickFrames.size(), 2u);
    // Callbacks run on frame boundaries, so a tick may be up to one frame off; the extra 1e-4
    // allows for float rounding.
    EXPECT_NEAR(tickFrames[0] * kFrame, 1.0f, kFrame + 1e-4f);
    EXPECT_NEAR(tickFrames[1] * kFrame, 2.2f, kFrame + 1e-4f);
    EXPECT_FLOAT_EQ(card->getScaleX(), 0.1f);
    EXPECT_EQ(card->getNumberOfRunningActions(), 0);
}

TEST_F(EngineTest, AnOvershootingFrameFinishesEveryPassedActionInOrder) {
    Node* n = Node::create();
    scene->addChild(n);
    std::vector<std::string> order;
    n->runAction(
        Sequence::create(MoveTo::create(0.3f, Vec2(50, 0)),
                         CallFunc::create([&] { order.push_back(StringUtils::format("a x=%g", n->getPositionX())); }),
                         Show::create(), ScaleTo::create(0.4f, 2.f),
                         CallFunc::create([&] { order.push_back(StringUtils::format("b s=%g", n->getScale())); }),
                         MoveTo::create(5.f, Vec2(0, 0))));
    // The first five actions take 0.3 + 0.4 = 0.7 s, which leaves 0.3 s of this frame for the last
    // move.
    director->mainLoop(1.0f);  // one long frame passes the first five
    // The texts record the node's state at the moment of each callback. "a x=50" shows that the
    // move had been set to its end value before the callback ran, although no frame landed there.
    EXPECT_EQ(order, (std::vector<std::string>{"a x=50", "b s=2"}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    director->mainLoop(10.f);
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

TEST_F(EngineTest, IntervalActionsReachTheirExactEndValues) {
    Node* n = Node::create();
    scene->addChild(n);
    n->setOpacity(0);
    n->runAction(Spawn::create(MoveTo::create(0.5f, Vec2(33, 44)), ScaleTo::create(0.25f, 0.5f, 3.f),
                               FadeTo::create(0.7f, 200), RotateTo::create(0.3f, 270.f), nullptr));
    // At 0.35 s the scale (0.25 s) and the rotation (0.3 s) are over, while the move and the fade
    // still run.
    advance(0.35f);
    EXPECT_FLOAT_EQ(n->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(n->getRotation(), -90.f);  // the shorter way
    // A Spawn counts as one running action, whatever the number of its children.
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    // Brings the total to 0.7 s, the length of the longest child, which ends the whole Spawn.
    advance(0.35f);
    EXPECT_EQ(n->getPosition(), Vec2(33, 44));
    EXPECT_EQ(n->getOpacity(), 200);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);

    // The second move is the reverse of +10, so the two cancel out and the node must return to
    // (33, 44) exactly.
    n->runAction(Sequence::create(MoveBy::create(0.2f, Vec2(10, 0)), MoveBy::create(0.2f, Vec2(10, 0))->reverse(),
                                  FadeOut::create(0.1f), nullptr));
    advance(0.5f);
    EXPECT_EQ(n->getPosition(), Vec2(33, 44));
    EXPECT_EQ(n->getOpacity(), 0);
}

TEST_F(EngineTest, RepeatAndRepeatForeverCount) {
    Node* n = Node::create();
    scene->addChild(n);
    int a = 0, b = 0;
    n->runAction(Repeat::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++a; })), 3));
    n->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++b; }))));
    // Three repeats of 0.25 s are over after 0.75 s, while the endless one completes 3 / 0.5 = 6
    // cycles. Its sixth ends right on the last frame, so lost time would show as 5.
    advance(3.f);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 6);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    // One huge frame runs the remaining repeats in order, not more.
    int c = 0;
    // A repeated instant action takes no time, so the frame length can't limit it; the count of 4
    // must.
    n->runAction(Repeat::create(CallFunc::create([&] { ++c; }), 4));
    director->mainLoop(100.f);
    EXPECT_EQ(c, 4);
}

// A cycle that ends inside a frame hands what is left of the frame to the next cycle, so the
// count follows the time played, not the number of frames (a period that does not divide the frame).
TEST_F(EngineTest, RepeatForeverCarriesTheOvershootIntoTheNextCycle) {
    // First case: 13 * 0.25 = 3.25 s, and 3.25 / 0.3 = 10.8, so 10 cycles. If each cycle began
    // afresh on a frame, it would take two frames and the count would be 6.
    const struct {
        float frame;
        float period;
        int frames;
        int cycles;  // whole periods in frames * frame
    } cases[] = {{0.25f, 0.3f, 13, 10}, {0.25f, 0.4f, 13, 8}, {0.1f, 0.35f, 25, 7}};
    for (const auto& c : cases) {
        Node* n = Node::create();
        scene->addChild(n);
        int cycles = 0;
        n->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(c.period), CallFunc::create([&cycles] { ++cycles; }), nullptr)));
        for (int i = 0; i < c.frames; ++i) director->mainLoop(c.frame);
        EXPECT_EQ(cycles, c.cycles) << c.period << " s cycles in " << c.frames << " frames of " << c.frame << " s";
        // Ends the endless action before cycles, which its callback refers to, goes out of scope.
        n->removeFromParent();
    }
}

TEST_F(EngineTest, ACallbackThatRemovesItsTargetEndsTheSequenceSafely) {
    bool dead = false;
    enginetest::ProbeNode* n = enginetest::ProbeNode::create(&dead);
    scene->addChild(n);
    int after = 0;
    // The node is removed from inside its own sequence, while that sequence is being stepped. The
    // callback after it must not run.
    n->runAction(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([](Node* t) { t->removeFromParent(); }),
                                  CallFunc::create([&] { ++after; }), nullptr));
    Node* other = Node::create();
    scene->addChild(other);
    // The same rule for the built-in removal action, with the same counter, so one check covers
    // both nodes.
    other->runAction(
        Sequence::create(DelayTime::create(0.2f), RemoveSelf::create(), CallFunc::create([&] { ++after; })));
    advance(1.f);
    // Shows that the node was really destroyed: once the action has ended, nothing may still hold
    // a reference to it.
    EXPECT_TRUE(dead);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(EngineTest, CallbacksMayStartAndStopActionsOfOtherNodes) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    b->runAction(RepeatForever::create(MoveBy::create(1, Vec2(100, 0))));
    // At 0.5 s the callback changes the action list of another node while actions are being
    // stepped. The new move ends at about 1.0 s, well before the check at 1.5 s. If the endless
    // move were still active, it would push b away from (-5, -5).
    a->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] {
                                      b->stopAllActions();
                                      b->runAction(MoveTo::create(0.5f, Vec2(-5, -5)));
                                  })));
    advance(1.5f);
    EXPECT_EQ(b->getPosition(), Vec2(-5, -5));
}

TEST_F(EngineTest, StoppingARunningActionCallsItsStop) {
    Node* n = Node::create();
    n->setPosition(10, 10);
    scene->addChild(n);
    // runAction returns the action it was given, so the tag can be set after the start and the
    // pointer compared later.
    Action* jitter = n->runAction(Jitter::create(1.f));
    jitter->setTag(5);
    frames(2);
    // (10 + 3, 10 - 3) after two frames; an offset that added up would give (16, 4).
    EXPECT_EQ(n->getPosition(), Vec2(13, 7));
    EXPECT_EQ(n->getActionByTag(5), jitter);
    // Stopping from outside must go through Jitter's own stop, or the node would stay at the
    // shifted position.
    n->stopActionByTag(5);
    EXPECT_EQ(n->getPosition(), Vec2(10, 10));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
    // Inside a sequence, and ending on its own.
    n->runAction(Sequence::create(Jitter::create(0.2f), DelayTime::create(0.1f)));
    // 0.25 s lies after the jitter's end at 0.2 s but inside the delay, so the sequence must stop
    // a finished child when it moves on, not when the whole sequence ends.
    advance(0.25f);
    EXPECT_EQ(n->getPosition(), Vec2(10, 10));
}

TEST_F(EngineTest, ProgressFromToDrivesATimer) {
    std::string png = writePng("bar.png", 100, 20);
    ProgressTimer* timer = ProgressTimer::create(Sprite::create(png));
    // Asserted, since the lines below use the pointer.
    ASSERT_NE(timer, nullptr);
    scene->addChild(timer);
    timer->runAction(Sequence::create(DelayTime::create(0.5f), ProgressFromTo::create(1.f, 0.f, 60.f)));
    advance(1.f);
    // Half a second into the one-second progress gives 30. One frame at 60 fps is worth 1 percent,
    // so the tolerance allows for about one frame.
    EXPECT_NEAR(timer->getPercentage(), 30.f, 1.5f);
    advance(1.f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 60.f);
}

TEST_F(EngineTest, ContainersRefuseNullActions) {
    // The null stands between two actions and has the action type, unlike the plain nullptr that
    // ends the argument list in other calls. The whole sequence is refused, not cut short.
    EXPECT_EQ(Sequence::create(DelayTime::create(1), static_cast<FiniteTimeAction*>(nullptr), DelayTime::create(1)),
              nullptr);
    EXPECT_EQ(Spawn::createWithVector({}), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(CallFunc::create(nullptr), nullptr);
    EXPECT_EQ(Node::create()->runAction(nullptr), nullptr);
    // One log line for each of the five refused calls above.
    EXPECT_EQ(logLines.size(), 5u);
    // One action object on two nodes at once is refused; a clone is fine.
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    Action* move = a->runAction(MoveBy::create(1, Vec2(10, 0)));
    // The move is still running on a, so this call adds nothing to b and logs the sixth line. The
    // clone has its own state and target, and b ends at 10 rather than 20.
    b->runAction(move);
    b->runAction(move->clone());
    EXPECT_EQ(logLines.size(), 6u);
    EXPECT_EQ(a->getNumberOfRunningActions(), 1);
    EXPECT_EQ(b->getNumberOfRunningActions(), 1);
    advance(1);
    EXPECT_EQ(a->getPosition(), Vec2(10, 0));
    EXPECT_EQ(b->getPosition(), Vec2(10, 0));
}
