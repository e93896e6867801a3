// Game 6's board on the real engine: the bomb display and its timing, the marked ends, the
// trace's look, the reveal for a right and a wrong trace, and the slide out and in. Each test
// puts its own board into the running scene and reads it through the dump, as a player sees it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/g6/G6Block.h"
#include "core/g6/G6Board.h"
#include "core/g6/G6Trace.h"
#include "engine/core/Director.h"
#include "engine/platform/SceneDump.h"
#include "engine/scene/Scene.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G6Bot.h"

namespace {

class G6BoardTest : public mgtest::GameHarness {
protected:
    G6Board* makeBoard(int size, int bomb, int dMax, bool later = false, long seed = 3) {
        if (!start(6, "2")) return nullptr;
        G6_Data::_data task;
        task.size = size;
        task.bomb = bomb;
        task.d_max = dMax;
        srand48(seed);
        G6Board* board = G6Board::create(task, later);
        if (!board) return nullptr;
        engine::Director::getInstance()->getRunningScene()->addChild(board, 100);
        board->layPath();
        return board;
    }

    // Images of the board's blocks as the dump shows them, by block index.
    std::vector<std::string> faces(G6Board* board) {
        const g6bot::SeenBoard seen = g6bot::readBoard(engine::parseDump(engine::dumpScene(board)));
        std::vector<std::string> out;
        for (const g6bot::SeenBlock& b : seen.cells) out.push_back(b.image);
        return out;
    }

    static int count(const std::vector<std::string>& faces, const std::string& image) {
        int n = 0;
        for (const std::string& f : faces) n += f == image ? 1 : 0;
        return n;
    }

    static std::vector<int> bombIndices(G6Board* board) {
        std::vector<int> out;
        for (size_t i = 0; i < board->blocks().size(); ++i) {
            if (board->blocks()[i]->kind == G6_Data::Bomb) out.push_back(static_cast<int>(i));
        }
        return out;
    }

    // Until nothing on the board moves (at most `limit` seconds); the seconds it took.
    float settle(G6Board* board, float limit = 10.f) {
        float t = 0.f;
        while (board->anyBlockMoving() && t < limit) {
            frames(1);
            t += kFrame;
        }
        return t;
    }
};

TEST_F(G6BoardTest, BombsShowForTwoSecondsOnTheirBlocksThenCover) {
    G6Board* board = makeBoard(5, 6, 6);
    ASSERT_NE(board, nullptr);
    const std::vector<int> bombs = bombIndices(board);
    ASSERT_EQ(bombs.size(), 6u);
    EXPECT_EQ(count(faces(board), "game1/normal.png"), 25) << "plain until the bombs turn";
    wait(0.5f);  // the flip's middle is at 0.3 + 0.3 s
    EXPECT_EQ(count(faces(board), "game6/bomb.png"), 0);
    wait(0.2f);
    std::vector<std::string> shown = faces(board);
    ASSERT_EQ(shown.size(), 25u) << "the whole board stands on screen";
    for (int b : bombs) EXPECT_EQ(shown[static_cast<size_t>(b)], "game6/bomb.png") << b;
    EXPECT_EQ(count(shown, "game6/bomb.png"), 6);
    wait(2.2f);  // 2.9 s: still shown (covered at 0.6 + 0.3 + 2 + 0.3 = 3.2 s)
    EXPECT_EQ(count(faces(board), "game6/bomb.png"), 6);
    wait(0.4f);
    EXPECT_EQ(count(faces(board), "game6/bomb.png"), 0);
    EXPECT_EQ(count(faces(board), "game6/normal.png"), 6);
    const float rest = settle(board);
    EXPECT_LT(rest, 0.35f) << "the display ends 3.5 s after the board was made";
    // Path blocks never showed anything.
    for (const g6::G6Cell* p : board->path()) EXPECT_EQ(p->kind, G6_Data::Path);
}

TEST_F(G6BoardTest, EndsAreMarkedAndTheTraceIsDrawnHalfTransparent) {
    G6Board* board = makeBoard(4, 3, 4);
    ASSERT_NE(board, nullptr);
    settle(board);
    board->showEndPath();
    wait(0.7f);
    std::vector<std::string> shown = faces(board);
    EXPECT_EQ(count(shown, "game6/result.png"), 2);
    EXPECT_EQ(shown[static_cast<size_t>(board->startIndex())], "game6/result.png");
    EXPECT_EQ(shown[static_cast<size_t>(board->endIndex())], "game6/result.png");
    EXPECT_EQ(board->startBlock()->shownKind, G6_Data::Path);

    g6::G6Trace trace;
    ASSERT_TRUE(trace.begin(board->startIndex(), board->startIndex(), board->endIndex()));
    trace.move(board->path()[1] ? board->grid().indexOf(*board->path()[1]) : g6::kNoBlock);
    board->refershOpacity(trace);
    const auto nodes = engine::parseDump(engine::dumpScene(board));
    int half = 0;
    for (const auto& n : nodes) {
        if (g6bot::isBlockImage(n.image()) && n.opacity() == 155) ++half;
    }
    EXPECT_EQ(half, 2);
    EXPECT_TRUE(board->startBlock()->inTrace);
    board->clearTraceLook(trace);
    EXPECT_FALSE(board->startBlock()->inTrace);
    EXPECT_EQ(board->startBlock()->getOpacity(), 255);
}

// The reveal by how the trace went: right, every bomb shows the bomb face; wrong, the bomb the
// trace ran over shows the trodden face and the others explode.
TEST_F(G6BoardTest, RevealShowsBombsByHowTheTraceWent) {
    for (bool throughBomb : {false, true}) {
        SCOPED_TRACE(throughBomb ? "through a bomb" : "clear of the bombs");
        G6Board* board = makeBoard(5, 6, 6);
        ASSERT_NE(board, nullptr);
        settle(board);
        const std::vector<int> bombs = bombIndices(board);
        g6::G6Trace trace;
        ASSERT_TRUE(trace.begin(board->startIndex(), board->startIndex(), board->endIndex()));
        if (throughBomb) trace.move(bombs[0]);
        for (size_t i = 1; i < board->path().size(); ++i) trace.move(board->grid().indexOf(*board->path()[i]));
        ASSERT_TRUE(trace.complete(board->startIndex(), board->endIndex()));
        board->refershOpacity(trace);
        EXPECT_EQ(board->showAllBomb(trace), !throughBomb);
        wait(1.f);
        const std::vector<std::string> shown = faces(board);
        for (int b : bombs) {
            const std::string want = !throughBomb    ? "game6/bomb.png"
                                     : b == bombs[0] ? "game6/bomb_an.png"
                                                     : "game6/boom.png";
            EXPECT_EQ(shown[static_cast<size_t>(b)], want) << b;
        }
        const float rest = settle(board);
        EXPECT_NEAR(1.f + rest, throughBomb ? 2.6f : 2.0f, 0.05f);
    }
}

TEST_F(G6BoardTest, SwitchFlipsBackSlidesOutRunsTheNextStepOnceAndGoes) {
    G6Board* board = makeBoard(4, 3, 4);
    ASSERT_NE(board, nullptr);
    settle(board);
    board->showEndPath();
    settle(board);
    board->retain();  // to look at it after it left the scene
    int nextSteps = 0;
    board->switchNewGame([&]() { ++nextSteps; });
    board->switchNewGame([&]() { ++nextSteps; });  // a second call (blocks still again) does nothing
    wait(0.65f);
    EXPECT_EQ(count(faces(board), "game6/result.png"), 0) << "the ends flipped back";
    EXPECT_EQ(nextSteps, 0);
    wait(0.35f);
    EXPECT_EQ(nextSteps, 1);
    EXPECT_EQ(board->getParent(), nullptr);
    EXPECT_FLOAT_EQ(board->getPositionX(), -750.f);
    wait(1.f);
    EXPECT_EQ(nextSteps, 1);
    board->release();
}

TEST_F(G6BoardTest, LaterBoardSlidesInFromTheRight) {
    G6Board* board = makeBoard(3, 2, 4, true);
    ASSERT_NE(board, nullptr);
    const float x0 = board->cellAt(0, 0)->getPositionX();
    EXPECT_FLOAT_EQ(x0, 280.f + 750.f);
    EXPECT_EQ(g6bot::readBoard(engine::parseDump(engine::dumpScene(board))).size, 0) << "sliding";
    wait(0.32f);
    EXPECT_FLOAT_EQ(board->cellAt(0, 0)->getPositionX(), 280.f);
    EXPECT_EQ(g6bot::readBoard(engine::parseDump(engine::dumpScene(board))).size, 3);
    // The growth waits 0.8 s more on a later board; the bombs show as on the first one.
    EXPECT_TRUE(board->anyBlockMoving());
}

}  // namespace
