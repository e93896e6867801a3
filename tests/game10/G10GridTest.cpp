// The board's rules without nodes: where the gravity pass sends blocks, how group blocks rest,
// and what a landing means for the level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <vector>

#include "core/g10/G10Grid.h"
#include "core/g10/G10Rules.h"

using namespace g10;

namespace {

// Blocks owned by the test; the grid only points at them.
struct Board {
    G10Grid grid;
    std::deque<G10BlockState> blocks;

    G10BlockState* put(int col, int row, SpriteType kind = NumberBlock) {
        blocks.emplace_back();
        G10BlockState* b = &blocks.back();
        b->m_col = col;
        b->m_row = row;
        b->m_spriteType = kind;
        EXPECT_TRUE(grid.enter(b)) << "cell " << col << "," << row;
        return b;
    }

    // Runs passes, landing every fall at once, until nothing moves; returns the landings seen.
    std::vector<G10Landing> settle(bool* overflow = nullptr) {
        std::vector<G10Landing> landings;
        for (int i = 0; i < 50; ++i) {
            G10PassResult pass = grid.gravityPass(false);
            if (overflow && pass.overflow) *overflow = true;
            if (pass.falls.empty()) break;
            for (const G10Fall& f : pass.falls) landings.push_back(grid.land(f.block, f.col, f.toRow, false));
        }
        return landings;
    }

    void fillColumn(int col, int rows) {
        for (int r = 0; r < rows; ++r) put(col, r);
    }
};

}  // namespace

TEST(G10Grid, SingleBlocksFallToTheFloorInOneFallEach) {
    Board b;
    G10BlockState* a = b.put(0, 7);
    G10BlockState* c = b.put(3, 4);
    G10PassResult pass = b.grid.gravityPass(false);
    ASSERT_EQ(pass.falls.size(), 2u);
    EXPECT_EQ(pass.falls[0].block, a);
    EXPECT_EQ(pass.falls[0].toRow, 0);
    EXPECT_EQ(pass.falls[0].rows, 7);
    EXPECT_EQ(pass.falls[1].rows, 4);
    // The destination is taken at once, the old cell freed; a falling block is not moved again.
    EXPECT_EQ(b.grid.at(0, 0), a);
    EXPECT_EQ(b.grid.at(0, 7), nullptr);
    EXPECT_TRUE(a->m_moving);
    EXPECT_TRUE(b.grid.gravityPass(false).falls.empty());
    b.grid.land(a, 0, 0, false);
    b.grid.land(c, 3, 0, false);
    EXPECT_FALSE(a->m_moving);
    EXPECT_EQ(a->m_row, 0);
}

TEST(G10Grid, StackedBlocksCloseEveryGap) {
    Board b;
    b.put(2, 1);
    b.put(2, 3);
    b.put(2, 4);
    b.put(2, 9);
    b.settle();
    for (int r = 0; r < 4; ++r) EXPECT_NE(b.grid.at(2, r), nullptr) << r;
    for (int r = 4; r < kRows; ++r) EXPECT_EQ(b.grid.at(2, r), nullptr) << r;
}

TEST(G10Grid, GroupBlockRestsOnTheHigherSupport) {
    // Left column 3 high, right column 1 high: the group stops on the left pile.
    Board b;
    b.fillColumn(2, 3);
    b.fillColumn(3, 1);
    G10BlockState* g = b.put(2, 10, GroupBlock);
    b.settle();
    EXPECT_EQ(g->m_row, 3);
    EXPECT_EQ(b.grid.at(2, 3), g);
    EXPECT_EQ(b.grid.at(3, 3), g);
    EXPECT_EQ(b.grid.at(3, 1), nullptr);
    EXPECT_EQ(g->m_leftGap, 0);

    // Mirror: only the right half is supported, by a single block; it holds the group up.
    Board m;
    m.fillColumn(5, 2);
    G10BlockState* h = m.put(4, 11, GroupBlock);
    m.settle();
    EXPECT_EQ(h->m_row, 2);
    EXPECT_EQ(m.grid.at(4, 0), nullptr);
}

TEST(G10Grid, GroupGapIsMeasuredAfreshEachPass) {
    // The left half once had a gap below it; when that gap fills, the group must not drop into it.
    Board b;
    b.fillColumn(1, 2);
    G10BlockState* g = b.put(0, 4, GroupBlock);  // left col 0 gap 4, right col 1 gap 2
    G10BlockState* support = b.put(0, 0);        // left now supported at row 0
    (void)support;
    b.grid.gravityPass(false);  // group falls min(4, 2) = 2 -> row 2
    EXPECT_EQ(b.grid.at(0, 2), g);
    b.grid.land(g, 0, 2, false);
    // Put a block under the left half and clear the right support: no gap on the left any more.
    b.put(0, 1);
    b.grid.remove(b.grid.at(1, 1));
    G10PassResult pass = b.grid.gravityPass(false);
    EXPECT_TRUE(pass.falls.empty());
    EXPECT_EQ(g->m_row, 2);
    EXPECT_EQ(g->m_leftGap, 0);
}

TEST(G10Grid, LandingAsTenthOfAColumnEndsTheLevel) {
    Board b;
    b.fillColumn(4, 9);
    G10BlockState* top = b.put(4, 10);
    top->m_spawnNext = true;
    G10PassResult pass = b.grid.gravityPass(false);
    ASSERT_EQ(pass.falls.size(), 1u);
    G10Landing landing = b.grid.land(top, 4, pass.falls[0].toRow, false);
    EXPECT_TRUE(landing.overflow);
    EXPECT_FALSE(landing.spawnDue) << "the end comes before any spawn";

    // The ninth block of a column is no end.
    Board n;
    n.fillColumn(0, 8);
    G10BlockState* ninth = n.put(0, 10);
    ninth->m_spawnNext = true;
    n.grid.gravityPass(false);
    G10Landing l = n.grid.land(ninth, 0, 8, false);
    EXPECT_FALSE(l.overflow);
    EXPECT_TRUE(l.spawnDue);
    EXPECT_FALSE(ninth->m_spawnNext) << "the mark is used once";
}

// Gaps under group halves leave a column short of ten blocks although its top is full: a block
// landing on row 10 there ends the level at that landing.
TEST(G10Grid, LandingOnRowTenAboveTwoGapsEndsTheLevel) {
    // Column 3: rows 0-2, a group on row 5 over column 4's five blocks (cells 3 and 4 stay free),
    // rows 6-9.
    Board b;
    b.fillColumn(3, 3);
    b.fillColumn(4, 5);
    b.put(3, 5, GroupBlock);
    for (int r = 6; r < 10; ++r) b.put(3, r);
    ASSERT_FALSE(b.grid.gravityPass(false).overflow);
    G10BlockState* top = b.put(3, 11);
    G10PassResult pass = b.grid.gravityPass(false);
    ASSERT_EQ(pass.falls.size(), 1u);
    ASSERT_EQ(pass.falls[0].toRow, 10);
    EXPECT_TRUE(b.grid.land(top, 3, 10, false).overflow) << "nine blocks, but the landing is on row 10";
}

TEST(G10Grid, GroupLandingCountsBothColumns) {
    // Left column 9 high, right column 5: the group becomes the tenth of its left column.
    Board b;
    b.fillColumn(2, 9);
    b.fillColumn(3, 5);
    G10BlockState* g = b.put(2, 11, GroupBlock);
    G10PassResult pass = b.grid.gravityPass(false);
    ASSERT_EQ(pass.falls.size(), 1u);
    EXPECT_EQ(pass.falls[0].toRow, 9);
    EXPECT_TRUE(b.grid.land(g, 2, 9, false).overflow);
}

TEST(G10Grid, StrandedBlockAboveAFullColumnIsReported) {
    // A full column that somehow did not end the level (a block placed there directly) must not
    // leave a new block hanging at row 10 for ever.
    Board b;
    b.fillColumn(6, 10);
    b.put(6, 10);
    G10PassResult pass = b.grid.gravityPass(false);
    EXPECT_TRUE(pass.falls.empty());
    EXPECT_TRUE(pass.overflow);

    // A block at row 10 whose column still has room is not stranded, even with run 0 this pass.
    Board ok;
    ok.put(1, 8);
    ok.put(1, 9);
    ok.put(1, 10);
    EXPECT_FALSE(ok.grid.gravityPass(false).overflow);
}

TEST(G10Grid, ColumnFullAboveAGroupGapIsReported) {
    // Column 3 reaches row 9 with a gap at row 3 under a group's half: a block spawned above it
    // has nowhere to go although one cell of the column is free.
    Board b;
    b.fillColumn(3, 3);
    b.fillColumn(4, 4);
    b.put(3, 4, GroupBlock);
    for (int r = 5; r < 10; ++r) b.put(3, r);
    EXPECT_FALSE(b.grid.gravityPass(false).overflow);
    b.put(3, 10);
    G10PassResult pass = b.grid.gravityPass(false);
    EXPECT_TRUE(pass.falls.empty());
    EXPECT_TRUE(pass.overflow);
}

TEST(G10Grid, ArrowBlockVanishesOnlyAtRowZero) {
    Board b;
    b.put(3, 0);
    G10BlockState* onPile = b.put(3, 6, ArrowBlock);
    G10BlockState* toFloor = b.put(5, 6, ArrowBlock);
    G10PassResult pass = b.grid.gravityPass(false);
    ASSERT_EQ(pass.falls.size(), 2u);
    EXPECT_FALSE(b.grid.land(onPile, 3, 1, false).removeArrow);
    EXPECT_EQ(b.grid.at(3, 1), onPile);
    EXPECT_TRUE(b.grid.land(toFloor, 5, 0, false).removeArrow);
    EXPECT_EQ(b.grid.at(5, 0), nullptr);
}

TEST(G10Grid, NothingHappensAfterTheEnd) {
    Board b;
    G10BlockState* a = b.put(0, 5);
    a->m_spawnNext = true;
    EXPECT_TRUE(b.grid.gravityPass(true).falls.empty());
    EXPECT_EQ(b.grid.at(0, 5), a);
    // A fall that was already under way still ends, but neither spawns nor ends the level again.
    b.grid.gravityPass(false);
    G10Landing late = b.grid.land(a, 0, 0, true);
    EXPECT_FALSE(late.spawnDue);
    EXPECT_FALSE(late.overflow);
    EXPECT_FALSE(a->m_moving);
}

TEST(G10Grid, EnterRefusesTakenAndOutsideCells) {
    Board b;
    b.put(2, 3);
    G10BlockState other;
    other.m_col = 2;
    other.m_row = 3;
    EXPECT_FALSE(b.grid.enter(&other));
    other.m_col = 6;
    other.m_spriteType = GroupBlock;  // would reach column 7
    EXPECT_FALSE(b.grid.enter(&other));
    other.m_col = 1;  // right half on the taken cell (2, 3)
    EXPECT_FALSE(b.grid.enter(&other));
    EXPECT_EQ(b.grid.at(1, 3), nullptr);
}

TEST(G10Rules, TimePerRowSteps) {
    struct Case {
        int spawns;
        float expected;
    };
    const Case cases[] = {{0, 0.5f},    {19, 0.5f},   {20, 0.46f},           {39, 0.46f},
                          {40, 0.42f},  {199, 0.14f}, {200, 0.1f},           {219, 0.1f},
                          {240, 0.02f}, {259, 0.02f}, {260, kMinTimePerRow}, {1000, kMinTimePerRow}};
    for (const Case& c : cases) {
        EXPECT_NEAR(timePerRow(0.5f, 0.1f, c.spawns), c.expected, 1e-5) << c.spawns;
    }
    EXPECT_FLOAT_EQ(timePerRow(0.f, 0.f, 0), kMinTimePerRow) << "a record without speeds still moves";
    EXPECT_NEAR(timePerRow(0.03f, 0.03f, 0), 0.03f, 1e-6) << "a short positive time is not raised";
}

TEST(G10Rules, GroupOperandsStayInTheirTable) {
    srand48(7);
    int seen[5] = {};
    for (int i = 0; i < 4000; ++i) {
        GroupOperands g = drawGroupOperands();
        ASSERT_GE(g.op, OpAdd);
        ASSERT_LE(g.op, OpDiv);
        ++seen[g.op];
        switch (g.op) {
        case OpAdd:
            EXPECT_TRUE(g.a >= 1 && g.a <= 9 && g.b >= 1 && g.b <= 9);
            break;
        case OpSub:
            EXPECT_TRUE(g.a >= 12 && g.a <= 25 && g.b >= 1 && g.b <= 12);
            break;
        case OpMul:
            EXPECT_TRUE(g.a >= 1 && g.a <= 5 && g.b >= 1 && g.b <= 5);
            break;
        default:
            EXPECT_TRUE(g.a >= 1 && g.a <= 25 && g.b >= 1 && g.b <= 5);
            break;
        }
    }
    for (int op = 1; op <= 4; ++op) EXPECT_GT(seen[op], 800) << op;
}

TEST(G10Rules, GroupTextAndValue) {
    struct Case {
        int a, b;
        OperateType op;
        const char* text;
        int value;
    };
    const Case cases[] = {{3, 4, OpAdd, "3  +  4", 7}, {12, 12, OpSub, "12  -  12", 0}, {5, 5, OpMul, "5  *  5", 25},
                          {1, 5, OpDiv, "1  /  5", 0}, {25, 4, OpDiv, "25  /  4", 6},   {7, 2, OpNone, "", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(groupText(c.a, c.b, c.op), c.text);
        EXPECT_EQ(groupValue(c.a, c.b, c.op), c.value);
    }
}

TEST(G10Rules, TargetsByLevelType) {
    srand48(11);
    for (int i = 0; i < 500; ++i) {
        int first = firstTarget();
        EXPECT_TRUE(first >= 8 && first <= 19) << first;
        int t1 = nextTarget(1);
        EXPECT_TRUE(t1 >= 3 && t1 <= 18) << t1;
        for (int type : {2, 3}) {
            int t = nextTarget(type);
            EXPECT_TRUE(t >= 3 && t <= 25) << t;
        }
    }
}

TEST(G10Rules, CanMakeATargetFromSettledValues) {
    struct Case {
        const char* name;
        std::vector<int> values;
        int target;
        bool makeable;
    };
    const Case cases[] = {
        {"target below every block", {5, 5, 17}, 3, false},
        {"two equal blocks", {5, 5, 17}, 10, true},
        {"one block", {5, 5, 17}, 17, true},
        {"all three", {5, 5, 17}, 27, true},
        {"one more than all", {5, 5, 17}, 28, false},
        {"each block once", {2, 2, 2}, 8, false},
        {"empty board", {}, 3, false},
        {"blocks worth nothing add nothing", {0, 0, 4}, 3, false},
        {"a zero target is never asked", {0, 3}, 0, false},
        {"a sum of many small blocks", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 18, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(canMake(c.values, c.target), c.makeable) << c.name;
    }
}

TEST(G10Rules, NextTargetIsRedrawnWhileTheBoardCannotMakeIt) {
    // Replays the plain draws: the first one the blocks can make within kTargetDraws; when all of
    // those miss, one more draw picks among the makeable targets of the range; when there are
    // none, the last draw stands.
    struct Case {
        std::vector<int> values;
        std::vector<int> makeable[3];  // per type 1, 2, 3
    };
    const std::vector<Case> cases = {
        {{5, 5, 17}, {{5, 10, 17}, {5, 10, 17, 22}, {5, 10, 17, 22}}},
        {{}, {{}, {}, {}}},
        {{1, 2}, {{3}, {3}, {3}}},
        {{25}, {{}, {25}, {25}}},
        {{1, 2, 4, 8},
         {{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
          {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
          {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}},
    };
    int fallbacks = 0;
    for (const Case& c : cases) {
        for (int type = 1; type <= 3; ++type) {
            const std::vector<int>& makeable = c.makeable[type - 1];
            EXPECT_EQ(makeableTargets(type, c.values), makeable) << "type " << type << " blocks " << c.values.size();
            for (long seed = 1; seed <= 200; ++seed) {
                srand48(seed);
                int expected = 0;
                bool found = false;
                for (int draw = 0; draw < kTargetDraws && !found; ++draw) {
                    expected = nextTarget(type);
                    found = canMake(c.values, expected);
                }
                const std::vector<int> all = makeableTargets(type, c.values);
                if (!found && !all.empty()) {
                    expected = all[static_cast<size_t>(lrand48() % static_cast<long>(all.size()))];
                    ++fallbacks;
                }
                const int after = static_cast<int>(lrand48());
                srand48(seed);
                const int got = nextTargetFor(type, c.values);
                ASSERT_EQ(got, expected) << "type " << type << " seed " << seed << " blocks " << c.values.size();
                EXPECT_EQ(static_cast<int>(lrand48()), after) << "no draws beyond the ones used";
                if (!all.empty()) {
                    EXPECT_TRUE(canMake(c.values, got)) << "a makeable target exists: one is drawn";
                }
            }
        }
    }
    EXPECT_GT(fallbacks, 0) << "the cases reach the draw among the makeable targets";
}
