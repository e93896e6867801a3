// The whole product: every game's map opens in the library as the host starts it, and gate 1 of
// every game is played with the kit's level bot to full score; the host records one request per
// game, with the game's own id string. A game without its registry row or its bot fails here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/shell/GameRegistry.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/LevelBots.h"

namespace {

class WholeProduct : public mgtest::GameHarness {};

}  // namespace

TEST_F(WholeProduct, EveryGamesGateOneToFullScore) {
    std::vector<mgtest::RecordedRequest> recorded;  // the host's requests, launch after launch
    for (int game = 1; game <= 10; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        const mgtest::LevelBotEntry& bot = mgtest::levelBot(game);
        ASSERT_NE(gameRegistryEntry(game).create, nullptr) << "no layer in the game registry";
        ASSERT_NE(bot.play, nullptr) << "no level bot";
        std::unique_ptr<GameRegistryOverride> pinned;
        if (bot.create) {
            pinned = std::make_unique<GameRegistryOverride>(game, gameRowWithFactory(game, bot.create));
        }
        // The host launches the library for one game at a time.
        ASSERT_TRUE(start(game, mgtest::progressText({2})));
        const std::vector<int> states = gateStates();
        ASSERT_EQ(states.size(), 30u);
        EXPECT_EQ(states[0], 2) << "gate 1 open on the map";
        EXPECT_EQ(states[1], 1) << "gate 2 locked";
        if (bot.prepare) {
            bot.prepare(*this, mgtest::kOwnSeed);
        }
        ASSERT_TRUE(openGate(1));
        std::string note;
        const mgtest::LevelRun level{1, bot.clockSeeded ? mgtest::runSeed(game, note) + 1 : mgtest::kOwnSeed};
        ASSERT_TRUE(mgtest::startLevel(*this, bot, level));
        const mgtest::Check played = bot.play(*this, 1, [this]() { return host().requests().size(); });
        EXPECT_TRUE(played) << note;
        wait(3.5f);  // the host's reply and the result card
        EXPECT_TRUE(hasText("已过关") || hasText("非常好")) << "a pass on the card; " << note;
        ASSERT_EQ(host().requests().size(), 1u) << "one request for the level";
        recorded.push_back(host().requests().front());
        const mgtest::RecordedRequest& r = recorded.back();
        EXPECT_EQ(r.game, std::to_string(game));
        EXPECT_EQ(r.gate, "1");
        EXPECT_EQ(r.stars, 3);
    }
    ASSERT_EQ(recorded.size(), 10u);
}
