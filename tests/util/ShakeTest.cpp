// The shake action: jitter within its strength around the start, back exactly at the end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/scene/Node.h"
#include "util/Shake.h"

namespace {

// Steps an action by hand, the way the action manager does once per frame.
void runFor(engine::Action* action, engine::Node* target, float seconds, float minX, float maxX, float minY, float maxY,
            float& seenMinX, float& seenMaxX) {
    action->startWithTarget(target);
    // One second makes 60 steps, but a 0.3 s action is done after about 18, and isDone ends the
    // loop then.
    const int frames = static_cast<int>(std::lround(seconds * 60.f));
    seenMinX = 1e9f;
    seenMaxX = -1e9f;
    for (int i = 0; i < frames && !action->isDone(); ++i) {
        action->step(1.f / 60.f);
        const engine::Vec2 p = target->getPosition();
        EXPECT_GE(p.x, minX);
        EXPECT_LE(p.x, maxX);
        EXPECT_GE(p.y, minY);
        EXPECT_LE(p.y, maxY);
        seenMinX = std::min(seenMinX, p.x);
        seenMaxX = std::max(seenMaxX, p.x);
    }
    action->stop();
}

TEST(Shake, StaysWithinStrengthAndEndsWhereItStarted) {
    // A fixed seed for the drand48 family gives that generator the same draws on each run.
    srand48(7);
    engine::Node* node = engine::Node::create();
    // The test's own reference keeps the node alive across both runs; the releases at the end pair
    // with the retains.
    node->retain();
    node->setPosition(100.f, 200.f);
    Shake* shake = Shake::create(0.3f, 4.f);
    ASSERT_NE(shake, nullptr);
    shake->retain();
    float lo = 0.f, hi = 0.f;
    // The bounds are the start plus and minus the strength: 100 ± 4 and 200 ± 4.
    runFor(shake, node, 1.f, 96.f, 104.f, 196.f, 204.f, lo, hi);
    EXPECT_LT(lo, 100.f);  // it did move both ways
    EXPECT_GT(hi, 100.f);
    EXPECT_EQ(node->getPosition(), engine::Vec2(100.f, 200.f));

    Shake* back = shake->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->strengthX(), -4.f);
    EXPECT_EQ(back->strengthY(), -4.f);
    EXPECT_FLOAT_EQ(back->getDuration(), 0.3f);
    back->retain();
    // A negative strength spans the same interval, so the reversed action is held to the same
    // bounds.
    runFor(back, node, 1.f, 96.f, 104.f, 196.f, 204.f, lo, hi);
    EXPECT_EQ(node->getPosition(), engine::Vec2(100.f, 200.f));

    // Unequal strengths, so that a clone mixing up x and y would fail.
    Shake* copy = Shake::create(0.5f, 2.f, 6.f)->clone();
    EXPECT_EQ(copy->strengthX(), 2.f);
    EXPECT_EQ(copy->strengthY(), 6.f);
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);

    back->release();
    shake->release();
    node->release();
}

TEST(Shake, RangeRandIsUniformInTheHalfOpenRange) {
    srand48(1);
    float lo = 1e9f, hi = -1e9f;
    // Each end zone checked below is 0.1 wide in a range of 8, or 1 in 80, so about 250 of the
    // 20000 draws should land in it.
    for (int i = 0; i < 20000; ++i) {
        const float v = fgRangeRand(-3.f, 5.f);
        ASSERT_GE(v, -3.f);
        ASSERT_LT(v, 5.f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, -2.9f);
    EXPECT_GT(hi, 4.9f);
}

}  // namespace
