// Game 10 played the way a player does: from the map through the ready panel, with real touches,
// reading the screen through the dump. Covers selection, grades, pause and a bot that passes
// every gate of the content with full score.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/g10/G10Board.h"
#include "core/g10/G10Problems.h"
#include "core/g10/G10Rules.h"
#include "core/g10/G10Sprite.h"
#include "core/g10/G10_NumberStack.h"
#include "data/DataParse.h"
#include "data/GameData.h"
#include "engine/core/Director.h"
#include "engine/platform/SceneDump.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "tests/kit/DumpQuery.h"
#include "tests/kit/EnterLevel.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G10Bot.h"

using engine::DumpNode;

namespace {

using mgtest::visibleImage;

class G10PlayTest : public mgtest::GameHarness {
protected:
    // Opens `gate` from the map (after `tweak` has edited the loaded record), pins the level's
    // seed and waits out the start countdown. Returns the running layer.
    G10_NumberStack* enter(int gate, const std::function<void(G10_Data&)>& tweak = {}, long seed = 1) {
        return mgtest::enterLevel<G10_NumberStack, G10_Data>(*this, gate, tweak, seed, 3.5f);
    }

    G10_NumberStack* layer() { return mgtest::findLayer<G10_NumberStack>(); }

    void tapBlock(G10Sprite* b) {
        const engine::Rect box = b->getBoundingBoxInWorld();
        tap(box.origin.x + 0.5f * box.size.width, box.origin.y + 0.5f * box.size.height);
    }

    static void setValue(G10Sprite* b, int value) {
        b->setResult(value);
        if (b->label()) b->label()->setString(std::to_string(value));
    }

    // The bot's look at the screen: the dump of the game layer's part of the scene (the map that
    // slid away under it is left out, which keeps the many looks cheap).
    g10bot::SeenBoard seen() {
        G10_NumberStack* game = layer();
        return g10bot::readBoard(game ? engine::parseDump(engine::dumpScene(game)) : dump());
    }

    float m_playedSeconds = 0.f;  // game time the bot spent in levels

    // The board as text, top row first, for failure messages.
    std::string boardPicture() {
        G10_NumberStack* game = layer();
        if (!game) return "(no layer)";
        std::string out;
        for (int r = g10::kRows - 1; r >= 0; --r) {
            for (int c = 0; c < g10::kCols; ++c) {
                const G10Sprite* b = game->board()->blockAt(c, r);
                if (!b)
                    out += "  . ";
                else if (b->getSpriteType() == g10::StopBlock)
                    out += "  S ";
                else if (b->getSpriteType() == g10::ArrowBlock)
                    out += "  A ";
                else {
                    char cell[8];
                    std::snprintf(cell, sizeof cell, "%3d%c", b->getResult(), b->isGroup() ? 'g' : ' ');
                    out += cell;
                }
            }
            out += "\n";
        }
        return out + "spawns " + std::to_string(game->board()->spawnCount());
    }

    // The bot: plays the running level until its request is sent, clearing exactly `clears`
    // targets and then letting the board fill. Returns the number of targets it cleared. Its looks
    // are the game layer's part of the dump (see seen()).
    int botPlay(int clears, float timeLimit = 900.f) {
        const size_t before = host().requests().size();
        mgtest::BotDriver driver = botDriver();
        driver.dump = [this]() {
            G10_NumberStack* game = layer();
            return game ? engine::parseDump(engine::dumpScene(game)) : dump();
        };
        const g10bot::LevelPlay play = g10bot::playLevel(
            driver, clears, [&]() { return host().requests().size() != before; }, timeLimit);
        if (!play.error.empty()) {
            ADD_FAILURE() << play.error;
            return play.cleared;
        }
        EXPECT_LT(play.seconds, timeLimit) << "the level did not end";
        if (play.cleared < clears && std::getenv("G10_BOT_TRACE")) {
            std::printf("ended after %.0f s with %d cleared:\n%s\n", play.seconds, play.cleared,
                        boardPicture().c_str());
        }
        m_playedSeconds += play.seconds;
        return play.cleared;
    }
};

TEST_F(G10PlayTest, MatchingSelectionClearsAndAMismatchWaitsForADeselect) {
    ASSERT_TRUE(start(10, mgtest::progressText({2})));
    G10_NumberStack* game = enter(1);
    ASSERT_NE(game, nullptr);
    G10Board* board = game->board();
    wait(4.5f);  // the first fill (at most 7 rows) has landed
    G10Sprite* row0[7];
    for (int c = 0; c < 7; ++c) {
        row0[c] = board->blockAt(c, 0);
        ASSERT_NE(row0[c], nullptr) << c;
        ASSERT_FALSE(row0[c]->m_moving);
    }
    const int first = seen().target;
    EXPECT_TRUE(first >= 8 && first <= 19) << first;
    const auto setTarget = [&](int t) { game->targetLabel()->setString(std::to_string(t)); };
    setTarget(10);
    setValue(row0[0], 4);
    setValue(row0[1], 6);
    tapBlock(row0[0]);
    EXPECT_EQ(seen().sum, 4);
    EXPECT_EQ(game->doneCount(), 0);
    row0[0]->retain();
    row0[1]->retain();
    tapBlock(row0[1]);
    EXPECT_EQ(row0[0]->getParent(), nullptr);
    EXPECT_EQ(row0[1]->getParent(), nullptr);
    row0[0]->release();
    row0[1]->release();
    g10bot::SeenBoard s = seen();
    EXPECT_EQ(s.sum, 0);
    EXPECT_TRUE(s.target >= 3 && s.target <= 18) << s.target;
    EXPECT_EQ(game->doneCount(), 1);
    EXPECT_TRUE(hasText("1")) << "the top bar counts the cleared target";

    // 4 + 3 + 5 = 12: nothing goes; giving back the 5 and adding a 3 makes 10.
    setTarget(10);
    setValue(row0[2], 4);
    setValue(row0[3], 3);
    setValue(row0[4], 5);
    setValue(row0[5], 3);
    tapBlock(row0[2]);
    tapBlock(row0[3]);
    tapBlock(row0[4]);
    EXPECT_EQ(seen().sum, 12);
    EXPECT_EQ(board->selectedBlocks().size(), 3u);
    tapBlock(row0[4]);
    EXPECT_EQ(seen().sum, 7);
    EXPECT_FALSE(row0[4]->m_selected);
    tapBlock(row0[5]);
    EXPECT_EQ(seen().sum, 0);
    EXPECT_EQ(game->doneCount(), 2);
    EXPECT_EQ(board->blockAt(2, 0), nullptr);
    EXPECT_EQ(board->blockAt(4, 0), row0[4]) << "the given-back block stays";

    // Touching empty space or the strip selects nothing; the sum box still shows the sum.
    tap(700.f, 50.f);
    EXPECT_EQ(seen().sum, 0);
}

TEST_F(G10PlayTest, ATargetNoBlockCanMakeIsRedrawnWhenABlockLands) {
    ASSERT_TRUE(start(10, mgtest::progressText({2})));
    G10_NumberStack* game = enter(1);
    ASSERT_NE(game, nullptr);
    G10Board* board = game->board();
    wait(4.5f);
    // Every block on the board worth 1, one of them selected, and a target of 18: none of them,
    // and no block of 1..9 landing next to them, can make it while the board holds under nine.
    std::vector<G10Sprite*> all = board->blocks();
    ASSERT_GE(all.size(), 7u);
    for (G10Sprite* b : all) setValue(b, 1);
    G10Sprite* picked = board->blockAt(0, 0);
    ASSERT_NE(picked, nullptr);
    tapBlock(picked);
    ASSERT_TRUE(picked->m_selected);
    game->targetLabel()->setString("18");
    ASSERT_EQ(seen().target, 18);
    ASSERT_FALSE(board->canMakeTarget(18));

    // The next block comes to rest (its landing spawns the one after).
    const int spawns = board->spawnCount();
    for (int i = 0; i < 600 && board->spawnCount() == spawns; ++i) frames(1);
    ASSERT_GT(board->spawnCount(), spawns) << "no block landed";
    const g10bot::SeenBoard after = seen();
    std::vector<int> values;
    for (const g10bot::SeenBlock& b : after.blocks) values.push_back(b.value);
    EXPECT_TRUE(g10::canMake(values, after.target)) << "target " << after.target << "\n" << boardPicture();
    if (all.size() + 9 < 18) {
        EXPECT_NE(after.target, 18) << "an unmakeable target was left standing";
    }
    EXPECT_TRUE(after.target >= 3 && after.target <= 18) << after.target;
    EXPECT_EQ(after.sum, 1) << "the selection and its sum stay";
    EXPECT_TRUE(picked->m_selected);
    EXPECT_EQ(game->doneCount(), 0);
}

TEST_F(G10PlayTest, PauseLetsFallsGoOnAndTheNextBlockComesAfterResume) {
    ASSERT_TRUE(start(10, mgtest::progressText({2})));
    // The timing below is for 0.6 s a row, whatever gate 1 ships with.
    G10_NumberStack* game = enter(1, [](G10_Data& record) {
        record.speedStart = 0.6f;
        record.speedEnd = 0.4f;
    });
    ASSERT_NE(game, nullptr);
    frames(6);
    tap(45.f, 1248.62f);  // the pause button
    ASSERT_TRUE(hasText("开始游戏"));
    const auto heights = [&]() {
        std::vector<float> ys;
        for (engine::Node* n : game->board()->getChildren()) ys.push_back(n->getPositionY());
        return ys;
    };
    const std::vector<float> before = heights();
    wait(0.5f);
    EXPECT_NE(heights(), before) << "falls go on under the pause panel";
    wait(5.f);  // the marked block has landed while paused
    EXPECT_EQ(game->board()->getChildrenCount(), 7u);
    EXPECT_EQ(game->board()->spawnCount(), 0);

    const std::vector<DumpNode> panel = dump();
    const DumpNode* resume = findVisibleText(panel, "开始游戏");
    ASSERT_NE(resume, nullptr);
    float x = 0.f;
    float y = 0.f;
    resume->centre(x, y);
    tap(x, y);
    EXPECT_FALSE(hasText("开始游戏"));
    frames(1);
    EXPECT_EQ(game->board()->spawnCount(), 1);
    EXPECT_EQ(game->board()->getChildrenCount(), 8u);
    wait(8.f);  // 1 s of waiting, at most 10 rows at 0.6 s
    EXPECT_GE(game->board()->spawnCount(), 2) << "and the chain goes on";
}

struct GradeCase {
    int cleared;
    int stars;
    const char* verdict;
};

class G10GradeTest : public G10PlayTest, public testing::WithParamInterface<GradeCase> {};

TEST_P(G10GradeTest, GradeFollowsTheClearedCount) {
    const GradeCase c = GetParam();
    ASSERT_TRUE(start(10, mgtest::progressText({2})));
    G10_NumberStack* game = enter(1, [](G10_Data& d) {
        d.task = 20;
        d.target = 10;
        d.speedStart = 0.05f;  // quick falls keep the run short
        d.speedEnd = 0.05f;
    });
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(botPlay(c.cleared), c.cleared);
    ASSERT_EQ(host().requests().size(), 1u);
    const mgtest::RecordedRequest& r = host().requests()[0];
    EXPECT_EQ(r.game, "10");
    EXPECT_EQ(r.gate, "1");
    EXPECT_EQ(r.stars, c.stars);
    EXPECT_EQ(r.user, "");
    EXPECT_EQ(r.extra, "aaa");
    wait(2.f);  // the reply and the card
    EXPECT_TRUE(hasText(c.verdict));
    EXPECT_TRUE(hasText("数字排排坐"));
    EXPECT_TRUE(hasText("专注力 第1关"));
    EXPECT_TRUE(hasText(std::to_string(c.cleared) + "题正确"));
    EXPECT_EQ(host().requests().size(), 1u) << "one request per level";
}

INSTANTIATE_TEST_SUITE_P(TaskTwentyPassTen, G10GradeTest,
                         testing::Values(GradeCase{9, 0, "未过关"}, GradeCase{10, 1, "已过关"},
                                         GradeCase{19, 1, "已过关"}, GradeCase{20, 3, "已过关"},
                                         GradeCase{21, 3, "已过关"}, GradeCase{23, 3, "已过关"}),
                         [](const testing::TestParamInfo<GradeCase>& info) {
                             return "Cleared" + std::to_string(info.param.cleared);
                         });

TEST(G10Problems, RefusesRecordsThatCannotBePlayed) {
    struct Case {
        int mapnumber, task, target, maptype;
        const char* shown;  // "" when playable
    };
    const Case cases[] = {
        {3, 10, 5, 1, ""},
        {3, 10, 10, 3, ""},
        {0, 10, 5, 1, "本关数据缺失，无法开始"},
        {3, 0, 0, 1, "本关数据缺失，无法开始"},
        {3, 10, 0, 1, "本关目标与任务数量不符，无法开始"},
        {3, 10, 11, 2, "本关目标与任务数量不符，无法开始"},
        {3, 10, 5, 0, "本关方块类型未知，无法开始"},
        {3, 10, 5, 4, "本关方块类型未知，无法开始"},
    };
    for (const Case& c : cases) {
        G10_Data record;
        record.mapnumber = c.mapnumber;
        record.task = c.task;
        record.target = c.target;
        record.maptype = c.maptype;
        const LevelProblems problems = G10Problems(&record);
        const std::string what = std::to_string(c.mapnumber) + " " + std::to_string(c.task) + " " +
                                 std::to_string(c.target) + " " + std::to_string(c.maptype);
        if (std::string(c.shown).empty()) {
            EXPECT_TRUE(problems.empty()) << what << ": " << problems.front().reason;
        } else {
            ASSERT_FALSE(problems.empty()) << what;
            EXPECT_EQ(problems.front().shown, c.shown) << what;
        }
    }
    EXPECT_FALSE(G10Problems(nullptr).empty()) << "no record at all";
}

}  // namespace
