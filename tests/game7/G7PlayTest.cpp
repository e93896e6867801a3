// Game 7 played the way a player does: from the map through the ready panel, with real touches,
// reading the screen through the dump. Covers grades, the level clock, pause, the refusal of a
// record that cannot make a question, and a bot that passes every gate with full score.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/g7/G7Sprite.h"
#include "core/g7/G7_SymbolRec.h"
#include "data/DataParse.h"
#include "data/GameData.h"
#include "engine/platform/SceneDump.h"
#include "tests/kit/DumpQuery.h"
#include "tests/kit/EnterLevel.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G7Bot.h"

using engine::DumpNode;

namespace {

using mgtest::visibleImage;

class G7PlayTest : public mgtest::GameHarness {
protected:
    // Opens `gate` from the map (after `tweak` has edited the loaded record), pins the level's
    // seed and waits out the start countdown, up to the first question flying in.
    G7_SymbolRec* enter(int gate, const std::function<void(G7_Data&)>& tweak = {}, long seed = 1) {
        return mgtest::enterLevel<G7_SymbolRec, G7_Data>(*this, gate, tweak, seed, 3.05f);
    }

    G7_SymbolRec* layer() { return mgtest::findLayer<G7_SymbolRec>(); }

    // The bot's view: the game layer's part of the scene (the map under it is left out, which
    // keeps the many looks cheap), the whole scene once the layer is gone.
    mgtest::BotDriver driver() {
        mgtest::BotDriver d = botDriver();
        d.dump = [this]() {
            G7_SymbolRec* game = layer();
            return game ? engine::parseDump(engine::dumpScene(game)) : dump();
        };
        return d;
    }

    g7bot::LevelPlay play(const std::set<int>& wrong = {}) {
        g7bot::LevelPlay p = g7bot::playLevel(driver(), wrong);
        m_playedSeconds += static_cast<float>(p.framesRun) / 60.f;
        return p;
    }

    float m_playedSeconds = 0.f;
};

struct GradeCase {
    int right;
    int stars;
    const char* verdict;
    const char* button;
};

class G7GradeTest : public G7PlayTest, public testing::WithParamInterface<GradeCase> {};

TEST_P(G7GradeTest, GradeFollowsTheRightAnswers) {
    const GradeCase c = GetParam();
    ASSERT_TRUE(start(7, mgtest::progressText({}, 2)));
    ASSERT_NE(enter(11,
                    [](G7_Data& d) {
                        d.task = 10;
                        d.aim = 6;
                        d.time = 60;
                    }),
              nullptr);
    std::set<int> wrong;
    for (int q = 0; q < 10 - c.right; ++q) wrong.insert(q);
    const g7bot::LevelPlay p = play(wrong);
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.answered, 10);
    EXPECT_EQ(p.marksRight, c.right) << "a right mark for each right answer";
    ASSERT_EQ(host().requests().size(), 1u);
    const mgtest::RecordedRequest& r = host().requests()[0];
    EXPECT_EQ(r.game, "7");
    EXPECT_EQ(r.gate, "11");
    EXPECT_EQ(r.stars, c.stars);
    EXPECT_EQ(r.user, "");
    EXPECT_EQ(r.extra, "aaa");
    wait(2.f);
    EXPECT_TRUE(hasText(c.verdict));
    EXPECT_TRUE(hasText("符号识别"));
    EXPECT_TRUE(hasText("专注力 第11关"));
    EXPECT_TRUE(hasText(std::to_string(c.right) + "题正确"));
    EXPECT_NE(visibleImage(dump(), c.button), nullptr) << c.button;
    EXPECT_EQ(host().requests().size(), 1u) << "one request per level";
}

INSTANTIATE_TEST_SUITE_P(
    TaskTenAimSix, G7GradeTest,
    testing::Values(GradeCase{5, 0, "未过关", "main/restart.png"}, GradeCase{6, 1, "已过关", "main/nextgate.png"},
                    GradeCase{9, 1, "已过关", "main/nextgate.png"}, GradeCase{10, 3, "已过关", "main/nextgate.png"}),
    [](const testing::TestParamInfo<GradeCase>& info) { return "Right" + std::to_string(info.param.right); });

TEST_F(G7PlayTest, TheBoardAndTheTopBarAsThePlayerSeesThem) {
    ASSERT_TRUE(start(7, mgtest::progressText({2})));
    G7_SymbolRec* game = enter(1);
    ASSERT_NE(game, nullptr);
    wait(0.6f);
    const std::vector<DumpNode> nodes = dump();
    const auto symbols = g7bot::readSymbols(nodes);
    const G7_Data* record = DataParse::getInstance()->record<G7_Data>().get();
    EXPECT_EQ(static_cast<int>(symbols.size()), record->units_number);
    EXPECT_TRUE(g7bot::allLanded(symbols));
    const DumpNode* bar = nullptr;
    for (const DumpNode& n : nodes) {
        if (n.has("percent") && n.image() == "game3/timeProgress.png") bar = &n;
    }
    ASSERT_NE(bar, nullptr) << "the time bar";
    EXPECT_LT(bar->percent(), 100.f);
    EXPECT_GT(bar->percent(), 97.f);
    EXPECT_EQ(visibleImage(nodes, "game7/answer_right.png"), nullptr) << "no mark before an answer";
}

TEST_F(G7PlayTest, PauseFreezesTheClockAndTheBoardTakesNoTouch) {
    ASSERT_TRUE(start(7, mgtest::progressText({2})));
    G7_SymbolRec* game = enter(1);
    ASSERT_NE(game, nullptr);
    wait(0.6f);
    ASSERT_EQ(game->desk().state(), 2);
    const engine::Vec2 target = game->desk().symbols()[0]->getPosition();
    tap(45.f, 1248.62f);  // the pause button
    wait(0.2f);
    const float left = game->timeLeft();
    wait(3.f);
    EXPECT_EQ(game->timeLeft(), left) << "the level clock stands still";
    tap(target.x, target.y);
    EXPECT_EQ(game->questionIndex(), 0) << "the panel covers the board";
    ASSERT_TRUE(tapText("开始游戏"));
    wait(0.5f);
    EXPECT_LT(game->timeLeft(), left);
    tap(target.x, target.y);
    EXPECT_EQ(game->questionIndex(), 1);
    EXPECT_EQ(game->rightCount(), 1);
}

TEST_F(G7PlayTest, TimeRunningOutDuringAMarkEndsTheLevelWithoutANewQuestion) {
    ASSERT_TRUE(start(7, mgtest::progressText({2})));
    G7_SymbolRec* game = enter(1, [](G7_Data& d) { d.time = 2; });
    ASSERT_NE(game, nullptr);
    wait(1.2f);
    const engine::Vec2 target = game->desk().symbols()[0]->getPosition();
    tap(target.x, target.y);  // the mark runs until 2.3 s, past the 2 s of the level
    ASSERT_EQ(game->rightCount(), 1);
    wait(0.9f);
    ASSERT_EQ(host().requests().size(), 1u) << "the clock ended the level";
    EXPECT_EQ(host().requests()[0].stars, 0) << "1 right of 8";
    EXPECT_TRUE(g7bot::readSymbols(dump()).empty());
    wait(2.f);
    EXPECT_TRUE(g7bot::readSymbols(dump()).empty()) << "no question after the end";
    EXPECT_TRUE(hasText("未过关"));
    EXPECT_TRUE(hasText("1题正确"));
    EXPECT_EQ(host().requests().size(), 1u);
}

}  // namespace
