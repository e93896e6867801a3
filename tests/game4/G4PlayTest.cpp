// Game 4 played the way a player does: from the map through the ready panel, with real touches,
// reading the screen through the dump. Covers the grade table, the mark sequence, the time
// running out during it, the refusal of unplayable gates and a bot that passes every gate of the
// content with full score.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/g4/G4_StackDisk.h"
#include "data/DataParse.h"
#include "data/GameData.h"
#include "engine/platform/SceneDump.h"
#include "engine/scene/Sprite.h"
#include "tests/kit/DumpQuery.h"
#include "tests/kit/EnterLevel.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G4Bot.h"

using engine::DumpNode;

namespace {

using mgtest::visibleImage;

class G4PlayTest : public mgtest::GameHarness {
protected:
    // Opens `gate` from the map (after `tweak` has edited the loaded record), pins the level's
    // seed and waits out the start countdown. Returns the running layer.
    G4_StackDisk* enter(int gate, const std::function<void(G4_Data&)>& tweak = {}, long seed = 1) {
        return mgtest::enterLevel<G4_StackDisk, G4_Data>(*this, gate, tweak, seed, 3.5f);
    }

    G4_StackDisk* layer() { return mgtest::findLayer<G4_StackDisk>(); }

    // The bot's eyes: the game layer's part of the scene (the map under it is left out, which
    // keeps the many looks cheap).
    mgtest::BotDriver driver() {
        mgtest::BotDriver d = botDriver();
        d.dump = [this] {
            G4_StackDisk* game = layer();
            return game ? engine::parseDump(engine::dumpScene(game)) : dump();
        };
        return d;
    }

    g4bot::SeenQuestion seen() { return g4bot::readQuestion(driver().dump()); }
};

struct GradeCase {
    std::vector<int> wrongAt;
    int stars;
    const char* verdict;
    int right;
};

class G4GradeTest : public G4PlayTest, public testing::WithParamInterface<GradeCase> {};

TEST_P(G4GradeTest, GradeFollowsTheRightAnswers) {
    const GradeCase c = GetParam();
    ASSERT_TRUE(start(4, mgtest::progressText({2})));
    ASSERT_NE(enter(1,
                    [](G4_Data& d) {
                        d.question_number = 8;
                        d.stage_aim = 5;
                        d.stage_time = 200;
                        d.questions_index.assign(8, 1);
                    }),
              nullptr);
    const g4bot::LevelRun run = g4bot::playLevel(driver(), c.wrongAt);
    EXPECT_EQ(run.answered, 8);
    EXPECT_EQ(run.unanswerable, 0);
    EXPECT_TRUE(run.resultShown);
    ASSERT_EQ(host().requests().size(), 1u);
    const mgtest::RecordedRequest& r = host().requests()[0];
    EXPECT_EQ(r.game, "4");
    EXPECT_EQ(r.gate, "1");
    EXPECT_EQ(r.stars, c.stars);
    EXPECT_EQ(r.extra, "aaa");
    wait(2.f);  // the card's bars
    EXPECT_TRUE(hasText(c.verdict));
    EXPECT_TRUE(hasText("堆叠圆盘"));
    EXPECT_TRUE(hasText(std::to_string(c.right) + "题正确"));
    const std::vector<DumpNode> card = dump();
    EXPECT_NE(visibleImage(card, "game4/passInfo.png"), nullptr);
    EXPECT_NE(visibleImage(card, "game4/progress_right.png"), nullptr);
    EXPECT_NE(visibleImage(card, c.stars > 0 ? "main/nextgate.png" : "main/restart.png"), nullptr);
    EXPECT_EQ(host().requests().size(), 1u) << "one request per level";
}

INSTANTIATE_TEST_SUITE_P(EightQuestionsPassFive, G4GradeTest,
                         testing::Values(GradeCase{{0, 2, 4, 6}, 0, "未过关", 4}, GradeCase{{1, 3, 5}, 1, "已过关", 5},
                                         GradeCase{{7}, 1, "已过关", 7}, GradeCase{{}, 3, "已过关", 8}),
                         [](const testing::TestParamInfo<GradeCase>& info) {
                             return "Right" + std::to_string(info.param.right);
                         });

TEST_F(G4PlayTest, ATouchWhileTheMarkShowsIsIgnored) {
    ASSERT_TRUE(start(4, mgtest::progressText({2})));
    G4_StackDisk* game = enter(1, [](G4_Data& d) { d.stage_time = 100; });
    ASSERT_NE(game, nullptr);
    const g4bot::SeenQuestion q = seen();
    const int pick = g4bot::answerOf(q);
    ASSERT_GE(pick, 0);
    tap(q.options[size_t(pick)].x, q.options[size_t(pick)].y);
    ASSERT_TRUE(seen().markShown);
    EXPECT_NE(visibleImage(dump(), "game4/answer_right.png"), nullptr);
    // Twice more on the same option and once on another while the mark shows.
    for (int i = 0; i < 2; ++i) tap(q.options[size_t(pick)].x, q.options[size_t(pick)].y);
    tap(q.options[size_t(1 - pick)].x, q.options[size_t(1 - pick)].y);
    EXPECT_EQ(game->questionIndex(), 1);
    EXPECT_EQ(game->rightCount(), 1);
    wait(1.2f);
    const g4bot::SeenQuestion next = seen();
    EXPECT_FALSE(next.markShown);
    EXPECT_GE(next.options.size(), 2u) << "the next question after 1.1 s";
    EXPECT_EQ(game->rightCount(), 1);
}

TEST_F(G4PlayTest, TimeRunningOutDuringTheMarkEndsTheLevelOnce) {
    ASSERT_TRUE(start(4, mgtest::progressText({2})));
    host().replyOnDemand();  // no card: the later taps land where the options were
    G4_StackDisk* game = enter(1, [](G4_Data& d) { d.stage_time = 1; });
    ASSERT_NE(game, nullptr);
    const g4bot::SeenQuestion q = seen();
    const int pick = g4bot::answerOf(q);
    ASSERT_GE(pick, 0);
    tap(q.options[size_t(pick)].x, q.options[size_t(pick)].y);
    for (int f = 0; f < 60 && host().requests().empty(); ++f) frames(1);
    ASSERT_EQ(host().requests().size(), 1u) << "the time ran out";
    ASSERT_NE(game->desk().answerMark(), nullptr);
    EXPECT_GT(game->desk().answerMark()->getNumberOfRunningActions(), 0) << "while the mark sequence runs";
    EXPECT_EQ(host().requests()[0].stars, 0);
    wait(1.2f);  // past the mark: the step that would draw the next question has run
    const g4bot::SeenQuestion after = seen();
    EXPECT_TRUE(after.options.empty()) << "no question after the end";
    EXPECT_TRUE(after.stack.empty());
    // Not even on the hidden panels, where its options would still take touches.
    EXPECT_TRUE(game->desk().options().empty());
    EXPECT_TRUE(game->desk().sideBars().empty());
    for (const auto& o : q.options) tap(o.x, o.y);
    wait(1.5f);
    EXPECT_EQ(game->rightCount(), 1) << "no touch changes the count after the end";
    EXPECT_EQ(host().requests().size(), 1u);
}

TEST_F(G4PlayTest, PauseFreezesTheTimerWhileTheAnswerSequenceGoesOn) {
    ASSERT_TRUE(start(4, mgtest::progressText({2})));
    G4_StackDisk* game = enter(1, [](G4_Data& d) { d.stage_time = 100; });
    ASSERT_NE(game, nullptr);
    const g4bot::SeenQuestion q = seen();
    const int pick = g4bot::answerOf(q);
    ASSERT_GE(pick, 0);
    // Two quick taps during the fade-in answer once.
    tap(q.options[size_t(pick)].x, q.options[size_t(pick)].y);
    tap(q.options[size_t(pick)].x, q.options[size_t(pick)].y);
    EXPECT_EQ(game->questionIndex(), 1);
    background();  // mid-mark: the pause panel opens
    foreground();
    ASSERT_TRUE(hasText("游戏暂停"));
    const float left = game->timeLeft();
    wait(2.f);
    EXPECT_FLOAT_EQ(game->timeLeft(), left) << "the level clock stands while paused";
    EXPECT_EQ(game->state(), 1) << "the next question came under the panel";
    for (const auto& o : q.options) tap(o.x, o.y);  // on the panel, not on the options
    EXPECT_EQ(game->questionIndex(), 1);
    ASSERT_TRUE(tapText("开始游戏"));
    wait(0.5f);
    EXPECT_LT(game->timeLeft(), left) << "and runs again after resume";
    const g4bot::LevelRun run = g4bot::playLevel(driver());
    EXPECT_TRUE(run.resultShown);
    EXPECT_EQ(run.unanswerable, 0);
    ASSERT_EQ(host().requests().size(), 1u);
    EXPECT_EQ(host().requests()[0].stars, 3);
}

TEST_F(G4PlayTest, RestartOrLeaveDuringTheMarkSendsNothing) {
    ASSERT_TRUE(start(4, mgtest::progressText({2})));
    G4_StackDisk* game = enter(1, [](G4_Data& d) { d.stage_time = 100; });
    ASSERT_NE(game, nullptr);
    g4bot::SeenQuestion q = seen();
    ASSERT_GE(q.options.size(), 2u);
    tap(q.options[0].x, q.options[0].y);
    keyBack();
    ASSERT_TRUE(tapText("重新开始"));
    frames(1);
    for (const auto& o : q.options) tap(o.x, o.y);  // on the new countdown
    wait(3.6f);
    G4_StackDisk* again = layer();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->questionIndex(), 0) << "a new level from its first question";
    q = seen();
    ASSERT_GE(q.options.size(), 2u);
    tap(q.options[1].x, q.options[1].y);
    keyBack();
    ASSERT_TRUE(tapText("退出"));
    for (const auto& o : q.options) tap(o.x, o.y);  // while the layer slides out
    wait(2.f);
    EXPECT_EQ(layer(), nullptr) << "back on the map";
    EXPECT_TRUE(host().requests().empty()) << "a level left early sends nothing";
}

}  // namespace
