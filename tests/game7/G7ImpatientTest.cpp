// Game 7 in the hands of an impatient player: taps everywhere during every phase of a question,
// twice; the app sent to the background while symbols fly; restart and exit from the pause panel
// in the middle of a flight and of a mark. Nothing breaks, nothing is left behind, and a level
// sends at most one request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/g7/G7_SymbolRec.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G7Bot.h"

namespace {

class G7ImpatientTest : public mgtest::GameHarness {
protected:
    G7_SymbolRec* layer() { return mgtest::findLayer<G7_SymbolRec>(); }

    // Taps a 6 x 9 grid over the board, twice each place (about a second of game time).
    void tapAllOver() {
        for (int c = 0; c < 6; ++c) {
            for (int r = 0; r < 9; r += 2) {
                tap(80.f + 120.f * c, 110.f + 110.f * r);
                tap(80.f + 120.f * c, 110.f + 110.f * r);
            }
        }
    }

    bool symbolsOnScreen() { return !g7bot::readSymbols(dump()).empty(); }
};

}  // namespace

TEST_F(G7ImpatientTest, TapsEverywhereInEveryPhaseAnswerAtMostOncePerQuestion) {
    ASSERT_TRUE(start(7, mgtest::progressText({}, 2)));
    ASSERT_TRUE(openGate(25));
    tapAllOver();  // on the panel, before the start
    ASSERT_TRUE(pressStart());
    tapAllOver();  // during the countdown
    wait(2.f);
    G7_SymbolRec* game = layer();
    ASSERT_NE(game, nullptr);
    for (int round = 0; round < 12 && !game->hasEnded(); ++round) {
        const int before = game->questionIndex();
        tapAllOver();  // flight, board, mark, next flight: whatever comes
        EXPECT_LE(game->questionIndex() - before, 2) << "round " << round;
    }
    wait(70.f);  // the level clock runs out if the taps did not end it
    ASSERT_TRUE(game->hasEnded() || layer() == nullptr);
    EXPECT_EQ(host().requests().size(), 1u) << "one request";
    wait(2.f);
    EXPECT_FALSE(symbolsOnScreen()) << "the card shows no symbol";
    tapAllOver();  // on the card
    EXPECT_EQ(host().requests().size(), 1u);
}

TEST_F(G7ImpatientTest, BackgroundWhileFlyingPausesAndTheLevelGoesOn) {
    ASSERT_TRUE(start(7, mgtest::progressText({2})));
    ASSERT_TRUE(openGate(1));
    ASSERT_TRUE(pressStart());
    wait(3.1f);
    wait(0.25f);  // mid-flight
    background();
    wait(1.f);
    foreground();
    wait(0.5f);
    G7_SymbolRec* game = layer();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(hasText("开始游戏")) << "the pause panel";
    for (int r = 0; r < 9; ++r) {  // the board's outer columns, beside the panel's buttons
        tap(80.f, 110.f + 110.f * r);
        tap(680.f, 110.f + 110.f * r);
    }
    EXPECT_EQ(game->questionIndex(), 0) << "the panel covers the board";
    ASSERT_TRUE(tapText("开始游戏"));
    wait(0.5f);
    const g7bot::LevelPlay p = g7bot::playLevel(botDriver());
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(host().requests().size(), 1u);
}

TEST_F(G7ImpatientTest, RestartAndExitFromThePanelMidFlightAndMidMark) {
    ASSERT_TRUE(start(7, mgtest::progressText({2})));
    ASSERT_TRUE(openGate(1));
    ASSERT_TRUE(pressStart());
    wait(3.3f);  // the first flight
    tap(45.f, 1248.62f);
    wait(0.2f);
    ASSERT_TRUE(tapText("重新开始"));
    tap(375.f, 747.f);  // the same button again, on the way out
    wait(4.f);
    G7_SymbolRec* game = layer();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->hasStarted()) << "a new level with its own countdown";
    wait(0.6f);
    const g7bot::LevelPlay first = g7bot::playLevel(botDriver(), {}, 0.5f);  // one answer, then it stops
    ASSERT_EQ(first.answered, 1) << first.error;
    tap(45.f, 1248.62f);  // during the mark
    wait(0.2f);
    ASSERT_TRUE(tapText("退出"));
    wait(1.5f);
    EXPECT_EQ(layer(), nullptr) << "back on the map";
    EXPECT_FALSE(symbolsOnScreen());
    EXPECT_TRUE(host().requests().empty()) << "leaving sends nothing";
    wait(3.f);
    EXPECT_TRUE(host().requests().empty());
}
