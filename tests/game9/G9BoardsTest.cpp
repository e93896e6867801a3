// Game 9's two boards on the real engine: what createBlock puts on screen (the target, the
// player's copy dropping in, the outline images, the labels), and taps that take groups off while
// others still fall. The app runs headless through the harness; each test puts the two board
// sprites into the running scene and reads them through the dump.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "core/g9/G9Boards.h"
#include "core/g9/G9MapBuilder.h"
#include "engine/core/Director.h"
#include "engine/platform/SceneDump.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/kit/G9Shapes.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G9Bot.h"

using engine::Vec2;

namespace {

class G9BoardsTest : public mgtest::GameHarness {
protected:
    // The two board sprites where the game puts them, in a layer of the running scene.
    bool makeBoards() {
        if (!start(9, "2")) return false;
        m_holder = engine::Node::create();
        engine::Director::getInstance()->getRunningScene()->addChild(m_holder, 100);
        m_target = engine::Sprite::create("game9/g9_map_bg1.png");
        m_play = engine::Sprite::create("game9/g9_map_bg0.png");
        if (!m_target || !m_play) return false;
        m_target->setPosition(187.5f, 1000.5f);
        m_play->setPosition(375.f, 400.2f);
        m_holder->addChild(m_target);
        m_holder->addChild(m_play);
        return true;
    }

    g9bot::SeenBoards seen() { return g9bot::readBoards(engine::parseDump(engine::dumpScene(m_holder))); }

    void TearDown() override {
        m_boards.deleteBlocks();
        GameHarness::TearDown();
    }

    engine::Node* m_holder = nullptr;
    engine::Sprite* m_target = nullptr;
    engine::Sprite* m_play = nullptr;
    G9Boards m_boards;
};

}  // namespace

TEST_F(G9BoardsTest, BuildsWhatTheBuilderSaysAndDropsThePlayBoardIn) {
    ASSERT_TRUE(makeBoards());
    const g9::MapShape shape = mgtest::g9Shape(5, 5, 9, 3, 2, 5);
    srand48(42);
    g9::BuiltMap built;
    ASSERT_TRUE(g9::buildMap(shape, built));
    srand48(42);
    ASSERT_TRUE(m_boards.createBlock(shape, m_target, m_play));

    // Cells of both boards as the pure builder left them.
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(m_boards.targetGrid().at(i, j) != nullptr, built.target.grid.at(i, j) != nullptr)
                << i << "," << j;
            EXPECT_EQ(m_boards.playGrid().at(i, j) != nullptr, built.play->grid.at(i, j) != nullptr) << i << "," << j;
        }
    }
    EXPECT_EQ(m_boards.groups().size(), built.play->groups.size());
    // Touch mapping: the board's lower left corner and its cell (600 / 5).
    EXPECT_FLOAT_EQ(m_boards.boardOrigin().x, 75.f);
    EXPECT_FLOAT_EQ(m_boards.boardOrigin().y, 100.2f);
    EXPECT_FLOAT_EQ(m_boards.cellSize().width, 120.f);

    // Just built: column i of the play board hangs 100 i + 100 above its place.
    for (const auto& group : m_boards.groups()) {
        for (const G9Block* b : group) {
            EXPECT_FLOAT_EQ(b->getPositionY(), b->home.y + 100.f * b->col + 100.f) << b->text;
            EXPECT_FLOAT_EQ(b->getScale(), 120.f / 200.f);
        }
    }
    EXPECT_FALSE(seen().settled) << "the play board is dropping in";
    EXPECT_TRUE(m_boards.anyMoving());
    wait(0.25f);
    EXPECT_FALSE(m_boards.anyMoving());

    // Settled: the screen shows the same cells, labels and outlines.
    const g9bot::SeenBoards look = seen();
    ASSERT_TRUE(look.found);
    ASSERT_TRUE(look.settled);
    EXPECT_EQ(look.play.occupied(), built.play->grid.occupied());
    EXPECT_EQ(look.target.occupied(), built.target.grid.occupied());
    EXPECT_EQ(look.groups, static_cast<int>(built.play->groups.size())) << "outlines join exactly the groups";
    const auto nodes = engine::parseDump(engine::dumpScene(m_holder));
    int labels = 0, targetOutlines = 0;
    for (size_t k = 0; k < nodes.size(); ++k) {
        if (nodes[k].has("text") && nodes[k].tag() == G9Boards::kLabelTag && nodes[k].get("fontsize") == "60") ++labels;
    }
    for (const auto& group : m_boards.groups()) {
        for (const G9Block* b : group) {
            const std::string sides = g9::outlineName(m_boards.playGrid(), group, b);
            EXPECT_EQ(b->getImagePath(), sides.empty() ? "game9/g9_unit.png" : "game9/" + sides + ".png");
        }
    }
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            const G9Block* b = m_boards.targetGrid().at(i, j);
            if (b && b->getImagePath() != "game9/g9_unit.png") ++targetOutlines;
        }
    }
    EXPECT_EQ(targetOutlines, 0) << "the target board keeps the plain block";
    EXPECT_EQ(labels, look.play.occupied() + look.target.occupied()) << "one group label per block";
}

TEST_F(G9BoardsTest, TapsDuringFallsActOnTheGridAlreadyMoved) {
    ASSERT_TRUE(makeBoards());
    // Single blocks in one column: removing the bottom one lets the rest fall a row.
    const g9::MapShape shape = mgtest::g9Shape(1, 4, 4, 1, 0, 2);
    srand48(5);
    ASSERT_TRUE(m_boards.createBlock(shape, m_target, m_play));
    wait(0.25f);
    const float cell = m_boards.cellSize().width;
    const Vec2 bottom(75.f + 0.5f * cell, 100.2f + 0.5f * cell);
    ASSERT_TRUE(m_boards.clickBlock(m_boards.blockAt(bottom)));
    EXPECT_TRUE(m_boards.anyMoving()) << "the three blocks above fall in 0.2 s";
    // The grid has them one row lower already: the same cell holds the next block.
    G9Block* next = m_boards.blockAt(bottom);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->row, 0);
    EXPECT_GT(next->getPositionY(), next->home.y) << "its picture is still on the way";
    ASSERT_TRUE(m_boards.clickBlock(next));
    EXPECT_EQ(m_boards.playGrid().occupied(), 2);
    wait(0.25f);
    EXPECT_FALSE(m_boards.anyMoving());
    for (int j = 0; j < 2; ++j) {
        const G9Block* b = m_boards.playGrid().at(0, j);
        ASSERT_NE(b, nullptr);
        EXPECT_FLOAT_EQ(b->getPositionY(), b->home.y) << "row " << j;
        EXPECT_FLOAT_EQ(b->home.y, (j + 0.5f) * cell);
    }
    EXPECT_EQ(static_cast<int>(m_boards.checkClickResult()), static_cast<int>(g9::Verdict::Solved))
        << "two removals after a copy at step 0 of 2";
}

TEST_F(G9BoardsTest, PointsOutsideTheBoardOrOnEmptyCellsHitNothing) {
    ASSERT_TRUE(makeBoards());
    srand48(9);
    ASSERT_TRUE(m_boards.createBlock(mgtest::g9Shape(3, 3, 4, 2, 1, 2), m_target, m_play));
    wait(0.25f);
    EXPECT_EQ(m_boards.blockAt(Vec2(74.f, 200.f)), nullptr);
    EXPECT_EQ(m_boards.blockAt(Vec2(300.f, 99.f)), nullptr);
    EXPECT_EQ(m_boards.blockAt(Vec2(676.f, 200.f)), nullptr);
    EXPECT_EQ(m_boards.blockAt(Vec2(300.f, 701.f)), nullptr);
    int hits = 0, empties = 0;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Vec2 p(75.f + (i + 0.5f) * 200.f, 100.2f + (j + 0.5f) * 200.f);
            G9Block* b = m_boards.blockAt(p);
            EXPECT_EQ(b, m_boards.playGrid().at(i, j));
            (b ? hits : empties) += 1;
        }
    }
    EXPECT_GT(empties, 0) << "four groups of at most two blocks leave cells empty";
    EXPECT_FALSE(m_boards.clickBlock(nullptr));
}

TEST_F(G9BoardsTest, MapWithoutCopyStepHasNoPlayBoard) {
    ASSERT_TRUE(makeBoards());
    srand48(3);
    EXPECT_FALSE(m_boards.createBlock(mgtest::g9Shape(3, 3, 2, 1, 3, 5), m_target, m_play));
    EXPECT_FALSE(m_boards.hasPlayBoard());
    EXPECT_FALSE(m_boards.anyMoving());
    EXPECT_EQ(m_boards.blockAt(Vec2(375.f, 400.f)), nullptr);
    m_boards.deleteBlocks();
    EXPECT_EQ(m_target->getChildrenCount(), 0u);
    EXPECT_EQ(m_play->getChildrenCount(), 0u);
}
