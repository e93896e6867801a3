// Bomb placement around a marked path: blocks touching two path blocks first, then beside and
// away from the path with ceil(0.4 b) away, and as many as fit when the budget is too large.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/g6/G6Bombs.h"
#include "core/g6/G6Route.h"

using namespace g6;

namespace {

struct Counts {
    int forced = 0, beside = 0, away = 0, total = 0;
};

Counts countBombs(const G6Grid& grid) {
    Counts c;
    for (const G6Cell& cell : grid.cells()) {
        if (cell.kind != G6_Data::Bomb) continue;
        ++c.total;
        if (cell.pathContacts >= 2)
            ++c.forced;
        else if (cell.pathContacts == 1)
            ++c.beside;
        else
            ++c.away;
    }
    return c;
}

// A straight path along the bottom row of an n x n board: no block touches two path blocks.
G6Grid straightPath(int n, int length) {
    G6Grid grid(n);
    G6Path path;
    for (int c = 0; c < length; ++c) path.push_back(grid.at(c, 0));
    markPath(grid, path);
    return grid;
}

}  // namespace

TEST(G6Bombs, AwayShareIsTheCeilingOfFourTenths) {
    const int cases[][2] = {{-3, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 3}, {10, 4}, {13, 6}};
    for (const auto& c : cases) EXPECT_EQ(awayShare(c[0]), c[1]) << c[0];
}

TEST(G6Bombs, BlockTouchingTwoPathBlocksIsAlwaysABomb) {
    // The L (0,0) (1,0) (1,1) on 3 x 3: (0,1) touches two path blocks. With a budget of 0 it is
    // still a bomb (the budget is then exceeded) and nothing else is placed.
    for (int budget : {0, 1, 3}) {
        srand48(5);
        G6Grid grid(3);
        markPath(grid, {grid.at(0, 0), grid.at(1, 0), grid.at(1, 1)});
        G6BombPlan plan;
        const auto bombs = placeBombs(grid, budget, &plan);
        ASSERT_FALSE(bombs.empty()) << budget;
        EXPECT_EQ(bombs.front(), grid.at(0, 1)) << budget;
        EXPECT_EQ(plan.forced, 1) << budget;
        const Counts c = countBombs(grid);
        EXPECT_EQ(c.forced, 1) << budget;
        EXPECT_EQ(c.total, std::max(budget, 1)) << budget;
    }
}

TEST(G6Bombs, FiveBombsGoTwoAwayAndThreeBeside) {
    for (long seed = 1; seed <= 30; ++seed) {
        srand48(seed);
        G6Grid grid = straightPath(5, 4);
        G6BombPlan plan;
        const auto bombs = placeBombs(grid, 5, &plan);
        EXPECT_EQ(plan.beside, 3) << seed;
        EXPECT_EQ(plan.away, 2) << seed;
        const Counts c = countBombs(grid);
        EXPECT_EQ(c.beside, 3) << seed;
        EXPECT_EQ(c.away, 2) << seed;
        EXPECT_EQ(bombs.size(), 5u) << seed;
        // Bombs land only on blocks off the path.
        for (int col = 0; col < 4; ++col) EXPECT_EQ(grid.at(col, 0)->kind, G6_Data::Path) << seed;
    }
}

// When one list is short the other takes the rest; when both are short as many as fit are placed.
TEST(G6Bombs, ShortListsPassTheRestOnAndATooLargeBudgetFillsTheFreeBlocks) {
    struct Case {
        const char* name;
        int n, length, budget;
        int beside, away;  // bombs placed on each side
    } cases[] = {
        // 2 x 2 with the bottom row as path: two blocks beside, none away; ceil(0.4 * 2) = 1
        // away has no block, so both go beside.
        {"no block away", 2, 2, 2, 2, 0},
        // 3 x 3, bottom row: 3 beside, 3 away. 6 bombs: a = 3, s = 3.
        {"both lists used up", 3, 3, 6, 3, 3},
        // 4 x 4, path of 4 along the bottom: 4 beside, 8 away; 10 bombs: a = 4, s = 6 of which 2
        // find no block beside and go away.
        {"beside runs out", 4, 4, 10, 4, 6},
        // 3 x 3 again with 20 bombs: all six free blocks, no more.
        {"more bombs than blocks", 3, 3, 20, 3, 3},
        {"negative budget", 3, 3, -4, 0, 0},
    };
    for (const Case& c : cases) {
        for (long seed = 1; seed <= 10; ++seed) {
            srand48(seed);
            G6Grid grid = straightPath(c.n, c.length);
            const auto bombs = placeBombs(grid, c.budget);
            const Counts got = countBombs(grid);
            EXPECT_EQ(got.beside, c.beside) << c.name;
            EXPECT_EQ(got.away, c.away) << c.name;
            EXPECT_EQ(static_cast<int>(bombs.size()), got.total) << c.name;
        }
    }
}

// The whole board as play builds it, over many seeds and the content's sizes: the path stays
// clear, every bomb the budget allows is placed, and blocks touching two path blocks are bombs.
TEST(G6Bombs, BuiltBoardsKeepThePathClear) {
    for (int n = 2; n <= kMaxBoardSize; ++n) {
        for (long seed = 1; seed <= 50; ++seed) {
            srand48(seed);
            G6Grid grid(n);
            G6Path path;
            createBombLine(grid, drawStartBlock(grid), path, n + 3);
            markPath(grid, path);
            const int budget = n * n / 3;
            placeBombs(grid, budget);
            int bombs = 0, free = 0;
            for (const G6Cell& cell : grid.cells()) {
                if (cell.kind == G6_Data::Bomb) ++bombs;
                if (cell.kind != G6_Data::Path) ++free;
                if (cell.kind != G6_Data::Path && cell.pathContacts >= 2) {
                    EXPECT_EQ(cell.kind, G6_Data::Bomb);
                }
            }
            for (const G6Cell* p : path) EXPECT_EQ(p->kind, G6_Data::Path);
            EXPECT_GE(bombs, std::min(budget, free)) << n << " " << seed;
        }
    }
}
