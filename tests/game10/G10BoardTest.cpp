// Game 10's board on the real engine: the first fill, the spawn chain, falls of every block kind,
// and the end of a level. The app runs headless through the harness; each test puts its own
// board into the running scene and reads it through the board's API.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/g10/G10Board.h"
#include "core/g10/G10Rules.h"
#include "core/g10/G10Sprite.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "tests/kit/GameHarness.h"

using namespace g10;
using engine::Vec2;

namespace {

// Drives a real board frame by frame and checks what the grid, the sprites and the listener calls
// show afterwards. The fixture is the board's listener: the board asks it whether the game is
// paused and reports overflows and landings, which end up in the counters below. A test calls
// makeBoard(), places blocks by hand, then calls startGravity() and lets time pass. createBlock()
// takes the row before the column, while blockAt() takes the column first. Tests that compare
// random results seed lrand48 again just before the call under test, so both sides use the same
// draws.
class G10BoardTest : public mgtest::GameHarness, public G10BoardListener {
protected:
    bool boardPaused() const override { return m_pausedFlag; }
    // Counted, not just flagged, so a test can tell one end of the level from a repeated one.
    void boardOverflowed() override { ++m_overflows; }
    void boardLanded() override { ++m_landings; }

    // A board in the running scene that has not started: new blocks enter the grid at once and
    // stay where they are made until startGravity().
    G10Board* makeBoard(int mapType = 1, float speedStart = 0.5f, float speedEnd = 0.1f) {
        // A failed start gives nullptr, so each test asserts on the board before it uses it.
        if (!start(10, "2")) return nullptr;
        G10BoardConfig config;
        config.speedStart = speedStart;
        config.speedEnd = speedEnd;
        config.mapType = mapType;
        G10Board* board = G10Board::create(config, this);
        engine::Director::getInstance()->getRunningScene()->addChild(board, 100);
        return board;
    }

    // Touches are given in world coordinates, while getPosition() is relative to the board, so the
    // centre has to come from the world box.
    static Vec2 worldCentre(G10Sprite* b) {
        const engine::Rect box = b->getBoundingBoxInWorld();
        return Vec2(box.origin.x + 0.5f * box.size.width, box.origin.y + 0.5f * box.size.height);
    }

    static bool isChild(G10Board* board, G10Sprite* b) {
        for (engine::Node* n : board->getChildren()) {
            if (n == b) return true;
        }
        return false;
    }

    // Counts sprites, not grid entries: a spawned block that still waits is a child already, but
    // blocks() does not list it yet.
    static int countBlocks(G10Board* board) {
        int n = 0;
        for (engine::Node* child : board->getChildren()) n += dynamic_cast<G10Sprite*>(child) ? 1 : 0;
        return n;
    }

    // The newest block on the board (the last child that is a block).
    static G10Sprite* newest(G10Board* board) {
        // Stays nullptr when the board has no block.
        G10Sprite* last = nullptr;
        for (engine::Node* child : board->getChildren()) {
            if (auto* b = dynamic_cast<G10Sprite*>(child)) last = b;
        }
        return last;
    }

    bool m_pausedFlag = false;
    int m_overflows = 0;
    int m_landings = 0;
};

}  // namespace

TEST_F(G10BoardTest, FirstFillLandsOnRowZeroAndTheFirstTallestColumnSpawns) {
    G10Board* board = makeBoard();
    ASSERT_NE(board, nullptr);
    // The heights are the first seven draws.
    srand48(20261222);
    int heights[kCols];
    int marked = 0;
    for (int c = 0; c < kCols; ++c) {
        heights[c] = 4 + static_cast<int>(lrand48() % 4);
        // The strict comparison keeps the first of equally tall columns: heights 5, 7, 4, 7 mark
        // column 1, not column 3.
        if (heights[c] > heights[marked]) marked = c;
    }
    // Back to the same seed, so that createQuestion() repeats the seven height draws made above.
    srand48(20261222);
    board->createQuestion();

    for (int c = 0; c < kCols; ++c) {
        G10Sprite* b = board->blockAt(c, heights[c]);
        ASSERT_NE(b, nullptr) << "column " << c;
        EXPECT_EQ(b->getSpriteType(), NumberBlock);
        EXPECT_EQ(b->getPosition(), Vec2(105.f * c, 95.f * heights[c]));
        EXPECT_EQ(b->m_spawnNext, c == marked) << "column " << c;
        EXPECT_TRUE(b->getResult() >= 1 && b->getResult() <= 9);
        ASSERT_NE(b->label(), nullptr);
        EXPECT_EQ(b->label()->getString(), std::to_string(b->getResult()));
    }
    EXPECT_EQ(board->blocks().size(), 7u) << "the first fill enters the grid at once";

    // The marked block has the longest way down (0.5 s per row) and its landing spawns.
    const float landsAt = 0.5f * heights[marked];
    float t = 0.f;
    // The 10 s limit stops the loop if no spawn comes; the time check below then fails instead of
    // the test hanging.
    while (board->spawnCount() == 0 && t < 10.f) {
        frames(1);
        t += kFrame;
    }
    EXPECT_NEAR(t, landsAt, 2.5f * kFrame);
    EXPECT_FALSE(board->initialFill());
    for (int c = 0; c < kCols; ++c) {
        G10Sprite* b = board->blockAt(c, 0);
        ASSERT_NE(b, nullptr) << "column " << c;
        EXPECT_FLOAT_EQ(b->getPositionY(), 0.f);
        EXPECT_FALSE(b->m_spawnNext);
    }
    // Seven landed blocks plus the one just spawned.
    EXPECT_EQ(countBlocks(board), 8);
}

TEST_F(G10BoardTest, SpawnedBlocksWaitOneSecondBeforeTheyFall) {
    G10Board* board = makeBoard();
    ASSERT_NE(board, nullptr);
    srand48(5);
    board->createBlock(2, 3, true);  // lands after 1 s and spawns
    board->startGravity();
    while (board->spawnCount() == 0) frames(1);
    G10Sprite* fresh = newest(board);
    ASSERT_NE(fresh, nullptr);
    const Vec2 made = fresh->getPosition();
    // Spawned blocks start at row 10: 10 * 95 = 950.
    EXPECT_FLOAT_EQ(made.y, 950.f);
    EXPECT_FLOAT_EQ(made.x, 105.f * fresh->m_col);
    EXPECT_TRUE(fresh->m_spawnNext);

    // Just short of the one second wait; the 0.1 s further down takes the total to 1.05 s, just
    // past it.
    wait(0.95f);
    EXPECT_EQ(fresh->getPosition(), made) << "still waiting";
    EXPECT_EQ(board->blocks().size(), 1u) << "not yet in the grid";
    EXPECT_FALSE(board->isTouchTarget(worldCentre(fresh))) << "a waiting block cannot be selected";

    wait(0.1f);
    EXPECT_EQ(board->blocks().size(), 2u);
    EXPECT_TRUE(fresh->m_moving);
    EXPECT_LT(fresh->getPositionY(), made.y);
}

TEST_F(G10BoardTest, GroupBlockDrawnForColumnSixCoversFourAndFive) {
    G10Board* board = makeBoard(2);
    ASSERT_NE(board, nullptr);
    // A group is two columns wide, so column 6 would put its right half in column 7, off the
    // board. It is moved to column 4, not to 5.
    G10Sprite* g = board->createBlockGrounp(11, 6, false);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_col, 4);
    EXPECT_EQ(g->getPosition(), Vec2(105.f * 4 + 52.f, 95.f * 11));
    EXPECT_EQ(board->blockAt(4, 11), g);
    EXPECT_EQ(board->blockAt(5, 11), g);
    EXPECT_EQ(board->blockAt(6, 11), nullptr);

    // Column 5 is a column like any other.
    G10Sprite* h = board->createBlockGrounp(10, 5, false);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->m_col, 5);
    EXPECT_EQ(board->blockAt(6, 10), h);
}

TEST_F(G10BoardTest, GroupBlockFallsOntoTheHigherSupport) {
    G10Board* board = makeBoard(2);
    ASSERT_NE(board, nullptr);
    // Column 2 is filled to row 2 and column 3 only to row 0. From row 11 the left half could fall
    // 8 rows and the right half 10; the smaller number wins and the group stops on row 3.
    for (int r = 0; r < 3; ++r) board->createBlock(r, 2, false);
    board->createBlock(0, 3, false);
    G10Sprite* g = board->createBlockGrounp(11, 2, false);
    ASSERT_NE(g, nullptr);
    board->startGravity();
    wait(8.f);
    EXPECT_FALSE(g->m_moving);
    EXPECT_EQ(g->m_row, 3);
    EXPECT_EQ(g->getPosition(), Vec2(105.f * 2 + 52.f, 315.f));
    EXPECT_EQ(board->blockAt(2, 3), g);
    EXPECT_EQ(board->blockAt(3, 3), g);
    EXPECT_EQ(board->blockAt(3, 1), nullptr) << "a gap stays under the lower half";
}

TEST_F(G10BoardTest, ArrowBlockStaysOnAPileAndVanishesAtRowZero) {
    G10Board* board = makeBoard(3);
    ASSERT_NE(board, nullptr);
    board->createBlock(0, 3, false);
    G10Sprite* onPile = board->createArrowBlock(6, 3, false);
    G10Sprite* toFloor = board->createArrowBlock(6, 5, false);
    ASSERT_NE(onPile, nullptr);
    ASSERT_NE(toFloor, nullptr);
    ASSERT_EQ(onPile->getChildrenCount(), 1u) << "the arrow image on top";
    // The board drops this block when it reaches row 0. The extra reference keeps it alive so that
    // getParent() can still be read, and the release() at the end gives it back.
    toFloor->retain();
    board->startGravity();
    // The longer fall is 6 rows, 3 s, so both arrow blocks have come to rest or gone by now.
    wait(5.f);
    EXPECT_TRUE(isChild(board, onPile));
    EXPECT_EQ(board->blockAt(3, 1), onPile);
    EXPECT_EQ(toFloor->getParent(), nullptr);
    EXPECT_EQ(board->blockAt(5, 0), nullptr);
    EXPECT_EQ(board->blocks().size(), 2u);
    toFloor->release();
}

TEST_F(G10BoardTest, TenthBlockOfAnyColumnEndsTheLevelOnce) {
    G10Board* board = makeBoard();
    ASSERT_NE(board, nullptr);
    // Rows 0 to 8 hold nine blocks, so the one from row 10 falls a single row to row 9 and becomes
    // the tenth.
    for (int r = 0; r < 9; ++r) board->createBlock(r, 4, false);
    board->createBlock(10, 4, true);
    G10Sprite* late = board->createBlock(11, 0, true);  // still falling when the level ends
    board->startGravity();
    wait(0.6f);  // one row at 0.5 s
    EXPECT_TRUE(board->gameOver());
    EXPECT_EQ(m_overflows, 1);
    EXPECT_EQ(board->spawnCount(), 0) << "the end comes before the spawn";
    EXPECT_TRUE(late->m_moving);

    // The late block needs 11 rows * 0.5 s = 5.5 s in all, and 6.6 s have passed after this wait.
    // It also carries the spawn mark, so the checks below show that a landing after the end
    // neither spawns nor reports a second overflow.
    wait(6.f);
    EXPECT_FLOAT_EQ(late->getPositionY(), 0.f) << "falls under way still finish";
    EXPECT_FALSE(late->m_moving);
    EXPECT_EQ(m_overflows, 1);
    EXPECT_EQ(board->spawnCount(), 0);
    EXPECT_EQ(countBlocks(board), 11);
}

TEST_F(G10BoardTest, ABlockWithNoRoomBelowEndsTheLevel) {
    // A full column that never ended the level must not strand the next block at row 10.
    G10Board* board = makeBoard();
    ASSERT_NE(board, nullptr);
    // Blocks placed at rest never land, so filling the column this way does not end the level. The
    // block on row 10 cannot fall either, which leaves no landing to report the end: the gravity
    // pass has to find it.
    for (int r = 0; r < 10; ++r) board->createBlock(r, 2, false);
    board->createBlock(10, 2, true);
    board->startGravity();
    frames(2);
    EXPECT_TRUE(board->gameOver());
    EXPECT_EQ(m_overflows, 1);
}

TEST_F(G10BoardTest, SpawnDueDuringPauseHappensOnResume) {
    G10Board* board = makeBoard();
    ASSERT_NE(board, nullptr);
    G10Sprite* first = board->createBlock(3, 1, true);
    board->startGravity();
    m_pausedFlag = true;
    // Three rows take 1.5 s. After 0.5 s the block is on its way down from 3 * 95 = 285, and the
    // next wait carries it past its landing.
    wait(0.5f);
    EXPECT_LT(first->getPositionY(), 285.f) << "falls go on while paused";
    wait(2.f);
    EXPECT_FLOAT_EQ(first->getPositionY(), 0.f);
    EXPECT_EQ(board->spawnCount(), 0);
    // The spawn is held back, not lost: the landing has happened, and the pending flag carries it
    // over to the first frame after the pause.
    EXPECT_TRUE(board->spawnPending());
    EXPECT_EQ(countBlocks(board), 1);

    m_pausedFlag = false;
    frames(1);
    EXPECT_EQ(board->spawnCount(), 1);
    EXPECT_EQ(countBlocks(board), 2);
    EXPECT_TRUE(newest(board)->m_spawnNext) << "the chain goes on";
}

TEST_F(G10BoardTest, ClearingTheMarkedBlockHandsTheMarkOn) {
    G10Board* board = makeBoard();
    ASSERT_NE(board, nullptr);
    G10Sprite* marked = board->createBlock(0, 1, true);  // rests at once: it will never land
    board->startGravity();
    frames(1);
    // isTouchTarget() is more than a question: when it returns true the block is also selected,
    // and clearSelection() then removes it.
    ASSERT_TRUE(board->isTouchTarget(worldCentre(marked)));
    board->clearSelection();
    // Removing the marked block has to spawn in place of its landing, or no further block would
    // ever come.
    EXPECT_EQ(board->spawnCount(), 1);
    EXPECT_EQ(board->blockAt(1, 0), nullptr);
    EXPECT_TRUE(newest(board)->m_spawnNext);
}

TEST_F(G10BoardTest, SelectionTakesRestingTouchableBlocksOnly) {
    G10Board* board = makeBoard(3);
    ASSERT_NE(board, nullptr);
    // A seed whose first group draw is worth 0 (12 - 12 or 1 / 5 and the like).
    long seed = 1;
    // Looks for the seed by trial, on the plain draw function. The loop ends because zero is among
    // the possible results, for example when a division has the smaller number first.
    for (;; ++seed) {
        srand48(seed);
        GroupOperands g = drawGroupOperands();
        if (g.op != OpNone && groupValue(g.a, g.b, g.op) == 0) break;
    }
    // The group has to be the first block created after this, since any earlier draw would shift
    // its operands.
    srand48(seed);
    G10Sprite* zero = board->createBlockGrounp(0, 4, false);
    ASSERT_EQ(zero->getResult(), 0);
    G10Sprite* number = board->createBlock(0, 0, false);
    G10Sprite* stop = board->createStopBlock(0, 1, false);
    G10Sprite* arrow = board->createArrowBlock(0, 2, false);
    // Column 6 is the one the group on columns 4 and 5 leaves free. The fall takes 4.5 s, so the
    // block is still moving after two frames.
    G10Sprite* falling = board->createBlock(9, 6, false);
    EXPECT_EQ(stop->label(), nullptr);
    EXPECT_EQ(arrow->label(), nullptr);
    board->startGravity();
    frames(2);
    ASSERT_TRUE(falling->m_moving);

    EXPECT_FALSE(board->isTouchTarget(worldCentre(stop)));
    EXPECT_FALSE(board->isTouchTarget(worldCentre(arrow)));
    EXPECT_FALSE(board->isTouchTarget(worldCentre(falling)));
    EXPECT_TRUE(board->selectedBlocks().empty());

    // A block worth 0 leaves the sum as it was, so its selection cannot be seen there; its cells
    // being empty at the end prove it.
    EXPECT_TRUE(board->isTouchTarget(worldCentre(zero)));
    EXPECT_TRUE(board->isTouchTarget(worldCentre(number)));
    EXPECT_EQ(board->selectionSum(), number->getResult()) << "a group worth 0 adds nothing";
    frames(1);
    EXPECT_EQ(number->getColor(), engine::Color3B(0, 0, 255));
    EXPECT_EQ(stop->getColor(), engine::Color3B(255, 255, 0));

    // Touching a selected block again gives it back.
    EXPECT_TRUE(board->cancelTouchTarget(worldCentre(number)));
    EXPECT_FALSE(number->m_selected);
    EXPECT_EQ(board->selectionSum(), 0);
    frames(1);
    EXPECT_EQ(number->getColor(), engine::Color3B(255, 255, 0));

    // The group was never given back, so the selection holds both blocks again and one
    // clearSelection() empties cells 0, 4 and 5 of the row.
    EXPECT_TRUE(board->isTouchTarget(worldCentre(number)));
    board->clearSelection();
    EXPECT_TRUE(board->selectedBlocks().empty());
    EXPECT_EQ(board->blockAt(0, 0), nullptr);
    EXPECT_EQ(board->blockAt(4, 0), nullptr);
    EXPECT_EQ(board->blockAt(5, 0), nullptr);
    EXPECT_EQ(board->blockAt(1, 0), stop);
}

TEST_F(G10BoardTest, TargetsAreDrawnFromTheValuesTheBoardWillHold) {
    G10Board* board = makeBoard(3);
    ASSERT_NE(board, nullptr);
    G10Sprite* five = board->createBlock(0, 0, false);
    G10Sprite* seven = board->createBlock(0, 1, false);
    board->createStopBlock(0, 2, false);
    G10Sprite* falling = board->createBlock(9, 6, false);
    // Fixed values replace the random ones, so the sums can be worked out by hand.
    five->setResult(5);
    seven->setResult(7);
    falling->setResult(9);
    board->startGravity();
    frames(2);
    ASSERT_TRUE(falling->m_moving);
    ASSERT_TRUE(board->isTouchTarget(worldCentre(seven)));

    // A player can pick only the resting, unselected blocks now; once the board settles the
    // falling one rests too and the selected one can be given back, so the draw counts both.
    EXPECT_EQ(board->settledValues(), std::vector<int>({5}));
    // Sorted because the order in which the board lists its values is not part of the rule.
    std::vector<int> values = board->boardValues();
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, std::vector<int>({5, 7, 9})) << "the stop block has no value to pick";
    for (long seed = 1; seed <= 50; ++seed) {
        srand48(seed);
        const int target = board->drawTarget(3);
        // The same seed again, so that drawTarget() and the plain rule start from identical draws
        // and must agree on the target.
        srand48(seed);
        EXPECT_EQ(target, nextTargetFor(3, {5, 7, 9})) << "seed " << seed;
        EXPECT_TRUE(board->canMakeTarget(target)) << "seed " << seed << " target " << target;
    }
    // 21 = 5 + 7 + 9 needs the selected and the falling block as well. The possible sums are 5, 7,
    // 9, 12, 14, 16 and 21, so 8 cannot be made.
    EXPECT_TRUE(board->canMakeTarget(21));
    EXPECT_FALSE(board->canMakeTarget(8));
}

TEST_F(G10BoardTest, EveryLandingIsToldUntilTheLevelEnds) {
    G10Board* board = makeBoard();
    ASSERT_NE(board, nullptr);
    board->createBlock(2, 0, false);
    board->createBlock(3, 1, false);
    board->startGravity();
    // The falls take 2 rows, 1 s, and 3 rows, 1.5 s.
    wait(1.7f);  // both fell, 0.5 s a row
    EXPECT_EQ(m_landings, 2);
    EXPECT_FALSE(board->gameOver());

    // The tenth block of a column ends the level: that landing and any later one are not told.
    for (int r = 0; r < 9; ++r) board->createBlock(r, 4, false);  // resting: no fall, no landing
    board->createBlock(10, 4, false);
    // Four rows of falling against one for the tenth block: this one is still on its way when the
    // level ends, so its landing must leave the count at 2.
    G10Sprite* late = board->createBlock(4, 5, false);
    wait(3.f);
    EXPECT_TRUE(board->gameOver());
    EXPECT_FLOAT_EQ(late->getPositionY(), 0.f) << "its fall finished after the end";
    EXPECT_EQ(m_landings, 2);
}
