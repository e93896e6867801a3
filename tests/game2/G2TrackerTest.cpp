// The game 2 bot's eye on made-up frames: it keeps following the balls that appeared first
// through crossings, bounces and new balls fading in on top of them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/kit/bots/G2Bot.h"

using g2bot::SeenBall;
using g2bot::Tracker;

namespace {

struct Mover {
    float x, y, vx, vy;  // points, points per frame
    int appearFrame;     // fades in over 60 frames from here
    bool target;
    int bounceFrame = -1;  // reverses at this frame
};

// Runs `frames` frames of the movers through a tracker; true when its targets end on exactly
// the movers marked as targets.
bool followsTargets(const std::vector<Mover>& movers, int frames, int* closeCalls = nullptr) {
    Tracker tracker;
    tracker.expectNewTask();
    std::vector<Mover> m = movers;
    for (int f = 0; f < frames; ++f) {
        std::vector<SeenBall> seen;
        for (Mover& b : m) {
            if (f < b.appearFrame) continue;
            if (f == b.bounceFrame) {
                b.vx = -b.vx;
                b.vy = -b.vy;
            }
            b.x += b.vx;
            b.y += b.vy;
            SeenBall s;
            s.x = b.x;
            s.y = b.y;
            s.opacity = std::min(255, 1 + (f - b.appearFrame) * 255 / 60);
            seen.push_back(s);
        }
        tracker.observe(seen);
    }
    if (closeCalls) *closeCalls = tracker.closeCalls();
    const std::vector<Tracker::Track> targets = tracker.targets();
    size_t expected = 0;
    for (const Mover& b : m) expected += b.target ? 1 : 0;
    if (targets.size() != expected) return false;
    for (const Tracker::Track& t : targets) {
        bool onTarget = false;
        for (const Mover& b : m) onTarget = onTarget || (b.target && std::hypot(b.x - t.x, b.y - t.y) < 0.5f);
        if (!onTarget) return false;
    }
    return true;
}

TEST(G2Tracker, KeepsTheFirstBalls) {
    struct Case {
        const char* name;
        std::vector<Mover> movers;
    };
    const Case cases[] = {
        {"two targets and two others on straight lines",
         {{100, 100, 3, 1, 0, true},
          {600, 100, -3, 2, 0, true},
          {100, 800, 2, -2, 180, false},
          {600, 800, -1, -3, 180, false}}},
        {"a target passes close by another ball", {{100, 500, 3, 0, 0, true}, {600, 545, -3, 0, 180, false}}},
        {"a new ball fades in on top of a target and leaves",
         {{300, 300, 2, 0, 0, true}, {660, 300, -3, 1, 180, false}}},
        {"a target turns back at a wall",
         {{600, 400, 3, 0, 0, true, 40}, {300, 700, 1, 2, 0, true}, {200, 200, 2, 2, 180, false}}},
    };
    for (const Case& c : cases) EXPECT_TRUE(followsTargets(c.movers, 360)) << c.name;
}

// A faint new ball appears on a target and the world pushes the target out from under it, much
// farther than a ball rolls in a frame: the eye stays on the solid ball.
TEST(G2Tracker, StaysOnTheSolidBallPushedOutFromUnderANewOne) {
    Tracker tracker;
    tracker.expectNewTask(true);
    SeenBall target;
    target.x = 400.f;
    target.y = 500.f;
    target.opacity = 255;
    tracker.observe({target});
    tracker.observe({target});
    ASSERT_EQ(tracker.targets().size(), 1u) << "the first ball the eye finds, still there";
    SeenBall fresh = target;
    fresh.opacity = 4;
    tracker.observe({target, fresh});
    SeenBall pushed = target;
    pushed.x = 470.f;
    pushed.y = 540.f;
    fresh.opacity = 13;
    tracker.observe({fresh, pushed});
    ASSERT_EQ(tracker.targets().size(), 1u);
    EXPECT_FLOAT_EQ(tracker.targets()[0].x, 470.f);
    EXPECT_FLOAT_EQ(tracker.targets()[0].y, 540.f);
}

TEST(G2Tracker, BallsOfTheTaskBeforeAreNotTargets) {
    Tracker tracker;
    tracker.expectNewTask();
    SeenBall old;
    old.x = 200.f;
    old.y = 200.f;
    old.opacity = 255;  // the last task's ball, its face shown, fading out later
    SeenBall fresh;
    fresh.x = 500.f;
    fresh.y = 500.f;
    fresh.opacity = 4;
    tracker.observe({old});
    EXPECT_FALSE(tracker.founded());
    tracker.observe({old, fresh});
    EXPECT_FALSE(tracker.founded()) << "known once it grows brighter";
    fresh.opacity = 8;
    tracker.observe({old, fresh});
    ASSERT_TRUE(tracker.founded());
    ASSERT_EQ(tracker.targets().size(), 1u);
    EXPECT_FLOAT_EQ(tracker.targets()[0].x, 500.f);

    // The next task: the old balls fade out and are gone in the frame the new ones fade in,
    // one of them close to where an old one was.
    tracker.expectNewTask();
    SeenBall leaving = old;
    for (int opacity : {30, 21, 13, 4}) {
        leaving.opacity = opacity;
        tracker.observe({leaving});
    }
    EXPECT_FALSE(tracker.founded()) << "a ball first seen fading out is not a target";
    SeenBall arriving;
    arriving.x = 230.f;
    arriving.y = 180.f;
    arriving.opacity = 4;
    SeenBall other = arriving;
    other.x = 600.f;
    tracker.observe({arriving, other});
    arriving.opacity = other.opacity = 13;
    tracker.observe({arriving, other});
    EXPECT_EQ(tracker.targets().size(), 2u) << "a ball that faded away does not take a new one";
}

}  // namespace
