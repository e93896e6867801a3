// Game 8 played through real touches and read through the dump: the cards of each question
// kind, grades and the result card, the wrong-answer lock, the clock, and an impatient player.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/game8/G8Fixture.h"

namespace {

// Gate 3 of the shipped content: 12 cards, 8 to pass.
const int kGate = 3;

// One row of the grade table for a 12-card level: `right` answers given correctly, then what the
// request, the result card and the map have to show for it.
struct GradeCase {
    const char* name;
    int right;
    int stars;
    const char* verdict;
    const char* badge;  // "" for none
    // The value of gateStates() for the played gate once back on the map; 2 is what it was
    // launched with, so a failed level leaves it unchanged.
    int stateAfter;
};

// The rows sit on both sides of each threshold: 7 and 8 around the pass mark, 11 and 12 around
// full score. 8 and 11 both give one star, so nothing changes between them.
const GradeCase kGradeCases[] = {
    {"SevenRightFails", 7, 0, "未过关", "", 2},
    {"EightRightPasses", 8, 1, "已过关", "main/iq1.png", 3},
    {"ElevenRightPasses", 11, 1, "已过关", "main/iq1.png", 3},
    {"TwelveRightFullScore", 12, 3, "已过关", "main/iq3.png", 4},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const GradeCase& c, std::ostream* out) { *out << c.name; }

class G8Grades : public G8Fixture, public ::testing::WithParamInterface<GradeCase> {};

}  // namespace

TEST_P(G8Grades, RequestAndResultCard) {
    const GradeCase& c = GetParam();
    ASSERT_TRUE(startGate(mgtest::progressText({3, 3, 2}), kGate));
    // The table only makes sense for 12 cards with 8 to pass, so changed gate content stops the
    // test here instead of giving confusing grade failures.
    ASSERT_EQ(task(), 12);
    ASSERT_EQ(target(), 8);
    // The bot is told how many answers to get wrong, so 7 right means 12 - 7 = 5 wrong. All 12
    // cards are still played whatever the grade.
    EXPECT_EQ(m_bot.playLevel(12 - c.right), 12) << c.name;
    wait(2.f);  // reply, card, the bar's fill

    ASSERT_EQ(host().requests().size(), 1u) << c.name;
    const mgtest::RecordedRequest& r = host().requests()[0];
    EXPECT_EQ(r.user, "");
    EXPECT_EQ(r.game, "8");
    EXPECT_EQ(r.gate, "3");
    EXPECT_EQ(r.stars, c.stars) << c.name;
    EXPECT_EQ(r.extra, "aaa");

    EXPECT_TRUE(hasText(c.verdict)) << c.name;
    EXPECT_TRUE(hasText(std::to_string(c.right) + "题正确")) << c.name;
    EXPECT_TRUE(hasText("第 三 关"));
    EXPECT_TRUE(hasText("数字与字母")) << "the title replaces the top bar";
    // Each badge must show exactly when it is the expected one. The empty badge of the failing row
    // matches none, so all three must be absent there.
    for (const char* badge : {"main/iq1.png", "main/iq2.png", "main/iq3.png"}) {
        EXPECT_EQ(hasImage(badge), std::string(badge) == c.badge) << c.name << ": " << badge;
    }
    for (const engine::DumpNode& n : dump()) {
        if (n.type == "ProgressTimer" && n.image() == "main/finishProgress.png") {
            // 100.f comes first so that the division is done in floats: 8 right gives 800 / 12 =
            // 66.67.
            EXPECT_NEAR(n.percent(), 100.f * c.right / 12, 0.01f) << c.name;
        }
    }
    EXPECT_FALSE(showsFolder("game8/", true)) << "the stack and its buttons are gone";
    EXPECT_EQ(hasImage("main/nextgate.png"), c.stars > 0) << c.name;
    EXPECT_EQ(hasImage("main/restart.png"), c.stars == 0) << c.name;

    ASSERT_TRUE(tapItem("main/backSelect.png"));
    wait(0.6f);
    // The list counts from zero: index 2 is gate 3, the one played, and index 3 is gate 4, which
    // moves from 1 to 2 only on a pass.
    const std::vector<int> states = gateStates();
    EXPECT_EQ(states[2], c.stateAfter) << c.name;
    EXPECT_EQ(states[3], c.stars > 0 ? 2 : 1) << c.name << ": the next gate";
    EXPECT_EQ(host().requests().size(), 1u) << "leaving sends nothing";
}

INSTANTIATE_TEST_SUITE_P(Game8, G8Grades, ::testing::ValuesIn(kGradeCases),
                         [](const ::testing::TestParamInfo<GradeCase>& info) { return std::string(info.param.name); });

namespace {

// Where a question stands on the card and where the text stands under it, as fractions of the
// card's width and height.
struct Spot {
    // Compared with the label's whole text in spotOf, so punctuation counts too.
    const char* question;
    float qx, qy, tx, ty;
};

struct KindCase {
    const char* name;
    int gate;
    const char* cardImage;
    std::vector<Spot> spots;  // the kind's questions
};

// Fractions are measured from the card's lower left corner: on a card 400 high, 0.9 puts the
// question 360 up and 0.7 puts its text 280 up. Gates 1, 11 and 21 stand for the three kinds.
const KindCase kKindCases[] = {
    {"NumberOrLetter",
     1,
     "game8/tip_bg0.png",
     {{"这个数字是偶数吗", 0.5f, 0.9f, 0.5f, 0.7f}, {"这个字母是元音吗", 0.5f, 0.4f, 0.5f, 0.2f}}},
    {"OddEvenOrLetter",
     11,
     "game8/tip_bg.png",
     {{"奇数?", 0.75f, 0.9f, 0.75f, 0.7f},
      {"偶数?", 0.25f, 0.9f, 0.25f, 0.7f},
      {"这个字母是元音吗", 0.5f, 0.4f, 0.5f, 0.2f}}},
    {"FourQuestions",
     21,
     "game8/tip_bg.png",
     {{"奇数?", 0.75f, 0.9f, 0.75f, 0.7f},
      {"偶数?", 0.25f, 0.9f, 0.25f, 0.7f},
      {"元音?", 0.25f, 0.4f, 0.25f, 0.2f},
      {"辅音?", 0.75f, 0.4f, 0.75f, 0.2f}}},
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class G8Kinds : public G8Fixture, public ::testing::WithParamInterface<KindCase> {};

// Returns null for a question the kind does not have, which the test reports as a failure. The
// pointer leads into `c.spots`, so it lives only as long as the case does.
const Spot* spotOf(const KindCase& c, const std::string& question) {
    for (const Spot& s : c.spots) {
        if (question == s.question) return &s;
    }
    return nullptr;
}

}  // namespace

TEST_P(G8Kinds, CardsBannerAndStack) {
    const KindCase& c = GetParam();
    // The gate number doubles as the seed, so each kind draws the same cards on every run.
    ASSERT_TRUE(startGate(mgtest::allOpen(), c.gate, c.gate));
    EXPECT_TRUE(hasText("根据问题下方数字或字母判断是或否"));
    EXPECT_FALSE(showsFolder("game3/")) << "every image of the level comes from game8/";

    const std::vector<engine::DumpNode> nodes = dump();
    // Indices are kept, not pointers, because a card's children are found by reading on from its
    // position in the dump. The order matters as well: the last card found is the top of the
    // stack.
    std::vector<size_t> cards;
    for (size_t i = 0; i < nodes.size(); ++i) {
        // A prefix test that takes in both tip_bg.png and tip_bg0.png, so a card with the wrong
        // image is caught by the check below instead of being passed over.
        if (nodes[i].type == "Sprite" && nodes[i].image().rfind("game8/tip_bg", 0) == 0) cards.push_back(i);
    }
    ASSERT_EQ(static_cast<int>(cards.size()), task());
    std::set<std::string> asked;
    for (size_t i : cards) {
        const engine::DumpNode& card = nodes[i];
        EXPECT_EQ(card.image(), c.cardImage);
        float box[4];
        ASSERT_TRUE(card.box(box));
        int questions = 0;
        int texts = 0;
        const engine::DumpNode* question = nullptr;
        // The dump lists a node's descendants right after it with greater depth, so the first node
        // back at the card's depth or above ends the card.
        for (size_t j = i + 1; j < nodes.size() && nodes[j].depth > card.depth; ++j) {
            const engine::DumpNode& child = nodes[j];
            if (child.depth != card.depth + 1 || child.type != "Label") continue;
            EXPECT_EQ(child.get("font"), "Thonburi");
            // Font size tells the two labels apart: 26 is the question, 100 the text to be judged.
            if (child.get("fontsize") == "26") {
                ++questions;
                question = &child;
                EXPECT_EQ(child.get("color"), "136,136,136");
            } else if (child.get("fontsize") == "100") {
                ++texts;
                EXPECT_EQ(child.get("color"), "0,0,0");
                // The question here is fixed and not the card's own, since only the form of the
                // text is being checked.
                g8bot::SeenCard seen{"奇数?", child.text()};
                EXPECT_GE(g8bot::rightAnswer(seen), 0) << "a letter followed by a number: " << child.text();
            }
        }
        // Also guards the use of `question` below, which stays null when no such label was found.
        ASSERT_EQ(questions, 1);
        ASSERT_EQ(texts, 1);
        const Spot* spot = spotOf(c, question->text());
        ASSERT_NE(spot, nullptr) << question->text() << " is not a question of this kind";
        asked.insert(question->text());
        EXPECT_NEAR(question->posX(), box[0] + spot->qx * box[2], 1.f) << question->text();
        EXPECT_NEAR(question->posY(), box[1] + spot->qy * box[3], 1.f) << question->text();
        // A second pass is needed because the text's expected place depends on the question, which
        // is known only after the first pass.
        for (size_t j = i + 1; j < nodes.size() && nodes[j].depth > card.depth; ++j) {
            if (nodes[j].depth == card.depth + 1 && nodes[j].get("fontsize") == "100") {
                EXPECT_NEAR(nodes[j].posX(), box[0] + spot->tx * box[2], 1.f) << question->text();
                EXPECT_NEAR(nodes[j].posY(), box[1] + spot->ty * box[3], 1.f) << question->text();
            }
        }
    }
    EXPECT_GE(asked.size(), 2u) << "the level asks more than one question";

    // The stack: top, second and third card show, each lower and smaller; the rest are hidden.
    const engine::DumpNode& top = nodes[cards.back()];
    // Counting back from the end needs at least three cards in the level, and the hidden-card
    // check below needs a fourth.
    const engine::DumpNode& second = nodes[cards[cards.size() - 2]];
    const engine::DumpNode& third = nodes[cards[cards.size() - 3]];
    float topBox[4], secondBox[4], thirdBox[4];
    ASSERT_TRUE(top.box(topBox) && second.box(secondBox) && third.box(thirdBox));
    EXPECT_NEAR(top.posY(), 670.3f, 0.01f);
    EXPECT_NEAR(second.posY(), 630.3f, 0.01f);
    EXPECT_NEAR(third.posY(), 590.3f, 0.01f);
    // Widths are compared as ratios to the top card, so the check does not depend on the size of
    // the image.
    EXPECT_NEAR(secondBox[2] / topBox[2], 0.9f, 0.01f);
    EXPECT_NEAR(thirdBox[2] / topBox[2], 0.8f, 0.01f);
    EXPECT_FALSE(nodes[cards[0]].visible());
    EXPECT_NEAR(nodes[cards[0]].posY(), 600.3f, 0.01f) << "hidden cards wait at 600.3";

    // Pass mark and end mark of the top bar come from game8/.
    EXPECT_TRUE(hasImage("game8/progressPoint.png"));
    EXPECT_TRUE(hasImage("game8/progressEnd.png"));
    EXPECT_TRUE(hasText(std::to_string(target())));

    // Answered by sight alone, every card counts right.
    EXPECT_EQ(m_bot.playLevel(0), task());
    wait(1.f);
    ASSERT_EQ(host().requests().size(), 1u);
    EXPECT_EQ(host().requests()[0].stars, 3);
    EXPECT_TRUE(hasText(std::to_string(task()) + "题正确"));
}

INSTANTIATE_TEST_SUITE_P(Game8, G8Kinds, ::testing::ValuesIn(kKindCases),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

class G8Play : public G8Fixture {};

TEST_F(G8Play, TheBannerFadesAfterThreeSeconds) {
    ASSERT_TRUE(startGate(mgtest::progressText({2}), 1));
    wait(3.f);
    ASSERT_TRUE(hasText("根据问题下方数字或字母判断是或否"));
    wait(1.2f);
    // The opacity is read because a faded node may still be in the scene, where hasText could find
    // it. A node already removed passes as well.
    for (const engine::DumpNode& n : dump()) {
        if (n.text() == "根据问题下方数字或字母判断是或否" || n.image() == "game1/missionBg.png") {
            EXPECT_EQ(n.opacity(), 0) << n.type << " has faded";
        }
    }
}

TEST_F(G8Play, ARightAnswerFliesOffWithATick) {
    ASSERT_TRUE(startGate(mgtest::progressText({2}), 1));
    const int cards = visibleCount("Sprite", "game8/tip_bg0.png");
    ASSERT_TRUE(m_bot.answer(true));
    wait(0.1f);
    EXPECT_TRUE(hasImage("game8/scuess.png")) << "the tick";
    wait(0.6f);
    EXPECT_FALSE(hasImage("game8/scuess.png")) << "gone after 0.7 s";
    // Three cards show at a time. With more than three in the level a hidden one moves up and the
    // count stays the same; otherwise it drops by one.
    EXPECT_EQ(visibleCount("Sprite", "game8/tip_bg0.png"), task() > 3 ? cards : cards - 1);
    EXPECT_TRUE(hasText("1")) << "the count label";
}

TEST_F(G8Play, PauseFreezesTheClockAndTheButtons) {
    ASSERT_TRUE(startGate(mgtest::progressText({2}), 1));
    wait(0.5f);
    ASSERT_TRUE(m_bot.waitForCard(1.f));
    const float before = m_bot.seen().timePercent;
    ASSERT_GT(before, 90.f) << "the clock has begun to run";
    background();
    wait(5.f);
    ASSERT_TRUE(hasText("游戏暂停"));
    // Starts below any real percentage, so a missing time bar fails the comparison with `before`,
    // which is over 90.
    float during = -1.f;
    for (const engine::DumpNode& n : dump()) {
        if (n.image() == "game8/timeProgress.png") during = n.percent();
    }
    EXPECT_NEAR(during, before, 0.5f) << "the clock stands while paused";
    foreground();
    ASSERT_TRUE(tapText("开始游戏"));
    wait(1.f);
    ASSERT_TRUE(m_bot.waitForCard(1.f));
    EXPECT_LT(m_bot.seen().timePercent, before) << "and runs again";
    // A card answered behind the panel would leave fewer for the bot, and the number played would
    // fall short of the task.
    EXPECT_EQ(m_bot.playLevel(0), task()) << "no card was answered behind the panel";
}

TEST_F(G8Play, AnImpatientPlayerBreaksNothing) {
    // The start is done step by step because startGate waits for the first card, and these taps
    // have to land before it.
    ASSERT_TRUE(start(8, mgtest::progressText({2})));
    ASSERT_TRUE(openGate(1));
    ASSERT_TRUE(pressStart());
    // Presses where the buttons will be, during the countdown.
    for (int i = 0; i < 4; ++i) {
        tap(190.f, 125.f);
        tap(560.f, 125.f);
    }
    // The extra 8/60 s allows one frame for each of the 4 x 2 taps above, on top of the 0.4 s used
    // for the next gate below.
    ASSERT_TRUE(m_bot.waitForLevelStart(0.4f + 8.f / 60.f));
    EXPECT_EQ(m_bot.playLevel(0), task()) << "nothing was answered during the countdown";
    wait(1.f);
    ASSERT_EQ(host().requests().size(), 1u);
    EXPECT_EQ(host().requests()[0].stars, 3);

    // The next gate, then a double tap while cards fly, a wrong answer, and away mid-animation.
    ASSERT_TRUE(tapItem("main/nextgate.png"));
    wait(0.5f);
    ASSERT_TRUE(pressStart());
    ASSERT_TRUE(m_bot.waitForLevelStart(0.4f));
    // Copied before answering, so the second tap goes to where the button stood while the first
    // card was still on top.
    g8bot::SeenStack stack = m_bot.seen();
    ASSERT_TRUE(m_bot.answer(true));
    tap(stack.yesX, stack.yesY);  // the next card, before the stack settled: right or wrong
    wait(0.1f);
    ASSERT_TRUE(m_bot.waitForCard(2.f));
    ASSERT_TRUE(m_bot.answer(false));
    wait(0.2f);
    background();
    foreground();
    wait(0.5f);
    ASSERT_TRUE(hasText("游戏暂停"));
    keyBack();  // closes the pause panel
    wait(0.2f);
    ASSERT_TRUE(m_bot.waitForCard(3.f));
    ASSERT_TRUE(m_bot.answer(false));
    background();
    foreground();
    wait(0.2f);
    ASSERT_TRUE(tapText("重新开始"));
    tap(375.f, 667.f);
    int layers = 0;
    for (const engine::DumpNode& n : dump()) layers += n.type == "G8_NumberLetter" ? 1 : 0;
    // Counted straight after the restart, with no wait, so an old layer lingering beside the new
    // one would give 2.
    EXPECT_EQ(layers, 1) << "the old layer is gone at once";
    ASSERT_TRUE(m_bot.waitForLevelStart(0.f));
    // The one request is from the first gate, played to its end; the level abandoned midway must
    // not add to it.
    EXPECT_EQ(host().requests().size(), 1u) << "the left levels sent nothing";
    // A full count after the restart shows that answers given in the abandoned level were not
    // carried over.
    EXPECT_EQ(m_bot.playLevel(0), task());
    wait(1.f);
    EXPECT_EQ(host().requests().size(), 2u);
}
