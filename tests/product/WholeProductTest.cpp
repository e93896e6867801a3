// The whole product: every game's map opens in the library as the host starts it, and gate 1 of
// every game is played with that game's bot to full score; the host stand-in records one request
// per game, with the game's own id string.
//
// Each row below says how gate 1 of a game is played once its ready panel is up. All ten games take
// part: a game that is not registered (no layer to start) or has no gate player here fails.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/shell/GameRegistry.h"
#include "data/DataParse.h"
#include "data/GameData.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G10Bot.h"
#include "tests/kit/bots/G1Bot.h"
#include "tests/kit/bots/G3Bot.h"
#include "tests/kit/bots/G4Bot.h"
#include "tests/kit/bots/G5Bot.h"
#include "tests/kit/bots/G6Bot.h"
#include "tests/kit/bots/G7Bot.h"
#include "tests/kit/bots/G8Bot.h"
#include "tests/kit/bots/G9Bot.h"
#include "tests/kit/bots/LevelBots.h"

namespace {

// Plays the level from its ready panel until the request is sent; "" or what went wrong.
using GatePlayer = std::function<std::string(mgtest::GameSession&)>;

std::string playGame1(mgtest::GameSession& session) {
    if (!session.pressStart()) return "the start button did nothing";
    const g1bot::LevelPlay play = g1bot::playLevel(session.botDriver(), {});
    return play.ok ? "" : play.error;
}

// Game 2 through the kit's level bot, which pins the layer's seed the way game 2's own gate run does.
std::string playGame2(mgtest::GameSession& session) {
    if (!session.pressStart()) return "the start button did nothing";
    const mgtest::Check played =
        mgtest::levelBot(2).play(session, 1, [&session]() { return session.host().requests().size(); });
    return played ? "" : played.why();
}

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

std::string playGame5(mgtest::GameSession& session) {
    if (!session.pressStart()) return "the start button did nothing";
    session.wait(3.5f);  // the countdown
    const g5bot::SwipeFn swipe = [&session](const g5bot::Swipe& s) {
        session.touchDown(s.x1, s.y1);
        session.touchMove(0.5f * (s.x1 + s.x2), 0.5f * (s.y1 + s.y2));
        session.touchMove(s.x2, s.y2);
        session.touchUp(s.x2, s.y2);
        return 4;
    };
    const g5bot::LevelPlay play = g5bot::playLevel(session.botDriver(), swipe);
    if (play.stuck) return "a board the search could not solve";
    return play.resultShown ? "" : "no result card";
}

std::string playGame6(mgtest::GameSession& session) {
    if (!session.pressStart()) return "the start button did nothing";
    const g6bot::LevelPlay play = g6bot::playLevel(g6bot::driverFor(session), {});
    return play.ok ? "" : play.error;
}

std::string playGame7(mgtest::GameSession& session) {
    if (!session.pressStart()) return "the start button did nothing";
    const g7bot::LevelPlay play = g7bot::playLevel(session.botDriver());
    return play.ok ? "" : play.error;
}

std::string playGame8(mgtest::GameSession& session) {
    G8Bot bot(session.botDriver());
    if (!session.pressStart()) return "the start button did nothing";
    if (!bot.waitForLevelStart(0.4f)) return "no card came up";
    bot.playLevel(0);
    return "";
}

std::string playGame9(mgtest::GameSession& session) {
    if (!session.pressStart()) return "the start button did nothing";
    G9Bot bot(session.botDriver());
    if (bot.playStage() == 0) return "no map came up: " + bot.lastError();
    return "";
}

std::string playGame10(mgtest::GameSession& session) {
    // Full score clears every target of the level (the count the ready panel's record holds).
    const G10_Data* record = DataParse::getInstance()->record<G10_Data>().get();
    const int task = record ? record->task : 0;
    if (!session.pressStart()) return "the start button did nothing";
    session.wait(3.5f);  // the countdown
    const g10bot::LevelPlay play =
        g10bot::playLevel(session.botDriver(), task, [&session]() { return !session.host().requests().empty(); });
    return play.error;
}

// Index = game id; every game has its gate player.
const GatePlayer kPlayers[11] = {
    {},         // (unused)
    playGame1,  // 1 G1_MemoryFight
    playGame2,  // 2 G2_ScrollBall
    playGame3,  // 3 G3_ColorMixture
    playGame4,  // 4 G4_StackDisk
    playGame5,  // 5 G5_Plumber
    playGame6,  // 6 G6_AvoidBomb
    playGame7,  // 7 G7_SymbolRec
    playGame8,  // 8 G8_NumberLetter
    playGame9,  // 9 G9_BlockCrash
    playGame10, // 10 G10_NumberStack
};

class WholeProduct : public mgtest::GameHarness {};

}  // namespace

TEST_F(WholeProduct, EveryGamesGateOneToFullScore) {
    std::vector<mgtest::RecordedRequest> recorded;  // the host stand-in's requests, launch after launch
    for (int game = 1; game <= 10; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        // The host launches the library for one game at a time.
        ASSERT_TRUE(start(game, mgtest::progressText({2})));
        const std::vector<int> states = gateStates();
        ASSERT_EQ(states.size(), 30u);
        EXPECT_EQ(states[0], 2) << "gate 1 open on game " << game << "'s map";
        EXPECT_EQ(states[1], 1) << "gate 2 locked";
        if (!gameRegistryEntry(game).create || !kPlayers[game]) {
            ADD_FAILURE() << "game " << game << " is not registered or has no gate player";
            continue;
        }
        ASSERT_TRUE(openGate(1));
        const std::string why = kPlayers[game](*this);
        EXPECT_EQ(why, "");
        wait(3.5f);  // the host's reply and the result card
        EXPECT_TRUE(hasText("已过关") || hasText("非常好")) << "game " << game << " shows a pass";
        ASSERT_EQ(host().requests().size(), 1u) << "one request for the level";
        recorded.push_back(host().requests().front());
        const mgtest::RecordedRequest& r = recorded.back();
        EXPECT_EQ(r.game, std::to_string(game));
        EXPECT_EQ(r.gate, "1");
        EXPECT_EQ(r.stars, 3);
    }
    ASSERT_EQ(recorded.size(), 10u);
    for (int game = 1; game <= 10; ++game) {
        EXPECT_EQ(recorded[static_cast<size_t>(game - 1)].game, std::to_string(game));
    }
}
