// Game 2's physics without nodes: the walls hold every ball, balls keep their move speed, ball
// contacts step both balls' lists, and bodies go with their balls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/g2/G2Rules.h"
#include "core/g2/G2World.h"

using namespace g2;

namespace {

constexpr float kW = 750.f;
constexpr float kH = 1334.f;
constexpr float kRadius = 42.f;
constexpr float kRight = 1.5707964f;  // heading +x
constexpr float kLeft = 4.712389f;    // heading -x
constexpr float kDown = 3.1415927f;   // heading -y

BallMotion pace(std::vector<float> speed) {
    std::vector<float> spin(speed.size(), 90.f);
    BallMotion m(speed, spin);
    m.setMoveSpeed(speed[0], true);
    return m;
}

float speedOf(const BallWorld& world, BallId id) {
    BallState s;
    EXPECT_TRUE(world.state(id, s));
    return std::hypot(s.vx, s.vy);
}

TEST(G2World, TwoBallsTouchingThreeTimesStayAtTheSecondEntry) {
    BallWorld world(kW, kH);
    // Head on along one line: they meet, part to the side walls and meet again.
    const BallId a = world.addBall(pace({25.f, 50.f}), 200.f, 500.f, kRadius, kRight);
    const BallId b = world.addBall(pace({25.f, 50.f}), 550.f, 500.f, kRadius, kLeft);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    int steps = 0;
    while (world.ballContacts() < 1 && steps < 2000) {
        world.step();
        ++steps;
    }
    ASSERT_EQ(world.ballContacts(), 1) << "the balls never met";
    EXPECT_EQ(world.motion(a)->speedIndex(), 1);
    EXPECT_FLOAT_EQ(world.motion(a)->getMoveSpeed(), 2.f) << "50 / 25 after the first contact";
    EXPECT_NEAR(speedOf(world, a), 2.f, 1e-4f);
    EXPECT_NEAR(speedOf(world, b), 2.f, 1e-4f);
    while (world.ballContacts() < 3 && steps < 6000) {
        world.step();
        ++steps;
    }
    ASSERT_EQ(world.ballContacts(), 3) << "fewer than three contacts in " << steps << " steps";
    for (BallId id : {a, b}) {
        EXPECT_EQ(world.motion(id)->speedIndex(), 1);
        EXPECT_FLOAT_EQ(world.motion(id)->getMoveSpeed(), 2.f);
        EXPECT_NEAR(speedOf(world, id), 2.f, 1e-4f);
    }
}

TEST(G2World, SlowBallsBounceOffWallsAtTheirSpeed) {
    // 10 / 25 = 0.4 m/s, below the speed at which Box2D would call a hit inelastic by default.
    BallWorld world(kW, kH);
    const BallId id = world.addBall(pace({10.f}), 375.f, 100.f, kRadius, kDown);
    bool bounced = false;
    for (int i = 0; i < 400 && !bounced; ++i) {
        world.step();
        BallState s;
        ASSERT_TRUE(world.state(id, s));
        bounced = s.vy > 0.3f;
    }
    EXPECT_TRUE(bounced) << "the ball stuck to the floor";
    EXPECT_NEAR(speedOf(world, id), 0.4f, 1e-4f);
}

TEST(G2World, EveryBallStaysInTheFieldAndKeepsItsSpeed) {
    BallWorld world(kW, kH);
    ASSERT_TRUE(world.addObstacle(0.5f * kW, 0.85f * kH, 750.f, 160.f));
    srand48(7);
    std::vector<BallId> ids;
    for (int i = 0; i < kMaxBalls; ++i) {
        float x = 0.f, y = 0.f;
        spawnPoint(unitDraw(lrand48()), unitDraw(lrand48()), kW, kH, 84.f, 84.f, x, y);
        ids.push_back(world.addBall(pace({60.f, 80.f, 100.f}), x, y, kRadius, headingOf(lrand48())));
    }
    for (int step = 0; step < 3000; ++step) {
        world.step();
        for (BallId id : ids) {
            BallState s;
            ASSERT_TRUE(world.state(id, s));
            const float leftWall = 30.f * (1.f - s.y / kH);
            ASSERT_TRUE(s.x > leftWall && s.x < kW && s.y > 0.f && s.y < kH - 160.f)
                << "ball " << id << " at " << s.x << "," << s.y << " after " << step << " steps";
            ASSERT_NEAR(std::hypot(s.vx, s.vy), world.motion(id)->getMoveSpeed(), 1e-3f);
        }
    }
    EXPECT_GT(world.ballContacts(), 0);
}

TEST(G2World, BodiesGoWithTheirBallsAndContactsNeverReachAGoneBall) {
    BallWorld world(kW, kH);
    EXPECT_EQ(world.bodyCount(), 1) << "the walls";
    ASSERT_TRUE(world.addObstacle(375.f, 1134.f, 750.f, 160.f));
    EXPECT_FALSE(world.addObstacle(375.f, 1134.f, 750.f, 160.f)) << "one obstacle at a time";
    const BallId a = world.addBall(pace({25.f, 50.f}), 200.f, 500.f, kRadius, kRight);
    const BallId b = world.addBall(pace({25.f, 50.f}), 290.f, 500.f, kRadius, kLeft);
    EXPECT_EQ(world.bodyCount(), 4);

    // b goes just before the two would touch; a meets nothing.
    EXPECT_TRUE(world.removeBall(b));
    EXPECT_FALSE(world.removeBall(b)) << "a ball goes once";
    EXPECT_EQ(world.motion(b), nullptr);
    for (int i = 0; i < 50; ++i) world.step();
    EXPECT_EQ(world.ballContacts(), 0);
    EXPECT_EQ(world.motion(a)->speedIndex(), 0);
    EXPECT_EQ(world.bodyCount(), 3);

    world.removeObstacle();
    EXPECT_FALSE(world.hasObstacle());
    const BallId c = world.addBall(pace({25.f}), 500.f, 500.f, kRadius, kLeft);
    EXPECT_NE(c, b) << "ids are never reused";
    world.removeAllBalls();
    EXPECT_EQ(world.ballCount(), 0u);
    EXPECT_EQ(world.bodyCount(), 1);
    world.step();
}

// A ball that runs into the obstacle box (restitution 0) still leaves at its move speed.
TEST(G2World, TheObstacleTurnsBallsButDoesNotSlowThem) {
    BallWorld world(kW, kH);
    ASSERT_TRUE(world.addObstacle(375.f, 1134.f, 750.f, 160.f));
    const BallId id = world.addBall(pace({30.f}), 375.f, 800.f, kRadius, 0.f);  // heading +y
    float highest = 0.f;
    for (int i = 0; i < 600; ++i) {
        world.step();
        BallState s;
        ASSERT_TRUE(world.state(id, s));
        ASSERT_NEAR(std::hypot(s.vx, s.vy), 1.2f, 1e-3f) << "step " << i;
        highest = std::max(highest, s.y);
    }
    // The box's lower side starts at 1054; the ball turns about a radius below it.
    EXPECT_LT(highest, 1054.f - 30.f) << "the ball went into the box";
}

}  // namespace
