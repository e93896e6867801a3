// Value types, formatting, the log sink and the autorelease pool.
#include "tests/kit/EngineTest.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::ProbeNode;

TEST(StringFormat, FormatsAnyLength) {
    EXPECT_EQ(StringUtils::format("%d-%s", 7, "x"), "7-x");
    std::string longText(5000, 'a');
    // 5000 letters plus the two brackets make 5002, so a result cut to a fixed buffer would show
    // up here as a shorter size.
    EXPECT_EQ(StringUtils::format("[%s]", longText.c_str()).size(), 5002u);
    EXPECT_EQ(StringUtils::format("%s", ""), "");
}

TEST(Geometry, RectQueries) {
    Rect r(10, 20, 100, 50);
    EXPECT_FLOAT_EQ(r.getMidX(), 60);
    EXPECT_FLOAT_EQ(r.getMaxY(), 70);
    EXPECT_TRUE(r.containsPoint(Vec2(10, 20)));
    // The far edges count as inside: 10 + 100 = 110 and 20 + 50 = 70. The next check, at x 111, is
    // one point past.
    EXPECT_TRUE(r.containsPoint(Vec2(110, 70)));
    EXPECT_FALSE(r.containsPoint(Vec2(111, 70)));
    // The first rect covers x 10 to 110 and y 20 to 70, so the two share a 10 by 10 corner. The
    // next one starts at x 200, clear of it.
    EXPECT_TRUE(r.intersectsRect(Rect(100, 60, 50, 50)));
    EXPECT_FALSE(r.intersectsRect(Rect(200, 60, 50, 50)));
    EXPECT_FLOAT_EQ(Vec2(3, 4).length(), 5);
    EXPECT_FLOAT_EQ(Vec2(1, 1).distance(Vec2(4, 5)), 5);
}

TEST(Geometry, TransformInverseRoundTrips) {
    AffineTransform t = AffineTransform::translation(30, -5) * AffineTransform::rotationClockwise(37) *
                        AffineTransform::scaling(2, 0.5f);
    Vec2 p(12, 34);
    Vec2 back = t.inverse().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
    // Clockwise with y up: the +x axis turns to -y.
    Vec2 r = AffineTransform::rotationClockwise(90).apply(Vec2(1, 0));
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, -1, 1e-6);
    // A zero x scale flattens the axis and cannot be undone; inverse() answers with the identity.
    EXPECT_TRUE(AffineTransform::scaling(0, 1).inverse().isIdentity());
}

TEST(Log, SinkCapturesLines) {
    std::vector<std::string> lines;
    LogSink old = setLogSink([&](const std::string& line) { lines.push_back(line); });
    log("hello %d", 5);
    // Put the old sink back before the checks: ASSERT_EQ leaves the test on failure, and the
    // lambda refers to a vector on this stack.
    setLogSink(old);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "hello 5");
}

TEST_F(EngineTest, AutoreleasedObjectsDieAfterTheFrameUnlessRetained) {
    bool looseDead = false, keptDead = false, childDead = false;
    ProbeNode::create(&looseDead);
    ProbeNode* kept = ProbeNode::create(&keptDead);
    kept->retain();
    scene->addChild(ProbeNode::create(&childDead));
    frames(1);
    EXPECT_TRUE(looseDead);
    EXPECT_FALSE(keptDead);
    EXPECT_FALSE(childDead);
    // The pool's reference went with the frame, so the one from retain() is left, and release()
    // destroys the node at once.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_TRUE(keptDead);
    // The child's flag lives on this stack: let it die before the test body ends.
    scene->removeAllChildren();
    EXPECT_TRUE(childDead);
}

TEST_F(EngineTest, StringObjectLivesUntilTheFrameEnds) {
    String* s = String::createWithFormat("%d", 42);
    EXPECT_STREQ(s->getCString(), "42");
    EXPECT_EQ(s->intValue(), 42);
    EXPECT_TRUE(PoolManager::getInstance()->getCurrentPool()->contains(s));
    frames(1);
    // The frame has dropped the pool's reference, so s is used here just as a pointer value to
    // look up, not read.
    EXPECT_FALSE(PoolManager::getInstance()->getCurrentPool()->contains(s));
}
