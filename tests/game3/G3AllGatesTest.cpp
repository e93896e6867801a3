// Every gate of the shipped content can be played to full score, one after the other through the
// result card's next-gate button.

#include <gtest/gtest.h>

#include "tests/game3/G3Fixture.h"

class G3AllGates : public G3Fixture {};

TEST_F(G3AllGates, BotPlaysAllThirtyGatesToFullScore) {
    ASSERT_TRUE(startGate(progressText({2}), 1));
    for (int gate = 1; gate <= 30; ++gate) {
        SCOPED_TRACE("gate " + std::to_string(gate));
        if (gate > 1) {
            ASSERT_TRUE(tapItem("main/nextgate.png"));
            wait(0.5f);
            ASSERT_TRUE(pressStart());
            m_bot.loadColoursFromRecord();
            ASSERT_TRUE(m_bot.waitForLevelStart(0.4f));
        }
        const int cards = task();
        ASSERT_GE(cards, target());
        ASSERT_EQ(m_bot.playLevel(0), cards);
        wait(0.8f);
        ASSERT_EQ(host().requests().size(), static_cast<size_t>(gate));
        EXPECT_EQ(host().requests().back().gate, std::to_string(gate));
        EXPECT_EQ(host().requests().back().stars, 3);
        ASSERT_TRUE(hasText("已过关"));
    }
    EXPECT_TRUE(hasImage("main/restart.png")) << "gate 30 offers no next gate";
    EXPECT_FALSE(hasImage("main/nextgate.png"));
}
