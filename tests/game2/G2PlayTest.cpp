// Game 2 played the way a player does: from the map through the ready panel, with real touches,
// reading the screen through the dump. Covers the remaining count, right and wrong tasks, the
// grades, the back key, leaving mid-roll and a bot that follows the balls with its eyes only.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/g2/G2_ScrollBall.h"
#include "core/g2/RollBall.h"
#include "data/DataParse.h"
#include "data/GameData.h"
#include "engine/core/Director.h"
#include "engine/platform/SceneDump.h"
#include "engine/scene/Scene.h"
#include "tests/kit/EnterLevel.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G2Bot.h"

using engine::DumpNode;

namespace {

struct Spot {
    float x, y;
};

class G2PlayTest : public mgtest::GameHarness {
protected:
    // Opens `gate` (after `tweak` edited the loaded record), pins the seed, waits `countdown`
    // seconds (the last tick comes at 3.4 s). Returns the running layer.
    G2_ScrollBall* enter(int gate, const std::function<void(G2_Data&)>& tweak = {}, long seed = 1,
                         float countdown = 3.5f) {
        return mgtest::enterLevel<G2_ScrollBall, G2_Data>(*this, gate, tweak, seed, countdown);
    }

    G2_ScrollBall* layer() { return mgtest::findLayer<G2_ScrollBall>(); }

    // Frames until the covers are on (the answering stage); false after `limit` seconds.
    bool waitForAnswering(float limit = 12.f) {
        for (int i = 0; i < static_cast<int>(limit * 60.f); ++i) {
            G2_ScrollBall* game = layer();
            if (game && game->state() == G2_ScrollBall::Answering) return true;
            frames(1);
        }
        return false;
    }

    // Where the balls of `stage` stand (the test may know what the player must work out).
    std::vector<Spot> ballsOf(int stage) {
        std::vector<Spot> out;
        G2_ScrollBall* game = layer();
        if (!game) return out;
        for (engine::Node* child : game->getChildren()) {
            auto* ball = dynamic_cast<RollBall*>(child);
            if (ball && ball->getStage() == stage && ball->getBallBody() != 0) {
                out.push_back({ball->getPositionX(), ball->getPositionY()});
            }
        }
        return out;
    }

    // The task icons on the top bar, as drawn.
    std::vector<std::string> icons() { return g2bot::taskIcons(dump()); }
    int remainShown() { return g2bot::remainCount(dump()); }

    // Plays the current task: all stage-1 balls (right) or one stage-2 ball (wrong).
    bool playTask(bool right) {
        if (!waitForAnswering()) return false;
        if (right) {
            for (const Spot& s : ballsOf(1)) {
                tap(s.x, s.y);
            }
        } else {
            const std::vector<Spot> second = ballsOf(2);
            if (second.empty()) return false;
            tap(second[0].x, second[0].y);
        }
        wait(0.6f);
        return true;
    }
};

// Every task: two balls to follow and three that join them.
void twoAndThree(G2_Data& record) {
    for (G2_Data::_data* task : record.listStep) {
        task->first_units = 2;
        task->second_units = 3;
    }
}

TEST_F(G2PlayTest, RemainingCountThenRightHalfASecondAfterTheLastRightTap) {
    ASSERT_TRUE(start(2, mgtest::progressText({2})));
    ASSERT_NE(enter(1, twoAndThree), nullptr);
    EXPECT_EQ(remainShown(), 2) << "the count shows from the first stage";
    ASSERT_TRUE(waitForAnswering());
    const std::vector<Spot> first = ballsOf(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(ballsOf(2).size(), 3u);

    tap(first[0].x, first[0].y);
    EXPECT_EQ(remainShown(), 1);
    tap(first[0].x, first[0].y);
    EXPECT_EQ(remainShown(), 1) << "a selected ball is not taken twice";
    tap(first[1].x, first[1].y);
    EXPECT_EQ(remainShown(), 0);
    wait(0.4f);
    EXPECT_EQ(icons()[0], "game2/answering.png") << "not yet marked 0.43 s after the last tap";
    wait(0.1f);
    EXPECT_EQ(icons()[0], "game2/scuess.png") << "marked right 0.5 s after the last tap";
    EXPECT_EQ(icons()[1], "game2/answering.png");
}

TEST_F(G2PlayTest, AWrongTapAfterARightOneMarksTheTaskWrong) {
    ASSERT_TRUE(start(2, mgtest::progressText({2})));
    ASSERT_NE(enter(1, twoAndThree), nullptr);
    ASSERT_TRUE(waitForAnswering());
    const std::vector<Spot> first = ballsOf(1);
    const std::vector<Spot> second = ballsOf(2);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    tap(first[0].x, first[0].y);
    tap(second[0].x, second[0].y);
    EXPECT_EQ(icons()[0], "game2/answererror.png") << "marked wrong at once";
    tap(first[1].x, first[1].y);
    EXPECT_EQ(remainShown(), 1) << "no taps count once the task is decided";
    wait(1.1f);
    G2_ScrollBall* game = layer();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->taskNo(), 2);
    EXPECT_EQ(game->world()->bodyCount(), 1) << "the walls only: every ball's body went with it";
}

TEST_F(G2PlayTest, BackKeyDuringPlayReturnsToTheMapAtOnce) {
    ASSERT_TRUE(start(2, mgtest::progressText({2})));
    ASSERT_NE(enter(1), nullptr);
    wait(1.f);
    keyBack();
    wait(0.5f);
    EXPECT_EQ(layer(), nullptr) << "the level is gone";
    EXPECT_EQ(gateStates()[0], 2) << "the map is back";
    EXPECT_TRUE(host().requests().empty());
}

struct GradeCase {
    const char* name;
    std::set<int> wrongTasks;
    int stars;
    const char* verdict;
    const char* count;
};

class G2GradeTest : public G2PlayTest, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(G2GradeTest, GradeAndVerdictFollowTheRightTasks) {
    const GradeCase& c = GetParam();
    ASSERT_TRUE(start(2, mgtest::progressText({2})));
    ASSERT_NE(enter(1, twoAndThree), nullptr);
    for (int task = 0; task < 6; ++task) ASSERT_TRUE(playTask(c.wrongTasks.count(task) == 0)) << "task " << task + 1;
    wait(2.f);
    ASSERT_EQ(host().requests().size(), 1u);
    EXPECT_EQ(host().requests()[0].game, "2");
    EXPECT_EQ(host().requests()[0].gate, "1");
    EXPECT_EQ(host().requests()[0].stars, c.stars);
    wait(1.f);
    EXPECT_TRUE(hasText(c.verdict));
    EXPECT_TRUE(hasText(c.count));
    EXPECT_TRUE(hasText("滚球"));
}

INSTANTIATE_TEST_SUITE_P(Grades, G2GradeTest,
                         ::testing::Values(GradeCase{"SixRight", {}, 3, "非常好", "6/6题正确"},
                                           GradeCase{"FiveRight", {2}, 1, "已过关", "5/6题正确"},
                                           GradeCase{"FourRight", {0, 5}, 1, "已过关", "4/6题正确"},
                                           GradeCase{"ThreeRight", {1, 3, 4}, 0, "未过关", "3/6题正确"}),
                         [](const ::testing::TestParamInfo<GradeCase>& info) { return std::string(info.param.name); });

// The pause panel (button, background) freezes the balls and the stage clock; resuming goes on
// where play stood.
TEST_F(G2PlayTest, BackgroundMidRollFreezesTheBallsAndTheStageClock) {
    ASSERT_TRUE(start(2, mgtest::progressText({2})));
    G2_ScrollBall* game = enter(1, twoAndThree);
    ASSERT_NE(game, nullptr);
    wait(1.f);
    ASSERT_EQ(game->state(), G2_ScrollBall::Rolling);
    const std::vector<Spot> before = ballsOf(1);
    background();
    wait(5.f);
    EXPECT_TRUE(hasText("游戏暂停"));
    const std::vector<Spot> paused = ballsOf(1);
    ASSERT_EQ(paused.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(paused[i].x, before[i].x, 10.f) << "ball " << i << " rolled under the panel";
        EXPECT_NEAR(paused[i].y, before[i].y, 10.f) << "ball " << i << " rolled under the panel";
    }
    EXPECT_EQ(game->state(), G2_ScrollBall::Rolling) << "the stage clock stood still";
    EXPECT_EQ(ballsOf(2).size(), 0u) << "stage 2 has not begun";
    foreground();
    ASSERT_TRUE(tapText("开始游戏"));
    wait(2.5f);
    EXPECT_EQ(ballsOf(2).size(), 3u) << "stage 2 began about 3 s of play after stage 1";
    EXPECT_TRUE(waitForAnswering(4.f));
}

// Leaving while the balls roll (restart, "退出", the back key) takes the level away cleanly: the
// sanitized build checks that no contact reaches a ball that is gone and nothing leaks.
TEST_F(G2PlayTest, LeavingMidRollLeavesNothingRunning) {
    struct Case {
        const char* name;
        std::function<void(G2PlayTest&)> leave;
        bool newLevel;  // a new layer for the same gate
    };
    const Case cases[] = {
        {"restart from the pause panel",
         [](G2PlayTest& t) {
             t.tapItem("main/pause.png");
             t.tapText("重新开始");
         },
         true},
        {"exit from the pause panel",
         [](G2PlayTest& t) {
             t.tapItem("main/pause.png");
             t.tapText("退出");
         },
         false},
        {"back key", [](G2PlayTest& t) { t.keyBack(); }, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(start(2, mgtest::progressText({2}))) << c.name;
        G2_ScrollBall* game = enter(1, twoAndThree);
        ASSERT_NE(game, nullptr) << c.name;
        wait(4.f);  // both stages rolling
        ASSERT_EQ(game->state(), G2_ScrollBall::Rolling) << c.name;
        c.leave(*this);
        tap(375.f, 600.f);
        tap(375.f, 600.f);
        wait(1.f);
        G2_ScrollBall* now = layer();
        if (c.newLevel) {
            ASSERT_NE(now, nullptr) << c.name;
            EXPECT_NE(now, game) << c.name;
            wait(3.f + 7.f);
            EXPECT_EQ(now->state(), G2_ScrollBall::Answering) << c.name << ": the new level plays";
        } else {
            EXPECT_EQ(now, nullptr) << c.name;
            EXPECT_EQ(gateStates()[0], 2) << c.name << ": the map is back";
        }
        EXPECT_TRUE(host().requests().empty()) << c.name;
        stop();
    }
}

// While the player answers every ball still has its body and the obstacle of the first task is
// gone; once the desk clears no body is left but the walls.
TEST_F(G2PlayTest, BodiesLiveExactlyAsLongAsTheirBalls) {
    ASSERT_TRUE(start(2, mgtest::progressText({2})));
    G2_ScrollBall* game = enter(1, twoAndThree);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->world()->bodyCount(), 1 + 1 + 2) << "walls, obstacle, stage-1 balls";
    EXPECT_TRUE(app().logContains("Remove tilte...") == false);
    ASSERT_TRUE(waitForAnswering());
    EXPECT_EQ(game->world()->bodyCount(), 1 + 5) << "walls and five balls: the obstacle went";
    EXPECT_TRUE(app().logContains("Remove tilte..."));
    ASSERT_TRUE(playTask(true));
    wait(1.f);
    EXPECT_EQ(game->taskNo(), 2);
    EXPECT_EQ(game->world()->bodyCount(), 1 + 2) << "the second task's first balls only";
}

// The screens a player sees: rolling, covered for the answer, and the result card.
TEST_F(G2PlayTest, ScreenshotsOfRollingAnsweringAndResult) {
    setDrawOnlyOnCapture(true);
    ASSERT_TRUE(start(2, mgtest::progressText({2}), true));
    ASSERT_NE(enter(1, twoAndThree), nullptr);
    wait(4.5f);
    const std::string dir = std::getenv("G2_SHOTS") ? std::getenv("G2_SHOTS") : "";
    if (!dir.empty()) {
        EXPECT_TRUE(app().screenshot(dir + "/g2_rolling.png"));
    }
    mgtest::Frame rolling = app().capture();
    ASSERT_TRUE(rolling.valid());
    ASSERT_TRUE(waitForAnswering());
    wait(0.1f);
    const std::vector<Spot> first = ballsOf(1);
    ASSERT_FALSE(first.empty());
    tap(first[0].x, first[0].y);
    if (!dir.empty()) {
        EXPECT_TRUE(app().screenshot(dir + "/g2_answering.png"));
    }
    // A covered ball shows the cover's grey-blue, not a ball colour.
    const std::vector<Spot> second = ballsOf(2);
    ASSERT_FALSE(second.empty());
    mgtest::Frame covered = app().capture();
    const mgtest::Rgba c = covered.atDesign(second[0].x + 20.f, second[0].y - 20.f);
    EXPECT_TRUE(mgtest::colourNear(c, {180, 190, 208, 255}, 40)) << c.r << "," << c.g << "," << c.b;
    for (int task = 0; task < 6; ++task) {
        if (task == 0) {
            for (size_t i = 1; i < first.size(); ++i) tap(first[i].x, first[i].y);
            wait(0.6f);
            continue;
        }
        ASSERT_TRUE(playTask(task != 3));
    }
    wait(3.f);
    EXPECT_TRUE(hasText("已过关"));
    if (!dir.empty()) {
        EXPECT_TRUE(app().screenshot(dir + "/g2_result.png"));
    }
}

}  // namespace
