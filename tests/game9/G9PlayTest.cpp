// Game 9 played the way a player does: from the map through the ready panel, with real touches,
// reading both boards through the dump. Covers the grades of a stage, the judgement of taps,
// the map sequencer's timing, the clock, the back key, short map lists, maps without a play
// board, and a bot that passes every gate of the content with full score.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/g9/G9MapBuilder.h"
#include "core/g9/G9_BlockCrash.h"
#include "data/DataParse.h"
#include "data/GameData.h"
#include "engine/platform/SceneDump.h"
#include "tests/kit/DumpQuery.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G9Bot.h"

using engine::DumpNode;

namespace {

using mgtest::visibleImage;

// Replaces every map of the record with `count` maps of one shape.
void setMaps(G9_Data& r, int count, int cols, int rows, int units, int cap, int bace, int target) {
    for (auto* m : r.maps) delete m;
    r.maps.clear();
    for (int k = 0; k < count; ++k) {
        auto* m = new G9_Data::_data();
        m->cols = cols;
        m->rows = rows;
        m->units_number = units;
        m->units_size.assign(static_cast<size_t>(cap), 1);
        m->bace_map = bace;
        m->target_map = target;
        r.maps.push_back(m);
    }
}

class G9PlayTest : public mgtest::GameHarness {
protected:
    // Opens `gate` from the map, lets `tweak` edit the loaded record, starts the level and waits
    // for the first map to settle. Returns the running layer.
    G9_BlockCrash* enter(int gate, const std::function<void(G9_Data&)>& tweak = {}) {
        if (!start(9, mgtest::allOpen())) return nullptr;
        if (!openGate(gate)) return nullptr;
        G9_Data* record = DataParse::getInstance()->records().edit<G9_Data>();
        if (!record) return nullptr;
        if (tweak) tweak(*record);
        if (!pressStart()) return nullptr;
        m_bot = std::make_unique<G9Bot>(botDriver());
        if (!m_bot->waitForMap()) return nullptr;
        return layer();
    }

    G9_BlockCrash* layer() { return mgtest::findLayer<G9_BlockCrash>(); }

    // The bot's look at the game layer's part of the scene.
    g9bot::SeenBoards seen() {
        G9_BlockCrash* game = layer();
        return g9bot::readBoards(game ? engine::parseDump(engine::dumpScene(game)) : dump());
    }

    std::vector<DumpNode> gameDump() {
        G9_BlockCrash* game = layer();
        return game ? engine::parseDump(engine::dumpScene(game)) : dump();
    }

    void tapCell(const g9bot::SeenGrid& grid, int col, int row) {
        float x = 0.f, y = 0.f;
        grid.centre(col, row, x, y);
        tap(x, y);
    }

    // The removal that solves the map on screen once it is at rest; a map the player's taps put
    // out of reach is spoiled to its end and the next one taken. Empty when none came up.
    std::vector<g9bot::Tap> nextSolvableMap(G9Bot& bot) {
        for (int look = 0; look < 40; ++look) {
            wait(0.3f);
            const g9bot::SeenBoards seen = g9bot::readBoards(gameDump());
            G9_BlockCrash* game = layer();
            if (!game || !seen.found || !seen.settled || game->state() != G9_BlockCrash::Playing) continue;
            std::vector<g9bot::Tap> taps = g9bot::solve(seen.play, seen.target);
            if (!taps.empty()) return taps;
            if (!bot.playMap(true)) return {};
        }
        return {};
    }

    std::unique_ptr<G9Bot> m_bot;
};

// A strip of three single blocks: the target lacks one of them and nothing falls.
void strip(G9_Data& r) {
    r.task = 1;
    r.target = 1;
    r.time = 60;
    setMaps(r, 1, 3, 1, 3, 1, 0, 1);
}

}  // namespace

// ---- grades ------------------------------------------------------------------------------------

struct GradeCase {
    const char* name;
    std::vector<int> failMaps;  // 1-based maps the bot spoils
    int solved;
    bool request;
    int stars;
    const char* verdict;
};

void PrintTo(const GradeCase& c, std::ostream* os) { *os << c.name; }

class G9Grades : public G9PlayTest, public testing::WithParamInterface<GradeCase> {};

TEST_P(G9Grades, SolvedMapsOfFiveWithPassMarkThree) {
    const GradeCase& c = GetParam();
    ASSERT_TRUE(enter(1, [](G9_Data& r) {
        r.task = 5;
        r.target = 3;
    }));
    m_bot->playStage(c.failMaps, 120.f);
    if (c.request) {
        ASSERT_EQ(host().requests().size(), 1u);
        const auto& request = host().requests().front();
        EXPECT_EQ(request.game, "9");
        EXPECT_EQ(request.gate, "1");
        EXPECT_EQ(request.stars, c.stars);
        wait(0.5f);  // the reply, then the card
    } else {
        EXPECT_TRUE(host().requests().empty()) << "a failed stage asks nothing of the host";
    }
    EXPECT_TRUE(m_bot->resultShown());
    EXPECT_TRUE(hasText(c.verdict)) << dumpText();
    EXPECT_TRUE(hasText(std::to_string(c.solved) + "题正确"));
    EXPECT_TRUE(hasText("消除方块")) << "the title on the top bar";
    EXPECT_TRUE(hasText("第 一 关")) << "the gate line";
}

INSTANTIATE_TEST_SUITE_P(Cases, G9Grades,
                         testing::Values(GradeCase{"TwoSolvedFailAtOnce", {1, 3, 5}, 2, false, 0, "未过关"},
                                         GradeCase{"ThreeSolvedPass", {2, 4}, 3, true, 1, "已过关"},
                                         GradeCase{"FourSolvedPass", {5}, 4, true, 1, "已过关"},
                                         GradeCase{"AllSolvedFullScore", {}, 5, true, 3, "已过关"}),
                         [](const testing::TestParamInfo<GradeCase>& info) { return info.param.name; });

// ---- taps and their judgement ------------------------------------------------------------------

TEST_F(G9PlayTest, EqualCountOnOtherCellsGoesOnAndTheNextRemovalFails) {
    ASSERT_TRUE(enter(1, strip));
    const g9bot::SeenBoards before = seen();
    ASSERT_EQ(before.play.occupied(), 3);
    ASSERT_EQ(before.target.occupied(), 2);
    // A block the target keeps: two blocks are left, but not on the target's cells.
    int kept = -1;
    for (int i = 0; i < 3 && kept < 0; ++i) {
        if (before.target.at(i, 0) >= 0) kept = i;
    }
    ASSERT_GE(kept, 0);
    tapCell(before.play, kept, 0);
    wait(0.3f);
    const auto nodes = gameDump();
    EXPECT_FALSE(visibleImage(nodes, "game9/error.png")) << "not decided yet";
    EXPECT_FALSE(visibleImage(nodes, "game9/scuess.png"));
    EXPECT_EQ(seen().play.occupied(), 2);
    EXPECT_EQ(layer()->state(), G9_BlockCrash::Playing);

    // Any further removal leaves fewer blocks than the target: failed.
    const g9bot::SeenBoards after = seen();
    int other = -1;
    for (int i = 0; i < 3 && other < 0; ++i) {
        if (after.play.at(i, 0) >= 0) other = i;
    }
    tapCell(after.play, other, 0);
    EXPECT_TRUE(visibleImage(gameDump(), "game9/error.png"));
    EXPECT_EQ(layer()->state(), G9_BlockCrash::MapDone);
    // The last map failed and the stage with it: the card at once, nothing sent.
    wait(1.5f);
    EXPECT_TRUE(m_bot->resultShown());
    EXPECT_TRUE(hasText("未过关"));
    EXPECT_TRUE(host().requests().empty());
}

TEST_F(G9PlayTest, TapsOutsideTheBoardOrOnEmptyCellsDoNothing) {
    ASSERT_TRUE(enter(1, strip));
    const g9bot::SeenBoards before = seen();
    // The strip has one row: every cell above it is empty.
    tapCell(before.play, 1, 2);
    tap(40.f, 400.f);   // left of the board
    tap(375.f, 60.f);   // below it
    tap(700.f, 400.f);  // right of it
    tap(375.f, 760.f);  // above it, between the boards
    wait(0.3f);
    EXPECT_EQ(seen().play.occupied(), 3);
    EXPECT_EQ(layer()->state(), G9_BlockCrash::Playing);
}

namespace {

// The seed (as pinDraws takes it for the second map) whose board takes both removals of a 4 x 4
// board of single blocks from one column: tapping that column's bottom block twice solves it.
long seedForOneColumn(const g9::MapShape& shape) {
    for (long s = 1; s < 5000; ++s) {
        srand48(s);
        srand48(s);
        g9::BuiltMap built;
        if (!g9::buildMap(shape, built) || !built.play) continue;
        int short_ = 0;
        for (int i = 0; i < shape.cols; ++i) {
            int count = 0;
            for (int j = 0; j < shape.rows; ++j) count += built.target.grid.at(i, j) ? 1 : 0;
            short_ += count == shape.rows - 2 ? 1 : 0;
        }
        if (short_ == 1) return s - 1;  // the second map is seeded with seed + 1
    }
    return -1;
}

}  // namespace

TEST_F(G9PlayTest, TapsDuringFallsAreAccepted) {
    // Two maps of single blocks filling a 4 x 4 board, two to remove.
    ASSERT_TRUE(enter(1, [](G9_Data& r) {
        r.task = 2;
        r.target = 1;
        setMaps(r, 2, 4, 4, 16, 1, 0, 2);
    }));
    g9::MapShape shape;
    shape.cols = shape.rows = 4;
    shape.unitsNumber = 16;
    shape.capLength = 1;
    shape.baceMap = 0;
    shape.targetMap = 2;
    const long seed = seedForOneColumn(shape);
    ASSERT_GE(seed, 0);
    layer()->pinDraws(seed);
    ASSERT_TRUE(m_bot->playMap());
    ASSERT_TRUE(m_bot->waitForMap());
    ASSERT_EQ(layer()->mapIndex(), 2);

    const g9bot::SeenBoards board = seen();
    ASSERT_EQ(board.play.occupied(), 16);
    int column = -1;
    for (int i = 0; i < 4; ++i) {
        if (board.target.at(i, 2) < 0) column = i;
    }
    ASSERT_GE(column, 0) << "the column two short";
    tapCell(board.play, column, 0);
    EXPECT_FALSE(seen().settled) << "the three blocks above are falling";
    tapCell(board.play, column, 0);
    EXPECT_TRUE(visibleImage(gameDump(), "game9/scuess.png")) << "solved during the fall";
    EXPECT_EQ(layer()->solvedCount(), 2);
}

TEST_F(G9PlayTest, NextMapComesOneSecondAfterTheLastFall) {
    ASSERT_TRUE(enter(1, [](G9_Data& r) {
        r.task = 2;
        r.target = 1;
    }));
    ASSERT_TRUE(m_bot->playMap());
    ASSERT_EQ(layer()->state(), G9_BlockCrash::MapDone);
    // Taps after the decision change nothing (counted once the last fall is over).
    wait(0.25f);
    const int left = seen().play.occupied();
    for (float x = 120.f; x < 650.f; x += 100.f) tap(x, 130.f);
    EXPECT_EQ(seen().play.occupied(), left);
    EXPECT_EQ(layer()->mapIndex(), 1);
    // The last fall takes at most 0.2 s, then 1 s of wait (0.45 s of waiting and taps above).
    wait(0.45f);
    EXPECT_EQ(layer()->mapIndex(), 1) << "1 s of wait has not passed";
    wait(0.55f);
    EXPECT_EQ(layer()->mapIndex(), 2);
    EXPECT_EQ(layer()->state(), G9_BlockCrash::Playing);
}

// ---- the stage -----------------------------------------------------------------------------------

TEST_F(G9PlayTest, ClockRunningOutEndsTheStage) {
    ASSERT_TRUE(enter(1, [](G9_Data& r) { r.time = 2; }));
    wait(2.5f);
    EXPECT_TRUE(m_bot->resultShown());
    EXPECT_TRUE(hasText("未过关"));
    EXPECT_TRUE(hasText("0题正确"));
    EXPECT_TRUE(host().requests().empty());
}

TEST_F(G9PlayTest, BackKeyDoesNothing) {
    ASSERT_TRUE(enter(1));
    keyBack();
    wait(0.3f);
    EXPECT_FALSE(hasText("游戏暂停"));
    EXPECT_EQ(layer()->state(), G9_BlockCrash::Playing);
    EXPECT_TRUE(m_bot->playMap());
}

TEST_F(G9PlayTest, ShortMapListEndsAfterItsLastMap) {
    // Five maps to play, three in the list: the stage ends after the third.
    ASSERT_TRUE(enter(1, [](G9_Data& r) {
        r.task = 5;
        r.target = 2;
        for (size_t k = 3; k < r.maps.size(); ++k) delete r.maps[k];
        r.maps.resize(3);
    }));
    EXPECT_EQ(m_bot->playStage({}, 60.f), 3);
    ASSERT_EQ(host().requests().size(), 1u);
    EXPECT_EQ(host().requests().front().stars, 1) << "3 of 5 solved, pass mark 2";
    wait(0.5f);
    EXPECT_TRUE(hasText("3题正确"));
}

TEST_F(G9PlayTest, MapWithoutPlayBoardIsSkipped) {
    ASSERT_TRUE(start(9, mgtest::allOpen()));
    ASSERT_TRUE(openGate(1));
    G9_Data* record = DataParse::getInstance()->records().edit<G9_Data>();
    ASSERT_NE(record, nullptr);
    record->task = 3;
    record->target = 2;
    ASSERT_TRUE(pressStart());
    // The second map never reaches its copy step: the edit comes after the ready panel's and the
    // layer's checks, while the first map is in play.
    ASSERT_EQ(layer()->mapIndex(), 1);
    record->maps[1]->bace_map = record->maps[1]->target_map;
    G9Bot bot(botDriver());
    EXPECT_EQ(bot.playStage({}, 60.f), 2);
    EXPECT_TRUE(app().logContains("yields no play board, skipped"));
    ASSERT_EQ(host().requests().size(), 1u);
    EXPECT_EQ(host().requests().front().stars, 1) << "2 of 3 solved";
}

// ---- an impatient player -----------------------------------------------------------------------

// Taps everywhere twice during every drop-in and fall, pauses and goes to the background while
// blocks move, restarts mid-map from the pause panel and leaves mid-map: the level carries on or
// goes cleanly (the sanitized build catches what it would not).
TEST_F(G9PlayTest, ImpatientPlayerLeavesNothingBroken) {
    ASSERT_TRUE(start(9, mgtest::allOpen()));
    ASSERT_TRUE(openGate(3));
    ASSERT_TRUE(pressStart());
    // During the drop-in of the first map: taps all over both boards, twice.
    for (int k = 0; k < 2; ++k) {
        for (float y = 150.f; y < 1150.f; y += 120.f) tap(375.f + (k ? 90.f : -90.f), y);
    }
    // Those taps took groups off: the map may be out of reach now (or left with as many blocks
    // as the target on other cells); then it is spoiled to the end and the next one is played.
    G9Bot bot(botDriver());
    const std::vector<g9bot::Tap> taps = nextSolvableMap(bot);
    ASSERT_FALSE(taps.empty());
    // One removal, then the app goes away and comes back while the blocks fall.
    tap(taps[0].x, taps[0].y);
    background();
    frames(2);
    foreground();
    EXPECT_TRUE(hasText("游戏暂停"));
    tap(375.f, 400.f);  // on the panel, over the board
    ASSERT_TRUE(tapText("开始游戏"));
    wait(0.3f);
    ASSERT_TRUE(bot.waitForMap());
    ASSERT_TRUE(bot.playMap());
    // Taps on the mark and the settling board, twice each.
    for (int k = 0; k < 2; ++k) tap(375.f, 533.6f);
    ASSERT_TRUE(bot.waitForMap());
    // Restart from the pause panel while blocks fall: a new level of the same gate.
    const g9bot::SeenBoards seen2 = g9bot::readBoards(gameDump());
    const auto taps2 = g9bot::solve(seen2.play, seen2.target);
    ASSERT_FALSE(taps2.empty());
    tap(taps2[0].x, taps2[0].y);
    ASSERT_TRUE(tapItem("main/pause.png"));
    wait(0.1f);
    ASSERT_TRUE(tapText("重新开始"));
    tap(375.f, 400.f);
    tap(375.f, 400.f);
    G9Bot again(botDriver());
    const std::vector<g9bot::Tap> taps3 = nextSolvableMap(again);
    ASSERT_FALSE(taps3.empty());
    EXPECT_LE(layer()->mapIndex(), 3) << "the restarted level begins again (the taps above may end a map)";
    EXPECT_TRUE(host().requests().empty());
    // Leave mid-fall through the pause panel's exit: back on the map, nothing sent.
    tap(taps3[0].x, taps3[0].y);
    ASSERT_TRUE(tapItem("main/pause.png"));
    wait(0.1f);
    ASSERT_TRUE(tapText("退出"));
    tap(375.f, 400.f);
    tap(375.f, 400.f);
    wait(1.f);
    EXPECT_EQ(layer(), nullptr);
    EXPECT_TRUE(host().requests().empty());
    // The same gate again, played through to its card; taps on the growing card, twice.
    ASSERT_TRUE(openGate(3));
    ASSERT_TRUE(pressStart());
    G9Bot last(botDriver());
    last.playStage();
    for (int k = 0; k < 2; ++k) tap(375.f, 700.f);
    wait(0.5f);
    ASSERT_EQ(host().requests().size(), 1u);
    EXPECT_EQ(host().requests().front().stars, 3);
    EXPECT_TRUE(hasText("已过关"));
}

// However the stage ends, the map sequencer stops with it (nothing is left to build, and a
// still result screen lets the engine sleep), and the card's gate line is logged under the
// card's step, "finish".
TEST_F(G9PlayTest, TheSequencerStopsWithTheStage) {
    const struct {
        const char* name;
        std::function<void(G9_Data&)> tweak;
        bool solve;
    } cases[] = {
        {"the last map solved", strip, true},
        {"the clock runs out", [](G9_Data& r) { r.time = 2; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(enter(1, c.tweak));
        ASSERT_TRUE(layer()->isScheduled("update")) << "the sequencer runs in play";
        if (c.solve) {
            ASSERT_TRUE(m_bot->playMap());
        }
        wait(3.f);  // the end, the reply, the card and its bar
        ASSERT_TRUE(m_bot->resultShown());
        EXPECT_FALSE(layer()->isScheduled("update"));
        bool logged = false;
        for (const std::string& line : app().logLines())
            logged =
                logged || (line.find("::finish::") != std::string::npos && line.find("第 一 关") != std::string::npos);
        EXPECT_TRUE(logged) << "the gate line under finish";
    }
}
