// The board geometry, the start block on the edge and the route walk, without nodes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "core/g6/G6Grid.h"
#include "core/g6/G6Route.h"

using namespace g6;

namespace {

bool adjacent(const G6Cell& a, const G6Cell& b) { return std::abs(a.col - b.col) + std::abs(a.row - b.row) == 1; }

std::string describe(const G6Path& path) {
    std::string s;
    for (const G6Cell* c : path) s += "(" + std::to_string(c->col) + "," + std::to_string(c->row) + ")";
    return s;
}

}  // namespace

TEST(G6Layout, BoardIsCentredWithTheFivePointGap) {
    struct Case {
        int n;
        int x0, y0;
    } cases[] = {
        {3, 280, 572},  // odd: the middle column stands at exactly 375
        {4, 232, 524},  // even: 375 - 47.5 - 95 truncated
        {5, 185, 477}, {6, 137, 429}, {7, 90, 382},
    };
    for (const Case& c : cases) {
        const G6Layout l = boardLayout(c.n, 90.f, 90.f);
        EXPECT_EQ(l.pitchX, 95) << c.n;
        EXPECT_EQ(l.pitchY, 95) << c.n;
        EXPECT_EQ(l.x0, c.x0) << c.n;
        EXPECT_EQ(l.y0, c.y0) << c.n;
        // The board is symmetric about the screen's centre (within the truncation).
        EXPECT_NEAR(l.x(0) + l.x(c.n - 1), 750.f, 1.f) << c.n;
        EXPECT_NEAR(l.y(0) + l.y(c.n - 1), 1334.f, 1.f) << c.n;
    }
    // A fractional image size is truncated into the pitch.
    EXPECT_EQ(boardLayout(3, 90.7f, 88.2f).pitchX, 95);
    EXPECT_EQ(boardLayout(3, 90.7f, 88.2f).pitchY, 93);
}

TEST(G6Route, StartBlockLiesOnTheDrawnSide) {
    G6Grid grid(5);
    struct Case {
        long side, k;
        int col, row;
    } cases[] = {
        {0, 3, 0, 3},   // left column
        {1, 2, 4, 2},   // right column
        {2, 4, 4, 0},   // bottom row
        {3, 1, 1, 4},   // top row
        {7, 13, 3, 4},  // draws are taken mod 4 and mod n
    };
    for (const Case& c : cases) {
        G6Cell* s = startBlockFor(grid, c.side, c.k);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->col, c.col) << c.side << " " << c.k;
        EXPECT_EQ(s->row, c.row) << c.side << " " << c.k;
    }
    G6Grid empty(0);
    EXPECT_EQ(startBlockFor(empty, 0, 0), nullptr);
}

// Over many seeds and every board size: the path is a chain of neighbours, never longer than
// asked, never four straight, never next to itself except along the chain, and the weights
// say what the walk did.
TEST(G6Route, WalkKeepsItsShapeOverManySeeds) {
    for (int n = 2; n <= kMaxBoardSize; ++n) {
        for (int dMax : {3, 6, 10, 1000}) {
            for (long seed = 1; seed <= 60; ++seed) {
                srand48(seed);
                G6Grid grid(n);
                G6Path path;
                int steps = 0;
                createBombLine(grid, drawStartBlock(grid), path, dMax, [&](const G6Grid&, const G6Cell&) { ++steps; });
                const std::string where = "n " + std::to_string(n) + " d_max " + std::to_string(dMax) + " seed " +
                                          std::to_string(seed) + " " + describe(path);
                ASSERT_FALSE(path.empty()) << where;
                EXPECT_EQ(steps, static_cast<int>(path.size())) << where;
                EXPECT_LE(static_cast<int>(path.size()), dMax) << where;
                EXPECT_GE(path.size(), 3u) << where;  // an n >= 2 board always gives a trace's three
                const G6Cell& s = *path.front();
                EXPECT_TRUE(s.col == 0 || s.row == 0 || s.col == n - 1 || s.row == n - 1) << where;
                std::set<const G6Cell*> seen(path.begin(), path.end());
                EXPECT_EQ(seen.size(), path.size()) << where;
                for (size_t i = 0; i < path.size(); ++i) {
                    EXPECT_EQ(path[i]->weight, kPathWeight) << where;
                    if (i > 0) {
                        EXPECT_TRUE(adjacent(*path[i - 1], *path[i])) << where << " at " << i;
                    }
                    if (i >= 3) {
                        const bool col = path[i]->col == path[i - 1]->col && path[i - 1]->col == path[i - 2]->col &&
                                         path[i - 2]->col == path[i - 3]->col;
                        const bool row = path[i]->row == path[i - 1]->row && path[i - 1]->row == path[i - 2]->row &&
                                         path[i - 2]->row == path[i - 3]->row;
                        EXPECT_FALSE(col || row) << where << " four straight at " << i;
                    }
                    for (size_t j = i + 2; j < path.size(); ++j) {
                        EXPECT_FALSE(adjacent(*path[i], *path[j])) << where << " blocks " << i << " and " << j;
                    }
                }
                // Shorter than asked only when boxed in: no fresh neighbour of the last block is left.
                if (static_cast<int>(path.size()) < dMax) {
                    for (G6Cell* nb : grid.neighbours(*path.back())) {
                        EXPECT_TRUE(nb->weight <= kPassedWeight) << where;
                    }
                }
            }
        }
    }
}

TEST(G6Route, BoxedInWalkEndsEarlyAndItsLastBlockIsTheEnd) {
    // A 3 x 3 board whose only fresh blocks form a corridor (0,0) (1,0) (1,1): the walk asked for
    // nine blocks stops after three.
    G6Grid grid(3);
    for (G6Cell& c : grid.cells()) c.weight = kPassedWeight;
    grid.at(1, 0)->weight = kFreshWeight;
    grid.at(1, 1)->weight = kFreshWeight;
    G6Path path;
    createBombLine(grid, grid.at(0, 0), path, 9);
    ASSERT_EQ(path.size(), 3u) << describe(path);
    EXPECT_EQ(path[1], grid.at(1, 0));
    EXPECT_EQ(path[2], grid.at(1, 1));
    EXPECT_EQ(markPath(grid, path), grid.at(1, 1));
    for (const G6Cell* p : path) EXPECT_EQ(p->kind, G6_Data::Path);
}

TEST(G6Route, StraightRunOfThreeDropsTheFourthAndTheWalkTurns) {
    // Column 0 of a 4 x 4 board from the bottom; (0,3) and (1,2) are the fresh neighbours of
    // (0,2). (0,3) would be the fourth straight: it is dropped (weight 5) and (1,2) is taken
    // without a draw.
    G6Grid grid(4);
    grid.at(1, 0)->weight = kPassedWeight;
    grid.at(1, 1)->weight = kPassedWeight;
    G6Path path;
    srand48(7);
    createBombLine(grid, grid.at(0, 0), path, 4);
    ASSERT_EQ(path.size(), 4u) << describe(path);
    EXPECT_EQ(path[1], grid.at(0, 1));
    EXPECT_EQ(path[2], grid.at(0, 2));
    EXPECT_EQ(path[3], grid.at(1, 2));
    EXPECT_EQ(grid.at(0, 3)->weight, kPassedWeight);

    // With the turn blocked too, the straight run ends the walk at three blocks.
    G6Grid boxed(4);
    boxed.at(1, 0)->weight = kPassedWeight;
    boxed.at(1, 1)->weight = kPassedWeight;
    boxed.at(1, 2)->weight = kPassedWeight;
    G6Path shortPath;
    createBombLine(boxed, boxed.at(0, 0), shortPath, 10);
    EXPECT_EQ(shortPath.size(), 3u) << describe(shortPath);
}

TEST(G6Route, CandidatesNotTakenArePassedOver) {
    // From (1,0) of a 3 x 3 board the candidates are (1,1), (0,0) and (2,0); the two not taken
    // get weight 5 and never join the path.
    for (long seed = 1; seed <= 20; ++seed) {
        srand48(seed);
        G6Grid grid(3);
        G6Path path;
        createBombLine(grid, grid.at(1, 0), path, 2);
        ASSERT_EQ(path.size(), 2u);
        int passed = 0;
        for (G6Cell* c : {grid.at(1, 1), grid.at(0, 0), grid.at(2, 0)}) {
            if (c == path[1]) continue;
            EXPECT_EQ(c->weight, kPassedWeight) << seed;
            ++passed;
        }
        EXPECT_EQ(passed, 2) << seed;
    }
}

TEST(G6Route, EveryCandidateGetsItsShareOfTheDraws) {
    // Three candidates share the hundred: each is taken about a third of the time, and a draw of
    // 99 (the last share after rounding) still takes the last one.
    int taken[3] = {};
    for (long seed = 1; seed <= 3000; ++seed) {
        srand48(seed);
        G6Grid grid(3);
        G6Path path;
        createBombLine(grid, grid.at(1, 0), path, 2);
        ASSERT_EQ(path.size(), 2u);
        if (path[1] == grid.at(1, 1)) ++taken[0];
        if (path[1] == grid.at(0, 0)) ++taken[1];
        if (path[1] == grid.at(2, 0)) ++taken[2];
    }
    for (int t : taken) EXPECT_NEAR(t, 1000, 120);
    EXPECT_EQ(taken[0] + taken[1] + taken[2], 3000);
}

TEST(G6Route, WalkFromNothingOrAskedForNothingStaysSmall) {
    G6Grid grid(4);
    G6Path path;
    createBombLine(grid, nullptr, path, 5);
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(markPath(grid, path), nullptr);
    createBombLine(grid, grid.at(0, 0), path, 0);
    EXPECT_EQ(path.size(), 1u);  // the start block is always the path's first
}

TEST(G6Route, PathContactsCountNeighboursOffThePath) {
    // An L: (0,0) (1,0) (1,1). (0,1) touches (0,0) and (1,1); (2,0) and (1,2) and (2,1) touch one.
    G6Grid grid(3);
    G6Path path{grid.at(0, 0), grid.at(1, 0), grid.at(1, 1)};
    markPath(grid, path);
    EXPECT_EQ(grid.at(0, 1)->pathContacts, 2);
    EXPECT_EQ(grid.at(2, 0)->pathContacts, 1);
    EXPECT_EQ(grid.at(2, 1)->pathContacts, 1);
    EXPECT_EQ(grid.at(1, 2)->pathContacts, 1);
    EXPECT_EQ(grid.at(0, 2)->pathContacts, 0);
    EXPECT_EQ(grid.at(2, 2)->pathContacts, 0);
}
