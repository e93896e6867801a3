// Game 5 played the way a player does: from the map through the ready panel, with real swipes,
// reading the screen through the dump. Boards a case needs are written into the loaded record
// before the start button is pressed (the layer copies its first board when it is made).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/g5/G5Rules.h"
#include "core/g5/G5_Plumber.h"
#include "data/DataParse.h"
#include "data/GameData.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/SceneDump.h"
#include "tests/kit/DumpQuery.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G5Bot.h"

using engine::DumpNode;

namespace {

using Codes = std::vector<std::string>;

// One slide up of the straight pipe below the gap joins a2 -> l2 -> a4 along the top row.
const Codes kOneSlide = {"a2", "null", "a4", "b",  //
                         "b",  "l2",   "b",  "b",  //
                         "b",  "b",    "b",  "b",  //
                         "b",  "b",    "b",  "b"};

// Replaces board `m` of the record with `codes` (row-major, 16 codes).
void setBoard(G5_Data& record, int m, const Codes& codes) {
    G5_Data::Map& map = record.maps[static_cast<size_t>(m)];
    for (auto& row : map)
        for (G5_Data::_data* cell : row) delete cell;
    map.assign(g5::kSide, G5_Data::Row());
    for (size_t i = 0; i < codes.size(); ++i)
        map[i / g5::kSide].push_back(DataParse::getGame5Direction(codes[i].c_str()));
}

using mgtest::countImage;

// The top bar's four board icons, left to right, as image names.
std::vector<std::string> icons(const std::vector<DumpNode>& nodes) {
    std::vector<std::string> out;
    for (const DumpNode& n : nodes) {
        const std::string image = n.image();
        if (n.visible() && image.rfind("game1/", 0) == 0 && n.posY() > 1200.f &&
            (image == "game1/noanswer.png" || image == "game1/answering.png" || image == "game1/scuess.png" ||
             image == "game1/answererror.png"))
            out.push_back(image.substr(6, image.size() - 10));
    }
    return out;
}

float timeBarPercent(const std::vector<DumpNode>& nodes) {
    for (const DumpNode& n : nodes)
        if (n.type == "ProgressTimer" && n.posY() > 1100.f) return n.percent();
    return -1.f;
}

class G5PlayTest : public mgtest::GameHarness {
protected:
    void SetUp() override { ASSERT_TRUE(start(5, mgtest::progressText({2, 2, 2}))); }

    // Opens `gate`, lets `tweak` edit the loaded record, presses start and waits out the
    // countdown and the first board's build.
    G5_Plumber* enter(int gate, const std::function<void(G5_Data&)>& tweak = {}) {
        if (!openGate(gate)) return nullptr;
        G5_Data* record = DataParse::getInstance()->records().edit<G5_Data>();
        if (!record) return nullptr;
        if (tweak) tweak(*record);
        if (!pressStart()) return nullptr;
        wait(3.5f);
        return layer();
    }

    G5_Plumber* layer() { return mgtest::findLayer<G5_Plumber>(); }

    // The game layer's part of the scene (the map under it left out).
    std::vector<DumpNode> look() {
        G5_Plumber* game = layer();
        return game ? engine::parseDump(engine::dumpScene(game)) : dump();
    }
    g5bot::SeenBoard seen() { return g5bot::readBoard(look()); }

    // A swipe through real touches: down, two moves, up (a frame each).
    int swipe(float x1, float y1, float x2, float y2) {
        touchDown(x1, y1);
        touchMove(0.5f * (x1 + x2), 0.5f * (y1 + y2));
        touchMove(x2, y2);
        touchUp(x2, y2);
        return 4;
    }
    void swipeCell(int index, float dx, float dy) {
        const float x = g5::cellX(index % g5::kSide);
        const float y = g5::cellY(index / g5::kSide);
        swipe(x, y, x + dx, y + dy);
    }

    std::string cellCode(const g5bot::SeenBoard& b, int index) {
        const g5::Cell& c = b.board[static_cast<size_t>(index)];
        if (c.empty) return "null";
        return std::to_string(c.dirA) + std::to_string(c.dirB);
    }
};

TEST_F(G5PlayTest, TheScreenHoldsTheBoardTheBannerAndTheTopBarWhereTheyBelong) {
    ASSERT_TRUE(enter(1, [&](G5_Data& r) {
        setBoard(r, 0, kOneSlide);
        r.timeLimit = 100;
    }));
    wait(1.f);  // the banner has faded in
    const std::vector<DumpNode> nodes = look();
    const DumpNode* bar = nullptr;
    for (const DumpNode& n : nodes)
        if (n.tag() == 111 && n.image() == "main/top_bg.png") bar = &n;
    ASSERT_TRUE(bar);
    float box[4];
    ASSERT_TRUE(bar->box(box));
    const float x0 = box[0], y0 = box[1], w = box[2], h = box[3];
    EXPECT_NEAR(y0 + h, 1334.f, 0.01f) << "the top bar hangs from the top of the screen";

    struct Expect {
        const char* name;
        std::string image;  // or a label text
        bool label;
        float x, y;
        int count;
    };
    const Expect expects[] = {
        {"progress caption", "通关进度", true, x0 + 0.85f * w, y0 + 0.55f * h, 1},
        {"first icon, in play", "game1/answering.png", false, x0 + 0.8f * w, y0 + 0.3f * h, 1},
        {"fourth icon, not played", "game1/noanswer.png", false, x0 + 0.8f * w + 75.f, y0 + 0.3f * h, 3},
        {"mission banner text", "连接下边目标管道", true, 375.f, 1067.2f, 1},
        {"board image", "game5/bg.png", false, 355.5f, 639.1f, 1},
        {"start pipe at row 0, column 0", "game5/a2.png", false, 127.5f, 867.1f, 1},
        {"straight at row 1, column 1", "game5/l2.png", false, 279.5f, 715.1f, 1},
        {"blank at row 3, column 3", "game5/b.png", false, 583.5f, 411.1f, 12},
    };
    for (const Expect& e : expects) {
        int found = 0;
        bool placed = false;
        for (const DumpNode& n : nodes) {
            if (!n.visible() || (e.label ? n.text() : n.image()) != e.image) continue;
            ++found;
            float cx = 0.f, cy = 0.f;
            n.centre(cx, cy);
            placed = placed || (std::fabs(cx - e.x) < 0.6f && std::fabs(cy - e.y) < 0.6f);
        }
        EXPECT_EQ(found, e.count) << e.name;
        EXPECT_TRUE(placed) << e.name;
    }
    // The time bar sits on the top bar's lower edge, centred, and shows the time left.
    const DumpNode* timer = nullptr;
    for (const DumpNode& n : nodes)
        if (n.type == "ProgressTimer") timer = &n;
    ASSERT_TRUE(timer);
    EXPECT_NEAR(timer->posX(), x0 + 0.5f * w, 0.6f);
    EXPECT_NEAR(timer->posY(), y0, 0.6f);
    EXPECT_NEAR(timer->percent(), 99.f, 0.5f) << "1 s of 100 gone";
}

TEST_F(G5PlayTest, SwipesReadAsThePlayerMeantThem) {
    // The straight pipe at (1, 0) has the gap on its right and a blank below it.
    const Codes board = {"a2", "b",    "b", "a4",  //
                         "l2", "null", "b", "b",   //
                         "b",  "b",    "b", "b",   //
                         "b",  "b",    "b", "b"};
    ASSERT_TRUE(enter(1, [&](G5_Data& r) { setBoard(r, 0, board); }));
    ASSERT_TRUE(seen().settled);
    struct Step {
        const char* name;
        int from;
        float dx, dy;
        int pipeAt;  // where the straight pipe stands afterwards
    };
    const Step steps[] = {
        {"a tap (20 across, 20 up) moves nothing", 4, 20.f, 20.f, 4},
        {"equal axes read vertical: down onto the blank, nothing", 4, 60.f, -60.f, 4},
        {"up onto an end pipe, nothing", 4, 0.f, 90.f, 4},
        {"left off the board, nothing", 4, -90.f, 0.f, 4},
        {"from the empty cell, nothing", 5, -90.f, 0.f, 4},
        {"from a fixed blank towards the gap, nothing", 6, -90.f, 0.f, 4},
        {"21 across is a swipe: right into the gap", 4, 21.f, 0.f, 5},
        {"back left into the gap", 5, -61.f, 60.f, 4},
    };
    for (const Step& s : steps) {
        swipeCell(s.from, s.dx, s.dy);
        wait(0.5f);
        const g5bot::SeenBoard b = seen();
        ASSERT_TRUE(b.settled) << s.name;
        EXPECT_EQ(cellCode(b, s.pipeAt), "42") << s.name;
        EXPECT_EQ(b.tiles, 15) << s.name;
    }
}

TEST_F(G5PlayTest, ATouchDuringASlideMovesNothingMore) {
    const Codes board = {"a2", "null", "null", "a4",  //
                         "b",  "l2",   "b",    "b",   //
                         "b",  "b",    "b",    "b",   //
                         "b",  "b",    "b",    "b"};
    ASSERT_TRUE(enter(1, [&](G5_Data& r) { setBoard(r, 0, board); }));
    swipeCell(5, 0.f, 90.f);  // up into (0, 1)
    // While it rises, swipe it again (twice) towards (0, 2): refused until it has settled.
    swipeCell(5, 0.f, 90.f);
    swipe(g5::cellX(1), g5::cellY(0) - 60.f, g5::cellX(2), g5::cellY(0) - 60.f);
    wait(0.5f);
    const g5bot::SeenBoard b = seen();
    ASSERT_TRUE(b.settled);
    EXPECT_EQ(cellCode(b, 1), "42");
    EXPECT_EQ(cellCode(b, 2), "null");
}

TEST_F(G5PlayTest, AThirdEndPipeOnThePathStopsTheWalk) {
    // Any slide walks the path: a3 -> l1 -> l1 -> c1 -> (a4 | l2) -> c4 -> l1 -> l1 -> a3.
    struct Case {
        const char* name;
        const char* bottom;  // the cell at row 3, column 1
        int lit;
    };
    const Case cases[] = {
        {"a third end pipe there: nothing lights", "a4", 0},
        {"a straight there: the ten tiles of the path light", "l2", 10},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(start(5, mgtest::progressText({2})));
        const Codes board = {"a3", "null",   "b",  "a3",  //
                             "l1", "l2",     "b",  "l1",  //
                             "l1", "b",      "b",  "l1",  //
                             "c1", c.bottom, "l2", "c4"};
        ASSERT_TRUE(enter(1, [&](G5_Data& r) { setBoard(r, 0, board); })) << c.name;
        swipeCell(5, 0.f, 90.f);  // the spare straight rises into the gap
        wait(0.5f);
        const g5bot::SeenBoard b = seen();
        EXPECT_EQ(b.lit, c.lit) << c.name;
        EXPECT_EQ(b.board[1].empty, false) << c.name << ": the slide happened";
    }
}

TEST_F(G5PlayTest, TheJoinedPathLightsAndTheNextBoardComesAfterOneAndAHalfSeconds) {
    G5_Plumber* game = enter(1, [&](G5_Data& r) { setBoard(r, 0, kOneSlide); });
    ASSERT_TRUE(game);
    EXPECT_EQ(icons(look()), (std::vector<std::string>{"answering", "noanswer", "noanswer", "noanswer"}));
    swipeCell(5, 0.f, 90.f);
    wait(0.35f);
    std::vector<DumpNode> nodes = look();
    EXPECT_EQ(
        countImage(nodes, "game5/a2_1.png") + countImage(nodes, "game5/l2_1.png") + countImage(nodes, "game5/a4_1.png"),
        3)
        << "the three tiles of the path are lit";
    EXPECT_EQ(countImage(nodes, "game5/b_1.png"), 0) << "tiles off the path stay plain";
    const float before = timeBarPercent(nodes);
    wait(1.3f);
    nodes = look();
    EXPECT_EQ(countImage(nodes, "game5/a2_1.png"), 1) << "still the lit board 1.3 s later";
    EXPECT_LT(timeBarPercent(nodes), before) << "the clock runs while the path is shown";
    wait(0.3f);  // past 1.5 s, the board change under way
    EXPECT_EQ(countImage(look(), "game5/a2_1.png"), 1) << "the old board slides out";
    wait(0.5f);
    const g5bot::SeenBoard b = seen();
    EXPECT_TRUE(b.settled);
    EXPECT_EQ(b.lit, 0);
    EXPECT_EQ(icons(look()), (std::vector<std::string>{"scuess", "answering", "noanswer", "noanswer"}));
    EXPECT_EQ(game->solved(), 1);
}

TEST_F(G5PlayTest, TheClockReachingZeroOnTheFirstBoardFails) {
    ASSERT_TRUE(enter(1, [](G5_Data& r) { r.timeLimit = 2; }));
    wait(2.5f);
    EXPECT_TRUE(hasText("未过关"));
    EXPECT_TRUE(hasText("0/4题正确"));
    wait(2.f);  // the marks show one after the other
    EXPECT_EQ(countImage(dump(), "main/answererror.png"), 4);
    EXPECT_EQ(countImage(dump(), "main/scuess.png"), 0);
    EXPECT_TRUE(host().requests().empty()) << "a failed level sends nothing";
}

// The clock running out on the fourth board, with or without its path joined too late, is a pass
// with three boards that reaches the host with grade 1, and the gate after it opens.
TEST_F(G5PlayTest, RunningOutOfTimeOnTheFourthBoardIsAPassTheHostLearnsOf) {
    struct Case {
        const char* name;
        bool joinTooLate;
    };
    for (const Case& c : {Case{"joined too late", true}, Case{"never joined", false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(start(5, mgtest::progressText({2, 1})));
        host().clear();
        ASSERT_TRUE(enter(1, [&](G5_Data& r) {
            r.timeLimit = 20;
            for (int m = 0; m < 4; ++m) setBoard(r, m, kOneSlide);
        }));
        for (int m = 0; m < 3; ++m) {
            swipeCell(5, 0.f, 90.f);
            wait(2.5f);
        }
        ASSERT_EQ(icons(look()), (std::vector<std::string>{"scuess", "scuess", "scuess", "answering"}));
        // Wait until one second is left (5 % of 20 s), then (or not) join the fourth board.
        while (timeBarPercent(look()) > 5.f) frames(6);
        if (c.joinTooLate) swipeCell(5, 0.f, 90.f);
        wait(3.f);
        ASSERT_EQ(host().requests().size(), 1u);
        EXPECT_EQ(host().requests()[0].game, "5");
        EXPECT_EQ(host().requests()[0].gate, "1");
        EXPECT_EQ(host().requests()[0].stars, 1);
        EXPECT_TRUE(hasText("已过关"));
        EXPECT_TRUE(hasText("3/4题正确"));
        EXPECT_EQ(countImage(dump(), "main/scuess.png"), 3);
        EXPECT_EQ(countImage(dump(), "main/answererror.png"), 1);
        ASSERT_TRUE(tapItem("main/backSelect.png"));
        wait(0.6f);
        const std::vector<int> states = gateStates();
        EXPECT_EQ(states[0], 3) << "passed";
        EXPECT_EQ(states[1], 2) << "the next gate opens";
    }
}

TEST_F(G5PlayTest, FourBoardsInTimeSendGradeThreeOnce) {
    ASSERT_TRUE(enter(2, [&](G5_Data& r) {
        for (int m = 0; m < 4; ++m) setBoard(r, m, kOneSlide);
    }));
    for (int m = 0; m < 4; ++m) {
        swipeCell(5, 0.f, 90.f);
        wait(2.5f);
    }
    wait(1.f);
    ASSERT_EQ(host().requests().size(), 1u);
    EXPECT_EQ(host().requests()[0].game, "5");
    EXPECT_EQ(host().requests()[0].gate, "2");
    EXPECT_EQ(host().requests()[0].stars, 3);
    EXPECT_TRUE(hasText("非常好"));
    EXPECT_TRUE(hasText("4/4题正确"));
    EXPECT_TRUE(hasText("管道工"));
}

TEST_F(G5PlayTest, ImpatientTouchesAndTheBackgroundNeverBreakTheLevel) {
    ASSERT_TRUE(enter(1, [&](G5_Data& r) {
        for (int m = 0; m < 4; ++m) setBoard(r, m, kOneSlide);
    }));
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE("board " + std::to_string(m + 1));
        swipeCell(5, 0.f, 90.f);
        if (m == 1) {
            // The app goes to the background mid-slide: the pause panel opens and stays.
            background();
            wait(0.5f);
            foreground();
            wait(0.5f);
            EXPECT_TRUE(hasText("游戏暂停"));
            swipeCell(15, -90.f, 0.f);  // under the panel, off its buttons: nothing reaches the board
            keyBack();
            EXPECT_FALSE(hasText("游戏暂停"));
        }
        for (int i = 0; i < 120 && seen().lit == 0; ++i) frames(1);
        ASSERT_EQ(seen().lit, 3);
        // On the lit board (about 0.25 s) and during the change that starts 1.5 s after the
        // path lit: every touch is refused.
        swipeCell(1, 90.f, 0.f);
        swipeCell(1, 0.f, -90.f);
        swipeCell(1, 90.f, 0.f);
        tap(g5::cellX(1), g5::cellY(0));
        wait(1.3f);
        swipeCell(5, 0.f, 90.f);
        swipeCell(1, 0.f, -90.f);
        wait(0.6f);
        if (m < 3) {
            const g5bot::SeenBoard b = seen();
            EXPECT_TRUE(b.settled);
            EXPECT_EQ(b.lit, 0);
            EXPECT_TRUE(b.board[1].empty) << "the next board came in untouched";
        }
    }
    wait(1.f);
    ASSERT_EQ(host().requests().size(), 1u);
    EXPECT_EQ(host().requests()[0].stars, 3);
    EXPECT_TRUE(hasText("非常好"));
}

TEST_F(G5PlayTest, RestartFromTheResultCardAndThePausePanelReloadsTheBoards) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("game5_start_index", 40);
    ASSERT_TRUE(enter(3, [&](G5_Data& r) {
        setBoard(r, 0, kOneSlide);
        r.timeLimit = 1;
    }));
    EXPECT_EQ(store->getIntegerForKey("game5_start_index", -1), 52) << "the load moved the window by 4 x 3";
    wait(1.5f);
    ASSERT_TRUE(hasText("未过关"));

    // Restart from the result card: a new load of the gate, not the edited boards.
    auto firstBoardTiles = [] {
        int tiles = 0;
        const G5_Data* record = DataParse::getInstance()->record<G5_Data>().get();
        if (!record) return -1;
        for (const auto& row : record->maps[0])
            for (const auto* cell : row) tiles += cell->code != "null";
        return tiles;
    };
    ASSERT_TRUE(tapItem("main/restart.png"));
    wait(3.6f);
    EXPECT_EQ(store->getIntegerForKey("game5_start_index", -1), 64);
    EXPECT_FALSE(hasText("未过关"));
    g5bot::SeenBoard b = seen();
    EXPECT_TRUE(b.settled);
    EXPECT_EQ(b.tiles, firstBoardTiles()) << "the reloaded record's first board is on screen";

    // Restart from the pause panel.
    keyBack();
    wait(0.2f);
    ASSERT_TRUE(tapText("重新开始"));
    wait(3.6f);
    EXPECT_EQ(store->getIntegerForKey("game5_start_index", -1), 76);
    b = seen();
    EXPECT_TRUE(b.settled);
    EXPECT_EQ(b.tiles, firstBoardTiles());
}

}  // namespace
