// The yes/no card level of games 3 and 8, one suite over both: the wrong-answer lock under its
// error clock, the clock running out on unanswered cards, and the clock ending the level during
// the last wrong answer's animation. Played through real touches and read from the dump.
#include <gtest/gtest.h>

#include <string>

#include "data/DataParse.h"
#include "data/GameData.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/Progress.h"
#include "tests/kit/bots/G3Bot.h"
#include "tests/kit/bots/G8Bot.h"

namespace {

struct YesNoGame {
    int game;
    const char* folder;
};

void PrintTo(const YesNoGame& g, std::ostream* out) { *out << "game " << g.game; }

// The game's own bot answers its cards; the stack, its buttons and the time bar read alike.
class YesNoLevel : public mgtest::GameHarness, public ::testing::WithParamInterface<YesNoGame> {
protected:
    YesNoLevel() : m_g3(botDriver()), m_g8(botDriver()) {}

    bool third() const { return GetParam().game == 3; }
    std::string folder() const { return GetParam().folder; }

    bool startGate(int gate) {
        const std::string progress = mgtest::progressText({2});
        return third() ? m_g3.enterGate(*this, progress, gate) : m_g8.enterGate(*this, progress, gate);
    }
    bool answer(bool right) { return third() ? m_g3.answer(right) : m_g8.answer(right); }
    bool waitForCard(float limit) { return third() ? m_g3.waitForCard(limit) : m_g8.waitForCard(limit); }
    int playLevel(int wrong) { return third() ? m_g3.playLevel(wrong) : m_g8.playLevel(wrong); }
    g8bot::SeenStack stack() { return g8bot::readStack(dump(), folder()); }

    int task() const {
        const DataParse* d = DataParse::getInstance();
        return third() ? d->record<G3_Data>()->task : d->record<G8_Data>()->task;
    }
    int target() const {
        const DataParse* d = DataParse::getInstance();
        return third() ? d->record<G3_Data>()->target : d->record<G8_Data>()->target;
    }
    int timeLimit() const {
        const DataParse* d = DataParse::getInstance();
        return third() ? d->record<G3_Data>()->time : d->record<G8_Data>()->time;
    }
    int visibleCount(const std::string& type, const std::string& image) {
        int count = 0;
        for (const engine::DumpNode& n : dump()) {
            count += n.visible() && n.type == type && n.image() == image ? 1 : 0;
        }
        return count;
    }
    bool hasImage(const std::string& image) {
        for (const engine::DumpNode& n : dump()) {
            if (n.visible() && n.image() == image) return true;
        }
        return false;
    }

private:
    G3Bot m_g3;
    G8Bot m_g8;
};

TEST_P(YesNoLevel, WrongAnswerLocksTheButtonsUnderTheErrorClock) {
    ASSERT_TRUE(startGate(1));
    ASSERT_TRUE(answer(false));
    wait(0.5f);
    const g8bot::SeenStack locked = stack();
    ASSERT_TRUE(locked.buttonsShown);
    EXPECT_FALSE(locked.buttonsEnabled) << "buttons stay disabled after a wrong answer";
    EXPECT_TRUE(hasImage(folder() + "/fou_1.png") && hasImage(folder() + "/shi_1.png")) << "their disabled looks";
    EXPECT_TRUE(hasImage(folder() + "/error.png"));
    bool sawClock = false;
    for (const engine::DumpNode& n : dump()) {
        if (n.image() == folder() + "/errorprogress.png" && n.visible()) {
            sawClock = true;
            EXPECT_NEAR(n.percent(), 80.f, 3.f) << "it drains from 100 % to 0 % between 0.3 s and 1.3 s";
        }
    }
    EXPECT_TRUE(sawClock) << "the error clock shows from 0.3 s";

    // Presses during the lock do nothing.
    tap(locked.yesX, locked.yesY);
    tap(locked.noX, locked.noY);
    wait(0.8f);
    ASSERT_TRUE(waitForCard(1.f));
    EXPECT_TRUE(stack().buttonsEnabled) << "the buttons come back after 1.3 s";
    EXPECT_EQ(playLevel(0), task() - 1) << "the presses during the lock answered nothing";
    wait(1.f);
    ASSERT_EQ(host().requests().size(), 1u);
    EXPECT_EQ(host().requests()[0].stars, 1);
}

TEST_P(YesNoLevel, TimeRunningOutCountsUnansweredCardsAsWrong) {
    ASSERT_TRUE(startGate(1));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(waitForCard(2.f));
        ASSERT_TRUE(answer(true));
        wait(0.4f);
    }
    wait(static_cast<float>(timeLimit()));
    ASSERT_EQ(host().requests().size(), 1u) << "one request when the time is up";
    EXPECT_EQ(host().requests()[0].stars, 0);
    wait(1.f);
    EXPECT_TRUE(hasText("3题正确"));
    EXPECT_TRUE(hasText("未过关"));
    EXPECT_TRUE(hasImage("main/restart.png"));
    wait(3.f);
    EXPECT_EQ(host().requests().size(), 1u);
}

TEST_P(YesNoLevel, TimeUpDuringTheLastWrongAnswerEndsTheLevelOnce) {
    ASSERT_TRUE(startGate(1));
    const int cards = task();
    for (int i = 0; i < cards - 1; ++i) {
        ASSERT_TRUE(waitForCard(2.f));
        ASSERT_TRUE(answer(true));
        wait(0.35f);
    }
    ASSERT_TRUE(waitForCard(2.f));
    // Wait until less than half a second is left, then answer the last card wrongly: the clock
    // ends the level during the 1.3 s animation, and the animation's end must not end it again.
    const float limit = static_cast<float>(timeLimit());
    while (stack().timePercent * limit / 100.f > 0.5f) {
        wait(0.1f);
        ASSERT_TRUE(waitForCard(1.f));
    }
    // A slow host: the card layer stays until the reply, so the animation does reach its end.
    host().replyOnDemand();
    ASSERT_TRUE(answer(false));
    wait(0.6f);
    ASSERT_EQ(host().requests().size(), 1u) << "the clock ended the level during the animation";
    wait(3.f);
    ASSERT_EQ(host().requests().size(), 1u) << "the animation's end sends no second request";
    EXPECT_EQ(host().requests()[0].stars, cards - 1 >= target() ? 1 : 0);
    host().reply("");
    wait(1.f);
    EXPECT_EQ(visibleCount("Sprite", "game1/resultBg.png"), 1) << "one result card";
}

INSTANTIATE_TEST_SUITE_P(Games3And8, YesNoLevel, ::testing::Values(YesNoGame{3, "game3"}, YesNoGame{8, "game8"}),
                         [](const ::testing::TestParamInfo<YesNoGame>& info) {
                             return "game" + std::to_string(info.param.game);
                         });

}  // namespace
