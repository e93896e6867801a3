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
#include "tests/kit/FindNode.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G4Bot.h"

using engine::DumpNode;

namespace {

const DumpNode* visibleImage(const std::vector<DumpNode>& nodes, const std::string& image) {
    for (const DumpNode& n : nodes)
        if (n.visible() && n.image() == image) return &n;
    return nullptr;
}

class G4PlayTest : public mgtest::GameHarness {
protected:
    // Opens `gate` from the map (after `tweak` has edited the loaded record), pins the level's
    // seed and waits out the start countdown. Returns the running layer.
    G4_StackDisk* enter(int gate, const std::function<void(G4_Data&)>& tweak = {}, long seed = 1) {
        if (!openGate(gate)) return nullptr;
        G4_Data* record = DataParse::getInstance()->records().edit<G4_Data>();
        if (!record) return nullptr;
        if (tweak) tweak(*record);
        if (!pressStart()) return nullptr;
        if (G4_StackDisk* game = layer()) game->pinDraws(seed);
        wait(3.5f);
        return layer();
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
    ASSERT_NE(enter(1, [](G4_Data& d) {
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
                         testing::Values(GradeCase{{0, 2, 4, 6}, 0, "未过关", 4},
                                         GradeCase{{1, 3, 5}, 1, "已过关", 5},
                                         GradeCase{{7}, 1, "已过关", 7},
                                         GradeCase{{}, 3, "已过关", 8}),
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

// For reviewing the content: the bot's full-score rate per gate over many seeds. Skipped unless
// G4_BOT_SEEDS is set ("first,count": seeds first .. first+count-1). Each try launches the game
// with every gate open and enters the gate anew.
TEST_F(G4PlayTest, BotFullScoreRateOverSeeds) {
    const char* seedsEnv = std::getenv("G4_BOT_SEEDS");
    if (!seedsEnv) GTEST_SKIP() << "set G4_BOT_SEEDS=first,count to measure";
    long firstSeed = 0;
    int count = 0;
    ASSERT_EQ(std::sscanf(seedsEnv, "%ld,%d", &firstSeed, &count), 2) << seedsEnv;
    int full = 0, tries = 0;
    for (int gate = 1; gate <= 30; ++gate) {
        int gateFull = 0;
        for (long seed = firstSeed; seed < firstSeed + count; ++seed) {
            ASSERT_TRUE(start(4, mgtest::allOpen()));
            ASSERT_NE(enter(gate, {}, seed), nullptr);
            const g4bot::LevelRun run = g4bot::playLevel(driver());
            gateFull += run.resultShown && !host().requests().empty() && host().requests().back().stars == 3;
        }
        std::printf("gate %2d: full score on %d of %d seeds\n", gate, gateFull, count);
        full += gateFull;
        tries += count;
    }
    std::printf("all gates: full score on %d of %d levels (%.1f%%)\n", full, tries, 100.0 * full / tries);
}

// One seed per gate, fixed so every run plays the same questions. Any seed works: flawless play
// always finds the right option in time.
TEST_F(G4PlayTest, BotPassesEveryGateWithFullScore) {
    ASSERT_TRUE(start(4, mgtest::progressText({2})));
    ASSERT_TRUE(openGate(1));
    float played = 0.f;
    for (int gate = 1; gate <= 30; ++gate) {
        SCOPED_TRACE("gate " + std::to_string(gate));
        const G4_Data* record = DataParse::getInstance()->record<G4_Data>().get();
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(record->stage_id, gate);
        const size_t sent = host().requests().size();
        ASSERT_TRUE(pressStart());
        G4_StackDisk* game = layer();
        ASSERT_NE(game, nullptr);
        game->pinDraws(gate);
        wait(3.1f);
        const g4bot::LevelRun run = g4bot::playLevel(driver());
        played += run.seconds;
        EXPECT_EQ(run.unanswerable, 0);
        ASSERT_EQ(host().requests().size(), sent + 1);
        const mgtest::RecordedRequest& r = host().requests().back();
        EXPECT_EQ(r.game, "4");
        EXPECT_EQ(r.gate, std::to_string(gate));
        ASSERT_EQ(r.stars, 3);
        wait(2.f);
        ASSERT_TRUE(hasText("已过关"));
        const std::vector<DumpNode> card = dump();
        if (gate == 30) {
            EXPECT_NE(visibleImage(card, "main/restart.png"), nullptr) << "gate 30 offers a restart";
            EXPECT_EQ(visibleImage(card, "main/nextgate.png"), nullptr);
            break;
        }
        const DumpNode* next = visibleImage(card, "main/nextgate.png");
        ASSERT_NE(next, nullptr);
        float x = 0.f, y = 0.f;
        next->centre(x, y);
        tap(x, y);
        wait(1.f);
        ASSERT_TRUE(panelShown()) << "the next gate's panel";
    }
    RecordProperty("simulated_seconds", static_cast<int>(played));
    std::printf("bot played %.0f s of game time\n", played);
}

}  // namespace
