// Game 2's rules without nodes or physics: a ball's pace through its lists, spawn points and
// headings from the draws, the ball a tap answers with, and the playability check.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/g2/G2Motion.h"
#include "core/g2/G2Problems.h"
#include "core/g2/G2Rules.h"
#include "data/GameData.h"

using namespace g2;

namespace {

// Feeds hand-picked inputs to the motion, rule and record-check functions and compares exact
// results, with no scene or world running. The motion cases stand in for collisions by calling
// advance() once per contact. Draws are passed in as plain integers, so the extremes of the random
// range can be hit on purpose. The record cases start from one playable task and spoil copies of
// it, so a refusal can be traced to a single change.
TEST(G2Motion, StepsThroughItsListsOnContactsAndStaysAtTheLast) {
    struct Case {
        const char* name;
        std::vector<float> speed;
        int contacts;
        int index;
        float moveSpeed;  // metres per second
    };
    // The expected pace is the list entry divided by 25: 50 gives 2 and 75 gives 3. With two
    // entries, three contacts move the index 0, 1, 1, 1, so extra contacts must not run past the
    // end.
    const Case cases[] = {
        {"no contact", {25.f, 50.f}, 0, 0, 1.f},
        {"one contact", {25.f, 50.f}, 1, 1, 2.f},
        {"three contacts, two entries", {25.f, 50.f}, 3, 1, 2.f},
        {"one entry", {25.f}, 2, 0, 1.f},
        {"three entries, two contacts", {25.f, 50.f, 75.f}, 2, 2, 3.f},
    };
    for (const Case& c : cases) {
        std::vector<float> spin;
        // Spin entries are 90, 180, 270, all different, so a spin index that lags behind the speed
        // index shows up.
        for (size_t i = 0; i < c.speed.size(); ++i) spin.push_back(90.f * static_cast<float>(i + 1));
        BallMotion m(c.speed, spin);
        // The first entry has to be set by hand before any contact; true asks for the division by
        // 25.
        m.setMoveSpeed(c.speed[0], true);
        for (int i = 0; i < c.contacts; ++i) m.advance();
        EXPECT_EQ(m.speedIndex(), c.index) << c.name;
        EXPECT_FLOAT_EQ(m.getMoveSpeed(), c.moveSpeed) << c.name;
        EXPECT_FLOAT_EQ(m.spinSpeed(), spin[static_cast<size_t>(c.index)]) << c.name;
    }
}

TEST(G2Motion, UnscaledSpeedStopAndSpin) {
    BallMotion m({25.f}, {90.f});
    // With false the value is taken as it stands: 3 stays 3 instead of becoming 3 / 25 = 0.12.
    m.setMoveSpeed(3.f, false);
    EXPECT_FLOAT_EQ(m.getMoveSpeed(), 3.f);
    EXPECT_FLOAT_EQ(m.spin(0.5f), 45.f);
    EXPECT_FLOAT_EQ(m.spin(0.5f), 90.f) << "the angle adds up";
    m.stopMove();
    EXPECT_FLOAT_EQ(m.getMoveSpeed(), 0.f);
    EXPECT_FLOAT_EQ(m.spinSpeed(), 90.f) << "stopping leaves the spin to the caller";
}

TEST(G2Rules, DrawsBecomeImagesPointsAndHeadings) {
    EXPECT_EQ(ballImage(0, 0), "game2/unit_aa.png");
    EXPECT_EQ(ballImage(19, 17), "game2/unit_ji.png");
    // The expected letters fit remainders by 10 and by 9: 19 leaves 9 (j), 17 leaves 8 (i), and
    // the largest draw leaves 7 (h) and 1 (b).
    EXPECT_EQ(ballImage(2147483647L, 2147483647L), "game2/unit_hb.png");

    EXPECT_FLOAT_EQ(unitDraw(0), 0.f);
    // 2^30 is half of 2^31, the number of values lrand48() can return.
    EXPECT_FLOAT_EQ(unitDraw(1L << 30), 0.5f);
    EXPECT_LT(unitDraw(2147483647L), 1.f) << "rounds to 1.0 in float unless kept below";

    float x = 0.f, y = 0.f;
    spawnPoint(0.f, 0.f, 750.f, 1334.f, 84.f, 84.f, x, y);
    EXPECT_FLOAT_EQ(x, 84.f);
    EXPECT_FLOAT_EQ(y, 84.f);
    // The highest draw must still keep the 84-point margin: x at most 666, and y at most 1000.5 -
    // 84 = 916.5, since balls start in the lower three quarters.
    spawnPoint(unitDraw(2147483647L), unitDraw(2147483647L), 750.f, 1334.f, 84.f, 84.f, x, y);
    EXPECT_LE(x, 750.f - 84.f);
    EXPECT_LE(y, 0.75f * 1334.f - 84.f);

    // Draws wrap at 360, so 361 becomes 1 while 359 is left alone.
    EXPECT_FLOAT_EQ(headingOf(361), 1.f);
    EXPECT_FLOAT_EQ(headingOf(359), 359.f) << "taken as radians as it stands";
}

TEST(G2Rules, TapAnswersWithTheNearestUnselectedBallWithin100Points) {
    // The first two balls stand 80 points apart, so their 100-point reaches overlap and distance
    // has to decide. Results are indices into this list.
    const std::vector<BallSpot> balls = {
        {100.f, 100.f, false}, {180.f, 100.f, false}, {400.f, 400.f, true}, {460.f, 400.f, false}};
    struct Case {
        const char* name;
        float x, y;
        int expected;
    };
    // At x = 150 the distances are 50 and 30, so ball 1 wins; at 140 both are 40 and the lower
    // index is kept. The limit is strict: 99 hits, 100 misses. On the selected ball 2, the tap
    // goes to ball 3, 60 points away.
    const Case cases[] = {
        {"on a ball", 100.f, 100.f, 0},
        {"between two, nearer the second", 150.f, 100.f, 1},
        {"equally near: the first stays", 140.f, 100.f, 0},
        {"a selected ball is passed over", 400.f, 400.f, 3},
        {"99 points away", 100.f, 199.f, 0},
        {"exactly 100 points away", 100.f, 200.f, -1},
        {"far from every ball", 700.f, 1000.f, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(pickBall(balls, c.x, c.y), c.expected) << c.name;
    EXPECT_EQ(pickBall({}, 0.f, 0.f), -1) << "no balls";
}

// A record of `count` copies of `task`.
std::unique_ptr<G2_Data> makeRecord(const G2_Data::_data& task, size_t count = 6) {
    auto record = std::make_unique<G2_Data>();
    // Each entry is its own allocation, so spoiling one task leaves the others intact.
    for (size_t i = 0; i < count; ++i) record->listStep.push_back(new G2_Data::_data(task));
    return record;
}

// Keeps the player's texts in order, so one comparison checks both which problems are reported and
// their sequence.
std::vector<std::string> shownOf(const LevelProblems& problems) {
    std::vector<std::string> out;
    for (const LevelProblem& p : problems) out.push_back(p.shown);
    return out;
}

TEST(G2Problems, RefusesWhatPlayCannotUse) {
    G2_Data::_data good;
    good.first_units = 2;
    good.second_units = 3;
    good.speed = {22.f, 25.f};
    good.spin = {90.f, 120.f};
    EXPECT_TRUE(G2Problems(makeRecord(good).get()).empty());

    struct Case {
        const char* name;
        void (*spoil)(G2_Data::_data&);
        std::string shown;
        std::string reason;
    };
    // Each change must yield exactly one problem, so checks may not cascade: an empty speed list
    // is not also reported for its spin list. NaN needs its own case because it compares false
    // with everything, and a plain "not above zero" test written as speed <= 0 would let it
    // through.
    const Case cases[] = {
        {"no ball to follow", [](G2_Data::_data& t) { t.first_units = 0; }, "第1题没有要关注的球，无法开始",
         "task 1: first_units 0: no ball to follow"},
        {"negative second stage", [](G2_Data::_data& t) { t.second_units = -1; }, "第1题后加入的球数为负，无法开始",
         "task 1: second_units -1 is negative"},
        {"too many balls", [](G2_Data::_data& t) { t.second_units = 30; }, "第1题的球多于24个，无法开始",
         "task 1: 32 balls, more than 24 fit the field"},
        {"empty speed list", [](G2_Data::_data& t) { t.speed.clear(); }, "第1题缺少速度，无法开始",
         "task 1: speed list is empty"},
        {"zero speed", [](G2_Data::_data& t) { t.speed[1] = 0.f; }, "第1题的速度不能让球滚动，无法开始",
         "task 1: speed 0.000000 does not move a ball"},
        {"speed not a number", [](G2_Data::_data& t) { t.speed[0] = std::nanf(""); },
         "第1题的速度不能让球滚动，无法开始", "task 1: speed nan does not move a ball"},
        {"short spin list", [](G2_Data::_data& t) { t.spin.pop_back(); }, "第1题的旋转列表短于速度列表，无法开始",
         "task 1: spin list (1) is shorter than speed list (2)"},
        {"infinite spin", [](G2_Data::_data& t) { t.spin[0] = INFINITY; }, "第1题的旋转速度无效，无法开始",
         "task 1: a spin entry is not a number"},
    };
    for (const Case& c : cases) {
        auto record = makeRecord(good);
        c.spoil(*record->listStep[0]);
        const LevelProblems problems = G2Problems(record.get());
        // Stops here on a wrong count, because problems[0] is read next.
        ASSERT_EQ(problems.size(), 1u) << c.name;
        EXPECT_EQ(problems[0].shown, c.shown) << c.name;
        EXPECT_EQ(problems[0].reason, c.reason) << c.name;
    }

    // A null record and one without tasks give the same message.
    EXPECT_EQ(shownOf(G2Problems(nullptr)), std::vector<std::string>{"本关数据缺失，无法开始"});
    G2_Data empty;
    EXPECT_EQ(shownOf(G2Problems(&empty)), std::vector<std::string>{"本关数据缺失，无法开始"});
    const LevelProblems five = G2Problems(makeRecord(good, 5).get());
    ASSERT_EQ(five.size(), 1u);
    EXPECT_EQ(five[0].shown, "本关只有5题，需要6题，无法开始");
    EXPECT_EQ(five[0].reason, "has 5 tasks (play needs 6)");

    G2_Data::_data spoiled = good;
    spoiled.first_units = 0;
    auto seventh = makeRecord(good, 7);
    *seventh->listStep[6] = spoiled;
    EXPECT_TRUE(G2Problems(seventh.get()).empty()) << "play uses the first six tasks only";
    // Indices 4 and 5 are reported as tasks 5 and 6; the check must go on after the first bad
    // task.
    auto late = makeRecord(good);
    *late->listStep[4] = spoiled;
    late->listStep[5]->speed.clear();
    EXPECT_EQ(shownOf(G2Problems(late.get())),
              (std::vector<std::string>{"第5题没有要关注的球，无法开始", "第6题缺少速度，无法开始"}))
        << "every reason is listed";
}

}  // namespace
