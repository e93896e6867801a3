// Game 3 played through real touches: grades, the request, the result card and the progress.

#include <gtest/gtest.h>

#include "tests/kit/G3Fixture.h"

namespace {

// One row per graded run of gate 1. The number of wrong answers is held relative to the pass mark,
// so the rows stay valid when the gate's record changes. With 12 cards and a target of 8, -1 gives
// no wrong answer, 0 gives 4 (exactly 8 right, a pass) and 1 gives 5 (7 right, a fail).
struct GradeCase {
    const char* name;
    const char* what;
    int gateState;        // gate 1 before the level
    int wrongBeyondPass;  // -1: no wrong answer; k >= 0: task - target + k wrong answers
    int stars;
    const char* verdict;
    const char* badge;  // "" for none
    int stateAfter;
    int nextGateAfter;
    bool tipShown;  // the bar's tip stays out of the last two tip widths
};

// In these rows the badge number is the gain in stars over the earlier state, with state 2
// counting as 0 stars, 3 as 1 and 4 as 3. A full score therefore shows iq3 from state 2, iq2 from
// state 3 and no badge from state 4. A fail leaves gate 1 at 2 and gate 2 locked at 1.
const GradeCase kGradeCases[] = {
    {"FullScoreOnFreshGate", "full score on a fresh gate", 2, -1, 3, "已过关", "main/iq3.png", 4, 2, false},
    {"PassOnFreshGate", "pass on a fresh gate", 2, 0, 1, "已过关", "main/iq1.png", 3, 2, true},
    {"BelowThePassCount", "below the pass count", 2, 1, 0, "未过关", "", 2, 1, true},
    {"FullScoreOnPassedGate", "full score on a passed gate", 3, -1, 3, "已过关", "main/iq2.png", 4, 2, false},
    {"FullScoreReplayed", "full score replayed", 4, -1, 3, "已过关", "", 4, 2, false},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GradeCase; without it a failure would print the row's raw bytes.
void PrintTo(const GradeCase& c, std::ostream* out) { *out << c.what; }

class G3Grades : public G3Fixture, public ::testing::WithParamInterface<GradeCase> {};

}  // namespace

TEST_P(G3Grades, RequestResultCardAndProgress) {
    const GradeCase& c = GetParam();
    ASSERT_TRUE(startGate(progressText({c.gateState}), 1)) << c.what;
    // Playing task - target wrong answers leaves exactly target right ones; each further one drops
    // the run below the pass mark.
    const int wrong = c.wrongBeyondPass < 0 ? 0 : task() - target() + c.wrongBeyondPass;
    const int right = task() - wrong;
    EXPECT_EQ(m_bot.playLevel(wrong), task()) << c.what;
    wait(2.f);  // reply, card, and the bar's 0.5 s wait and 1 s fill

    // A failed level sends its request too, with 0 stars, so the count is 1 for every row. The
    // assertion stops the test before requests()[0] is read from an empty list.
    ASSERT_EQ(host().requests().size(), 1u) << c.what;
    const mgtest::RecordedRequest& r = host().requests()[0];
    EXPECT_EQ(r.user, "");
    EXPECT_EQ(r.game, "3");
    EXPECT_EQ(r.gate, "1");
    EXPECT_EQ(r.stars, c.stars) << c.what;
    EXPECT_EQ(r.extra, "aaa");

    EXPECT_TRUE(hasText(c.verdict)) << c.what;
    EXPECT_TRUE(hasText(std::to_string(right) + "题正确")) << c.what;
    EXPECT_TRUE(hasText("第 一 关"));
    EXPECT_TRUE(hasText("颜色混淆")) << "the title replaces the top bar";
    // All three badges are checked in every row, so a wrong extra badge fails as well as a missing
    // one. An empty badge matches none of the names and demands that all three are absent.
    for (const char* badge : {"main/iq1.png", "main/iq2.png", "main/iq3.png"}) {
        EXPECT_EQ(hasImage(badge), std::string(badge) == c.badge) << c.what << ": " << badge;
    }
    // The checks on the bar and the tip sit inside the loop and would be skipped silently if the
    // node were absent; these flags turn that into a failure.
    bool sawBar = false;
    bool sawTip = false;
    for (const engine::DumpNode& n : dump()) {
        if (n.type == "ProgressTimer" && n.image() == "main/finishProgress.png") {
            EXPECT_NEAR(n.percent(), 100.f * right / task(), 0.01f)
                << c.what << ": the bar fills to the share of right answers";
            sawBar = true;
        }
        // The tip is looked up whether or not it is visible, because a hidden tip must still be in
        // the dump for its flag to be compared.
        if (n.type == "Sprite" && n.image() == "main/finishProgress.png#454,0,10,22") {
            EXPECT_EQ(n.visible(), c.tipShown) << c.what << ": the tip";
            sawTip = true;
        }
    }
    EXPECT_TRUE(sawBar && sawTip) << c.what;
    const bool passed = c.stars > 0;
    EXPECT_EQ(hasImage("main/nextgate.png"), passed) << c.what;
    EXPECT_EQ(hasImage("main/restart.png"), !passed) << c.what;

    // The gate states are read after going back to the map; index 0 is gate 1 and index 1 is gate
    // 2.
    ASSERT_TRUE(tapItem("main/backSelect.png"));
    wait(0.6f);
    const std::vector<int> states = gateStates();
    EXPECT_EQ(states[0], c.stateAfter) << c.what;
    EXPECT_EQ(states[1], c.nextGateAfter) << c.what;
    EXPECT_EQ(host().requests().size(), 1u) << "leaving sends nothing";
}

// Test names may hold only letters, digits and underscores, which is why the rows carry a short
// name beside the readable text.
INSTANTIATE_TEST_SUITE_P(Game3, G3Grades, ::testing::ValuesIn(kGradeCases),
                         [](const ::testing::TestParamInfo<GradeCase>& info) { return std::string(info.param.name); });

class G3Play : public G3Fixture {};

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
    // Set before the level is played, so that the request at its end stays unanswered until
    // reply() is called below.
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
    // Counted straight after the tap with no wait between, so an old layer that lingered beside
    // the new one would make this 2.
    for (const engine::DumpNode& n : dump()) {
        layers += n.type == "G3_ColorMixture" ? 1 : 0;
    }
    EXPECT_EQ(layers, 1) << "the old layer is gone at once";
    EXPECT_TRUE(hasImage("main/reverse.png")) << "a new countdown";
    ASSERT_TRUE(m_bot.waitForLevelStart(0.f));
    EXPECT_EQ(m_bot.playLevel(0), task());
    wait(1.f);
    // The failed run and the replay each send one request, so the replay's is at index 1.
    ASSERT_EQ(host().requests().size(), 2u);
    EXPECT_EQ(host().requests()[1].gate, "1");
    EXPECT_EQ(host().requests()[1].stars, 3);
}

namespace {

struct KindCase {
    const char* name;
    int gate;
    const char* banner;
    const char* cardImage;
    const char* lowerCaption;
    bool picture;
    bool secondWord;
};

// One gate for each kind of question. The picture and the second word exclude each other, and the
// first kind has neither.
const KindCase kKindCases[] = {
    {"WordInColour", 1, "词的意思和字体颜色一致吗？", "game3/tip_bg0.png", "字体颜色", false, false},
    {"WordOverPicture", 11, "这个词的意思和下面颜色一致吗？", "game3/tip_bg.png", "图片颜色", true, false},
    {"WordOverWord", 21, "最上面的词的意思和最下面的字体颜色一致吗？", "game3/tip_bg.png", "字体颜色", false, true},
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class G3Kinds : public G3Fixture, public ::testing::WithParamInterface<KindCase> {};

}  // namespace

TEST_P(G3Kinds, BannerCardsAndStack) {
    const KindCase& c = GetParam();
    ASSERT_TRUE(startGate(mgtest::allOpen(), c.gate));
    EXPECT_TRUE(hasText(c.banner));
    EXPECT_TRUE(hasText(c.lowerCaption));
    EXPECT_TRUE(hasText("意思"));

    // The stack: top, second and third card show, each lower and smaller; the rest are hidden.
    std::vector<engine::DumpNode> cards;
    // Hidden cards are collected as well, so the count equals the whole task. The dump lists the
    // stack from bottom to top, which puts the top card last.
    for (const engine::DumpNode& n : dump()) {
        if (n.type == "Sprite" && n.image() == c.cardImage) cards.push_back(n);
    }
    ASSERT_EQ(static_cast<int>(cards.size()), task());
    const engine::DumpNode& top = cards[cards.size() - 1];
    const engine::DumpNode& second = cards[cards.size() - 2];
    const engine::DumpNode& third = cards[cards.size() - 3];
    float topBox[4], secondBox[4], thirdBox[4];
    ASSERT_TRUE(top.box(topBox) && second.box(secondBox) && third.box(thirdBox));
    EXPECT_NEAR(top.posY(), 670.3f, 0.01f);
    EXPECT_NEAR(second.posY(), 630.3f, 0.01f);
    EXPECT_NEAR(third.posY(), 590.3f, 0.01f);
    // Index 2 of a box is its width, so the ratios give the scale of the lower cards against the
    // top one.
    EXPECT_NEAR(secondBox[2] / topBox[2], 0.9f, 0.01f);
    EXPECT_NEAR(thirdBox[2] / topBox[2], 0.8f, 0.01f);
    int visible = 0;
    for (const engine::DumpNode& n : cards) visible += n.visible() ? 1 : 0;
    EXPECT_EQ(visible, 3);
    // cards[0] is the bottom card. It is hidden only when the task has more than three cards; with
    // exactly three it would be the third visible one.
    EXPECT_NEAR(cards[0].posY(), 600.3f, 0.01f) << "hidden cards wait at 600.3";

    G3CardView view;
    ASSERT_TRUE(m_bot.readTopCard(view));
    EXPECT_EQ(!view.picture.empty(), c.picture);
    EXPECT_EQ(!view.lowerWord.empty(), c.secondWord);

    // Two right answers: the stack moves up one place each time, the bar shows 2 of task.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(m_bot.answer(true));
        // Gives the stack time to move up before the bot reads the next top card.
        wait(0.35f);
    }
    for (const engine::DumpNode& n : dump()) {
        if (n.type == "ProgressTimer" && n.image() == "main/progress.png") {
            // Two right answers are 100 * 2 / task percent: 16.67 for a task of 12.
            EXPECT_NEAR(n.percent(), 200.f / task(), 0.01f);
        }
    }
    EXPECT_TRUE(hasText("2"));
    // The end cap follows the fill's end while the bar is below 97 %.
    float barBox[4] = {0, 0, 0, 0};
    // The bar's box is taken in a pass of its own, since the cap's expected position below is
    // worked out from it.
    for (const engine::DumpNode& n : dump()) {
        if (n.image() == "main/progress_bg.png") n.box(barBox);
    }
    for (const engine::DumpNode& n : dump()) {
        if (n.image() == "main/progress.png#300,0,16,20") {
            EXPECT_TRUE(n.visible());
            // Left edge plus the filled share of the width: on a bar 300 wide with 12 cards, the
            // cap stands 50 from the left.
            EXPECT_NEAR(n.posX(), barBox[0] + barBox[2] * 2.f / task(), 0.5f);
        }
    }
    std::vector<engine::DumpNode> after;
    for (const engine::DumpNode& n : dump()) {
        // Only visible cards count this time, so the top card is again the last entry, at index 2.
        if (n.type == "Sprite" && n.image() == c.cardImage && n.visible()) after.push_back(n);
    }
    // Still three after two answers: a waiting card has appeared for each one that left, and the
    // places match those at the start.
    ASSERT_EQ(after.size(), 3u);
    EXPECT_NEAR(after[2].posY(), 670.3f, 0.01f);
    EXPECT_NEAR(after[1].posY(), 630.3f, 0.01f);
    EXPECT_NEAR(after[0].posY(), 590.3f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Game3, G3Kinds, ::testing::ValuesIn(kKindCases),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });
