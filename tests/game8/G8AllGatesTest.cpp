// Every gate of the shipped content played to full score in one run, one after the other through
// the result card's next-gate button, by a bot that only reads the screen.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "tests/game8/G8Fixture.h"

class G8AllGates : public G8Fixture {};

TEST_F(G8AllGates, BotPlaysAllThirtyGatesToFullScore) {
    ASSERT_TRUE(startGate(mgtest::progressText({2}), 1));
    for (int gate = 1; gate <= 30; ++gate) {
        SCOPED_TRACE("gate " + std::to_string(gate));
        if (gate > 1) {
            ASSERT_TRUE(tapItem("main/nextgate.png"));
            wait(0.5f);
            ASSERT_TRUE(pressStart());
            ASSERT_TRUE(m_bot.waitForLevelStart(0.4f));
        }
        const int cards = task();
        ASSERT_GE(cards, target());
        ASSERT_EQ(m_bot.playLevel(0), cards);
        wait(0.8f);
        ASSERT_EQ(host().requests().size(), static_cast<size_t>(gate));
        EXPECT_EQ(host().requests().back().game, "8");
        EXPECT_EQ(host().requests().back().gate, std::to_string(gate));
        EXPECT_EQ(host().requests().back().stars, 3);
        ASSERT_TRUE(hasText("已过关"));
    }
    EXPECT_TRUE(hasImage("main/restart.png")) << "gate 30 offers no next gate";
    EXPECT_FALSE(hasImage("main/nextgate.png"));
}

// For reviewing the content: the bot's full-score rate per gate over many seeds. Skipped unless
// G8_BOT_SEEDS is set ("first,count": seeds first .. first+count-1). Each try launches the game
// with every gate open and enters the gate anew with the card draws pinned to the seed.
TEST_F(G8AllGates, BotFullScoreRateOverSeeds) {
    const char* seedsEnv = std::getenv("G8_BOT_SEEDS");
    if (!seedsEnv) GTEST_SKIP() << "set G8_BOT_SEEDS=first,count to measure";
    long firstSeed = 0;
    int count = 0;
    ASSERT_EQ(std::sscanf(seedsEnv, "%ld,%d", &firstSeed, &count), 2) << seedsEnv;
    int fullTotal = 0;
    for (int gate = 1; gate <= 30; ++gate) {
        int full = 0;
        for (long seed = firstSeed; seed < firstSeed + count; ++seed) {
            ASSERT_TRUE(startGate(mgtest::allOpen(), gate, seed));
            const int played = m_bot.playLevel(0);
            wait(0.8f);
            if (played == task() && !host().requests().empty() && host().requests().back().stars == 3) ++full;
        }
        fullTotal += full;
        std::printf("gate %2d: full score on %d of %d seeds\n", gate, full, count);
        std::fflush(stdout);
    }
    std::printf("all gates: full score on %d of %d levels\n", fullTotal, 30 * count);
}
