// The whole product: every game's map opens in the library as the host starts it, and gate 1 of
// every game is played with that game's bot to full score; the host stand-in records one request
// per game, with the game's own id string.
//
// Each row below says how gate 1 of a game is played once its ready panel is up. A game that is
// not registered yet (no layer to start) or whose bot has no gate player here yet is left out and
// named in the skip message; the test then passes what it could check and reports itself skipped
// until all ten games take part.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/shell/GameRegistry.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G3Bot.h"
#include "tests/kit/bots/G4Bot.h"
#include "tests/kit/bots/G9Bot.h"

namespace {

// Plays the level from its ready panel until the request is sent; "" or what went wrong.
using GatePlayer = std::function<std::string(mgtest::GameSession&)>;

std::string playGame3(mgtest::GameSession& session) {
    G3Bot bot(session.botDriver());
    if (!session.pressStart()) return "the start button did nothing";
    bot.loadColoursFromRecord();
    if (!bot.waitForLevelStart(0.4f)) return "no card came up";
    bot.playLevel(0);
    return "";
}

std::string playGame4(mgtest::GameSession& session) {
    if (!session.pressStart()) return "the start button did nothing";
    session.wait(3.1f);  // the countdown
    const g4bot::LevelRun run = g4bot::playLevel(session.botDriver());
    return run.unanswerable == 0 ? "" : "questions without a matching option";
}

std::string playGame9(mgtest::GameSession& session) {
    if (!session.pressStart()) return "the start button did nothing";
    G9Bot bot(session.botDriver());
    if (bot.playStage() == 0) return "no map came up: " + bot.lastError();
    return "";
}

// Index = game id. Null: no gate player wired here yet.
const GatePlayer kPlayers[11] = {
    {},         // (unused)
    {},         // 1 G1_MemoryFight: its bot's level loop lives in tests/game1
    {},         // 2 G2_ScrollBall
    playGame3,  // 3 G3_ColorMixture
    playGame4,  // 4 G4_StackDisk
    {},         // 5 G5_Plumber: its bot's level loop lives in tests/game5
    {},         // 6 G6_AvoidBomb
    {},         // 7 G7_SymbolRec: its bot's level loop lives in tests/game7
    {},         // 8 G8_NumberLetter
    playGame9,  // 9 G9_BlockCrash
    {},         // 10 G10_NumberStack: its bot's level loop lives in tests/game10
};

class WholeProduct : public mgtest::GameHarness {};

}  // namespace

TEST_F(WholeProduct, EveryGamesGateOneToFullScore) {
    std::vector<mgtest::RecordedRequest> recorded;  // the host stand-in's requests, launch after launch
    std::string notRegistered, notWired;
    for (int game = 1; game <= 10; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        // The host launches the library for one game at a time.
        ASSERT_TRUE(start(game, mgtest::progressText({2})));
        const std::vector<int> states = gateStates();
        ASSERT_EQ(states.size(), 30u);
        EXPECT_EQ(states[0], 2) << "gate 1 open on game " << game << "'s map";
        EXPECT_EQ(states[1], 1) << "gate 2 locked";
        if (!gameRegistryEntry(game).create) {
            notRegistered += " " + std::to_string(game);
            continue;
        }
        if (!kPlayers[game]) {
            notWired += " " + std::to_string(game);
            continue;
        }
        ASSERT_TRUE(openGate(1));
        const std::string why = kPlayers[game](*this);
        EXPECT_EQ(why, "");
        wait(1.f);  // the host's reply and the result card
        EXPECT_TRUE(hasText("已过关") || hasText("非常好")) << "game " << game << " shows a pass";
        ASSERT_EQ(host().requests().size(), 1u) << "one request for the level";
        recorded.push_back(host().requests().front());
        const mgtest::RecordedRequest& r = recorded.back();
        EXPECT_EQ(r.game, std::to_string(game));
        EXPECT_EQ(r.gate, "1");
        EXPECT_EQ(r.stars, 3);
    }
    if (!notRegistered.empty() || !notWired.empty()) {
        GTEST_SKIP() << recorded.size() << " of 10 games played; not registered yet:" << notRegistered
                     << "; registered, gate player not wired here yet:" << notWired;
    }
    ASSERT_EQ(recorded.size(), 10u);
    for (int game = 1; game <= 10; ++game) {
        EXPECT_EQ(recorded[static_cast<size_t>(game - 1)].game, std::to_string(game));
    }
}
