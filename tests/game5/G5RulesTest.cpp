// Game 5's rules on plain values: swipes, hits, slides, the path walk, the solver and the
// playability check of a record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/g5/G5Problems.h"
#include "core/g5/G5Rules.h"
#include "data/DataParse.h"

using namespace g5;

namespace {

// A map as the reader builds it: 16 codes, row-major, row 0 on top.
G5_Data::Map mapOf(const std::vector<std::string>& codes) {
    // Integer division picks the row, so code 5 goes to row 1. A list of 15 codes leaves the last
    // row one cell short, which the G5Problems test uses on purpose. The cells are raw pointers
    // that the caller has to deal with.
    G5_Data::Map map(kSide);
    for (size_t i = 0; i < codes.size(); ++i) map[i / kSide].push_back(DataParse::getGame5Direction(codes[i].c_str()));
    return map;
}

// Clearing after the deletes leaves no dangling cell pointers in the map.
void freeMap(G5_Data::Map& map) {
    for (auto& row : map)
        for (G5_Data::_data* cell : row) delete cell;
    map.clear();
}

// The cells are deleted before the board is returned, so the tests need a Board that holds its own
// values and no pointers into the map.
Board boardOf(const std::vector<std::string>& codes) {
    G5_Data::Map map = mapOf(codes);
    Board board = g5BoardOf(map);
    freeMap(map);
    return board;
}

}  // namespace

TEST(G5Swipe, ReadsTapsAndDirections) {
    struct Case {
        const char* name;
        float sx, sy, ex, ey;
        Dir want;
    };
    // The longer axis decides and y grows upwards: (300,600) to (200,630) is 100 left against 30
    // up, so Left. A move of 20 on an axis is still a tap and 21 is a swipe. On a tie the vertical
    // axis wins: 50 left and 50 down reads Down.
    const Case cases[] = {
        {"no move", 300, 600, 300, 600, None},
        {"20 in both axes is a tap", 300, 600, 320, 580, None},
        {"20 left and 20 down is a tap", 300, 600, 280, 620, None},
        {"21 across is a swipe", 300, 600, 321, 600, Right},
        {"21 up is a swipe", 300, 600, 300, 621, Up},
        {"left", 300, 600, 200, 630, Left},
        {"right", 300, 600, 400, 570, Right},
        {"down (screen y falls)", 300, 600, 330, 500, Down},
        {"up", 300, 600, 270, 700, Up},
        {"equal axes read vertical, down", 300, 600, 250, 550, Down},
        {"equal axes read vertical, up", 300, 600, 350, 650, Up},
    };
    for (const Case& c : cases) EXPECT_EQ(swipeDirection(c.sx, c.sy, c.ex, c.ey), c.want) << c.name;
}

// Centres are 152 apart but a cell reaches more than 76 to each side, so neighbours overlap and
// the search order decides. At 79 right of column 1 the point is only 73 from column 2's centre,
// yet column 1 wins because it is tested first.
TEST(G5Geometry, PointsHitTheFirstCellInRowMajorOrder) {
    EXPECT_FLOAT_EQ(cellX(0), 127.5f);
    EXPECT_FLOAT_EQ(cellY(3), 867.1f - 456.f);
    struct Case {
        const char* name;
        float x, y;
        int want;
    };
    const Case cases[] = {
        {"centre of row 0 col 0", 127.5f, 867.1f, 0},
        {"centre of row 3 col 3", 583.5f, 411.1f, 15},
        {"79 right of col 1 still col 1", 279.5f + 79.f, 867.1f, 1},
        {"in the overlap of col 1 and col 2: col 1 first", 279.5f + 76.f, 867.1f, 1},
        {"overlap of row 0 and row 1: row 0 first", 127.5f, 867.1f - 76.f, 0},
        {"80 left of col 0 is off", 47.5f, 867.1f, -1},
        {"above the board", 127.5f, 950.f, -1},
        {"below the board", 300.f, 330.f, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(cellAtPoint(c.x, c.y), c.want) << c.name;
}

TEST(G5Slide, OnlyMovableTilesIntoAnEmptyNeighbour) {
    // Indexes are row * 4 + column, so the gaps are 1, 6 and 8. The gap at 8 matters for the
    // corner at 7: moving right by plain index arithmetic would give 8, an empty cell at the start
    // of the next row, so the column edge must be checked as well.
    const Board b = boardOf({"c1", "null", "b", "a2",   //
                             "l1", "l2", "null", "c3",  //
                             "null", "b", "b", "b",     //
                             "b", "b", "b", "a4"});
    struct Case {
        const char* name;
        int index, dir, want;
    };
    // The result is the index the tile lands on, or -1 when nothing may move. A pipe's openings do
    // not limit its slides: the horizontal straight at 5 goes up to 1 as well as right to 6.
    const Case cases[] = {
        {"corner right into the gap", 0, Right, 1},
        {"corner up off the board", 0, Up, -1},
        {"corner down onto a tile", 0, Down, -1},
        {"straight down into the gap", 4, Down, 8},
        {"straight right into the gap", 5, Right, 6},
        {"straight up into the gap", 5, Up, 1},
        {"fixed blank never moves", 2, Left, -1},
        {"end pipe never moves", 3, Down, -1},
        {"corner right off the board", 7, Right, -1},
        {"corner left into the gap", 7, Left, 6},
        {"an empty cell has nothing to slide", 1, Left, -1},
        {"no direction", 0, None, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(slideTarget(b, c.index, c.dir), c.want) << c.name;
}

// The walk starts at the first end pipe in reading order and joins only at the second one. Its
// cell list holds the start and each tile entered, also when the walk fails, so the expected lists
// show where it stopped.
TEST(G5Walk, FollowsOpeningsFromTheFirstEndPipe) {
    struct Case {
        const char* name;
        std::vector<std::string> codes;
        bool connected;
        std::vector<int> cells;
    };
    // The codes carry the openings: a1 to a4 open up, right, down and left, l1 runs vertically and
    // l2 across. In the two-corner case a3 at 1 leads down to c1 at 5, right to c3 at 6, then down
    // through 10 to a1 at 14. In the third-end-pipe case the tile at 13 is entered and listed, but
    // the target is the one at 3, so the walk is not connected.
    const std::vector<Case> cases = {
        {"straight along the top row",
         {"a2", "l2", "a4", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "null"},
         true,
         {0, 1, 2}},
        {"round two corners (first end pipe is the one at the top)",
         {"b", "a3", "b", "b", "b", "c1", "c3", "b", "b", "b", "l1", "b", "null", "b", "a1", "b"},
         true,
         {1, 5, 6, 10, 14}},
        {"a gap stops it",
         {"a2", "null", "a4", "b", "b", "l2", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b"},
         false,
         {0}},
        {"a pipe turned the wrong way stops it",
         {"a2", "l1", "a4", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "null"},
         false,
         {0}},
        {"the board edge stops it",
         {"a4", "b", "b", "a1", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "null"},
         false,
         {0}},
        {"a third end pipe on the path stops it",
         {"a3", "null", "b", "a3", "l1", "b", "b", "l1", "l1", "b", "b", "l1", "c1", "a4", "l2", "c4"},
         false,
         {0, 4, 8, 12, 13}},
        {"the same path with a straight in its place joins",
         {"a3", "null", "b", "a3", "l1", "b", "b", "l1", "l1", "b", "b", "l1", "c1", "l2", "l2", "c4"},
         true,
         {0, 4, 8, 12, 13, 14, 15, 11, 7, 3}},
        {"the third end pipe is never the end",
         {"a2", "a4", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "a3", "b", "b", "null"},
         true,
         {0, 1}},
        {"only one end pipe: nothing joins",
         {"a2", "l2", "l2", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "null"},
         false,
         {0, 1, 2}},
    };
    for (const Case& c : cases) {
        const Walk w = walkPath(boardOf(c.codes));
        EXPECT_EQ(w.connected, c.connected) << c.name;
        // Order counts here, as the vectors are compared element by element.
        EXPECT_EQ(w.cells, c.cells) << c.name;
    }
}

TEST(G5Solver, FindsAShortestListOfSlidesThatJoins) {
    struct Case {
        const char* name;
        std::vector<std::string> codes;
        int maxSlides;
        bool found;
        size_t length;
    };
    // In the two-slide case the straight moves from 8 to 4, which empties 8 for the corner from
    // 12; the path is then 0, 4, 8, 9. With a limit of 1 the same board must report not found. An
    // already joined board is found with an empty list, so found, not the list's size, tells
    // success from failure.
    const std::vector<Case> cases = {
        {"already joined",
         {"a2", "l2", "a4", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b", "null"},
         10,
         true,
         0},
        {"one slide up",
         {"a2", "null", "a4", "b", "b", "l2", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b"},
         10,
         true,
         1},
        {"no tile fits the gap",
         {"a2", "null", "a4", "b", "b", "l1", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b"},
         10,
         false,
         0},
        {"two slides: straight rises, corner follows",
         {"a3", "b", "b", "b", "null", "b", "b", "b", "l1", "a4", "b", "b", "c1", "b", "b", "b"},
         10,
         true,
         2},
        {"two slides are not within one",
         {"a3", "b", "b", "b", "null", "b", "b", "b", "l1", "a4", "b", "b", "c1", "b", "b", "b"},
         1,
         false,
         0},
    };
    for (const Case& c : cases) {
        Board b = boardOf(c.codes);
        const Solution s = solve(b, c.maxSlides);
        EXPECT_EQ(s.found, c.found) << c.name;
        EXPECT_EQ(s.slides.size(), c.length) << c.name;
        if (!s.found) continue;
        // The slides are legal one after the other and end joined.
        for (const Slide& slide : s.slides) {
            // Checked against the board as the earlier slides left it, since a later slide may
            // need a gap that an earlier one opened. The ASSERT ends the test before an illegal
            // slide could be applied.
            ASSERT_GE(slideTarget(b, slide.from, slide.dir), 0) << c.name;
            applySlide(b, slide);
        }
        EXPECT_TRUE(walkPath(b).connected) << c.name;
    }
}

TEST(G5Problems, RefusesRecordsPlayCannotUse) {
    const std::vector<std::string> good = {"a2", "null", "a4", "b", "b", "l2", "b", "b",
                                           "b",  "b",    "b",  "b", "b", "b",  "b", "b"};
    struct Case {
        const char* name;
        int timeLimit;
        int board;                       // which board gets `codes` (the others are good)
        std::vector<std::string> codes;  // empty: the board is left out
        const char* want;                // a piece of the first reason, "" when playable
    };
    // Board indexes in the table count from 0 while the reasons count from 1, so leaving out board
    // 2 must give "board 3". The case without an empty cell is already joined along the top row
    // and is still refused, because no tile could slide. A third end pipe is accepted, as the walk
    // uses the first two.
    const std::vector<Case> cases = {
        {"four good boards", 100, 0, good, ""},
        {"no clock", 0, 0, good, "时间"},
        {"a board missing", 100, 2, {}, "board 3 has 0 rows"},
        {"a short row",
         100,
         1,
         {"a2", "null", "a4", "b", "b", "l2", "b", "b", "b", "b", "b", "b", "b", "b", "b"},
         "row 4 has 3 cells"},
        {"an unknown code",
         100,
         3,
         {"a2", "null", "a4", "b", "b", "x9", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b"},
         "\"x9\""},
        {"one end pipe",
         100,
         0,
         {"a2", "null", "l2", "b", "b", "l2", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b"},
         "目标管道"},
        {"no empty cell",
         100,
         0,
         {"a2", "l2", "a4", "b", "b", "l2", "b", "b", "b", "b", "b", "b", "b", "b", "b", "b"},
         "无法移动"},
        {"three end pipes can still be played",
         100,
         0,
         {"a2", "null", "a4", "b", "b", "l2", "b", "b", "b", "b", "b", "b", "b", "b", "a1", "b"},
         ""},
    };
    for (const Case& c : cases) {
        G5_Data record;
        record.timeLimit = c.timeLimit;
        for (int m = 0; m < 4; ++m) {
            const std::vector<std::string>& codes = m == c.board ? c.codes : good;
            // A skipped board keeps the record's default map, which has no rows.
            if (!codes.empty()) record.maps[size_t(m)] = mapOf(codes);
        }
        const LevelProblems problems = G5Problems(&record);
        if (std::string(c.want).empty()) {
            EXPECT_TRUE(problems.empty()) << c.name << ": " << (problems.empty() ? "" : problems[0].reason);
            continue;
        }
        ASSERT_FALSE(problems.empty()) << c.name;
        // Both texts are searched as one, because the expected piece may stand in the message for
        // the player or in the detailed reason.
        EXPECT_NE((problems[0].shown + " " + problems[0].reason).find(c.want), std::string::npos)
            << c.name << ": " << problems[0].shown << " / " << problems[0].reason;
        // Whatever the cause, the player's message has to say that the level cannot start.
        EXPECT_NE(problems[0].shown.find("无法开始"), std::string::npos) << c.name;
    }
    G5_Data empty;
    EXPECT_FALSE(G5Problems(&empty).empty()) << "an empty record";
    // A null record must come back as a reported problem, not be dereferenced.
    EXPECT_FALSE(G5Problems(nullptr).empty()) << "no record";
}
