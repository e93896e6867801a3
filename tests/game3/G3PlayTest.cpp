// Game 3 played through real touches: grades, the request, the result card and the progress.

#include <gtest/gtest.h>

#include "tests/game3/G3Fixture.h"

namespace {

struct GradeCase {
    const char* name;
    const char* what;
    int gateState;      // gate 1 before the level
    int wrongBeyondPass;  // -1: no wrong answer; k >= 0: task - target + k wrong answers
    int stars;
    const char* verdict;
    const char* badge;  // "" for none
    int stateAfter;
    int nextGateAfter;
};

const GradeCase kGradeCases[] = {
    {"FullScoreOnFreshGate", "full score on a fresh gate", 2, -1, 3, "已过关", "main/iq3.png", 4, 2},
    {"PassOnFreshGate", "pass on a fresh gate", 2, 0, 1, "已过关", "main/iq1.png", 3, 2},
    {"BelowThePassCount", "below the pass count", 2, 1, 0, "未过关", "", 2, 1},
    {"FullScoreOnPassedGate", "full score on a passed gate", 3, -1, 3, "已过关", "main/iq2.png", 4, 2},
    {"FullScoreReplayed", "full score replayed", 4, -1, 3, "已过关", "", 4, 2},
};

void PrintTo(const GradeCase& c, std::ostream* out) { *out << c.what; }

class G3Grades : public G3Fixture, public ::testing::WithParamInterface<GradeCase> {};

}  // namespace

TEST_P(G3Grades, RequestResultCardAndProgress) {
    const GradeCase& c = GetParam();
    ASSERT_TRUE(startGate(progressText({c.gateState}), 1)) << c.what;
    const int wrong = c.wrongBeyondPass < 0 ? 0 : task() - target() + c.wrongBeyondPass;
    const int right = task() - wrong;
    EXPECT_EQ(m_bot.playLevel(wrong), task()) << c.what;
    wait(1.f);

    ASSERT_EQ(host().requests().size(), 1u) << c.what;
    const testing_support::RecordedRequest& r = host().requests()[0];
    EXPECT_EQ(r.user, "");
    EXPECT_EQ(r.game, "3");
    EXPECT_EQ(r.gate, "1");
    EXPECT_EQ(r.stars, c.stars) << c.what;
    EXPECT_EQ(r.extra, "aaa");

    EXPECT_TRUE(hasText(c.verdict)) << c.what;
    EXPECT_TRUE(hasText(std::to_string(right) + "题正确")) << c.what;
    EXPECT_TRUE(hasText("第 一 关"));
    EXPECT_TRUE(hasText("颜色混淆")) << "the title replaces the top bar";
    for (const char* badge : {"main/iq1.png", "main/iq2.png", "main/iq3.png"}) {
        EXPECT_EQ(hasImage(badge), std::string(badge) == c.badge) << c.what << ": " << badge;
    }
    const bool passed = c.stars > 0;
    EXPECT_EQ(hasImage("main/nextgate.png"), passed) << c.what;
    EXPECT_EQ(hasImage("main/restart.png"), !passed) << c.what;

    ASSERT_TRUE(tapItem("main/backSelect.png"));
    wait(0.6f);
    const std::vector<int> states = gateStates();
    EXPECT_EQ(states[0], c.stateAfter) << c.what;
    EXPECT_EQ(states[1], c.nextGateAfter) << c.what;
    EXPECT_EQ(host().requests().size(), 1u) << "leaving sends nothing";
}

INSTANTIATE_TEST_SUITE_P(Game3, G3Grades, ::testing::ValuesIn(kGradeCases),
                         [](const ::testing::TestParamInfo<GradeCase>& info) { return std::string(info.param.name); });

class G3Play : public G3Fixture {};

TEST_F(G3Play, WrongAnswerDisablesButtonsAndShowsTheErrorClock) {
    ASSERT_TRUE(startGate(progressText({2}), 1));
    ASSERT_TRUE(m_bot.answer(false));
    wait(0.5f);
    float x = 0.f, y = 0.f;
    bool enabled = true;
    ASSERT_TRUE(m_bot.buttonCentre(false, x, y, &enabled));
    EXPECT_FALSE(enabled) << "buttons stay disabled after a wrong answer";
    EXPECT_TRUE(hasImage("game3/error.png"));
    EXPECT_TRUE(hasImage("game3/errorprogress.png")) << "the error clock shows from 0.3 s";

    // A press during the lock does nothing.
    tap(x, y);
    wait(1.f);
    ASSERT_TRUE(m_bot.waitForCard(1.f));
    ASSERT_TRUE(m_bot.buttonCentre(true, x, y, &enabled));
    EXPECT_TRUE(enabled) << "the buttons come back after 1.3 s";
    EXPECT_EQ(m_bot.playLevel(0), task() - 1) << "the press during the lock answered nothing";
    wait(1.f);
    ASSERT_EQ(host().requests().size(), 1u);
    EXPECT_EQ(host().requests()[0].stars, 1);
}

TEST_F(G3Play, TimeRunningOutCountsUnansweredCardsAsWrong) {
    ASSERT_TRUE(startGate(progressText({2}), 1));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(m_bot.answer(true));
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

TEST_F(G3Play, TimeUpDuringTheLastWrongAnswerEndsTheLevelOnce) {
    ASSERT_TRUE(startGate(progressText({2}), 1));
    const int cards = task();
    for (int i = 0; i < cards - 1; ++i) {
        ASSERT_TRUE(m_bot.waitForCard(2.f));
        ASSERT_TRUE(m_bot.answer(true));
        wait(0.35f);
    }
    ASSERT_TRUE(m_bot.waitForCard(2.f));
    // Wait until less than half a second is left, then answer the last card wrongly: the clock
    // ends the level during the 1.3 s animation, and the animation's end must not end it again.
    const float limit = static_cast<float>(timeLimit());
    while (m_bot.timePercent() * limit / 100.f > 0.5f) {
        wait(0.1f);
    }
    // A slow host: the card layer stays until the reply, so the animation does reach its end.
    host().replyOnDemand();
    ASSERT_TRUE(m_bot.answer(false));
    wait(0.6f);
    ASSERT_EQ(host().requests().size(), 1u) << "the clock ended the level during the animation";
    wait(3.f);
    ASSERT_EQ(host().requests().size(), 1u) << "the animation's end sends no second request";
    EXPECT_EQ(host().requests()[0].stars, cards - 1 >= target() ? 1 : 0);
    host().reply("");
    wait(1.f);
    EXPECT_EQ(visibleCount("Sprite", "game1/resultBg.png"), 1) << "one result card";
}

TEST_F(G3Play, ASecondReplyBuildsNoSecondCard) {
    ASSERT_TRUE(startGate(progressText({2}), 1));
    m_bot.playLevel(0);
    wait(1.f);
    host().reply("again");
    wait(1.f);
    EXPECT_EQ(visibleCount("Sprite", "game1/resultBg.png"), 1);
}

TEST_F(G3Play, NoReplyNoResultCard) {
    ASSERT_TRUE(startGate(progressText({2}), 1));
    host().replyOnDemand();
    m_bot.playLevel(0);
    wait(3.f);
    EXPECT_EQ(host().requests().size(), 1u);
    EXPECT_FALSE(hasImage("game1/resultBg.png")) << "the level waits for the host";
    host().reply("");
    wait(0.5f);
    EXPECT_TRUE(hasImage("game1/resultBg.png"));
}

TEST_F(G3Play, RestartFromTheResultCardStartsTheGateAgain) {
    ASSERT_TRUE(startGate(progressText({2}), 1));
    m_bot.playLevel(task());  // every answer wrong
    wait(1.f);
    ASSERT_TRUE(hasText("未过关"));
    ASSERT_TRUE(tapItem("main/restart.png"));
    int layers = 0;
    for (const engine::DumpNode& n : dump()) {
        layers += n.type == "G3_ColorMixture" ? 1 : 0;
    }
    EXPECT_EQ(layers, 1) << "the old layer is gone at once";
    EXPECT_TRUE(hasImage("main/reverse.png")) << "a new countdown";
    ASSERT_TRUE(m_bot.waitForLevelStart(0.f));
    EXPECT_EQ(m_bot.playLevel(0), task());
    wait(1.f);
    ASSERT_EQ(host().requests().size(), 2u);
    EXPECT_EQ(host().requests()[1].gate, "1");
    EXPECT_EQ(host().requests()[1].stars, 3);
}
