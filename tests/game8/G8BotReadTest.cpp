// The game-8 bot's reading of a screen: the top card's question and text from a dump, and the
// answer a person gives them.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/DumpFormat.h"
#include "tests/kit/bots/G8Bot.h"

namespace {

// A stack of two cards (the front one at the top place) and the answer buttons, as dumped.
std::string stackDump(const std::string& question, const std::string& text, bool enabled) {
    // Both buttons share this one flag, so a stack with a single disabled button can't be built
    // here.
    const std::string on = enabled ? "1" : "0";
    // The lower card is a complete card of its own, with question 奇数? and text B4. A reader that
    // stops at the first card it meets therefore returns B4 instead of the text under test. The
    // front card differs by its z of 1 and by coming later in the dump.
    return "Layer tag=-1 z=0 pos=0,0 box=0,0,750,1334 visible=1 opacity=255\n"
           "  Sprite tag=-1 z=0 pos=375,630.3 box=141,405,468,450 visible=1 opacity=255 image=game8/tip_bg.png\n"
           "    Label tag=-1 z=0 pos=390,450 box=1,1,1,1 visible=1 opacity=255 text=\"奇数?\" color=136,136,136 "
           "font=Thonburi fontsize=26\n"
           "    Label tag=-1 z=0 pos=390,350 box=1,1,1,1 visible=1 opacity=255 text=\"B4\" color=0,0,0 "
           "font=Thonburi fontsize=100\n"
           "  Sprite tag=-1 z=1 pos=375,670.3 box=115,420,520,500 visible=1 opacity=255 image=game8/tip_bg.png\n"
           "    Label tag=-1 z=0 pos=505,870 box=1,1,1,1 visible=1 opacity=255 text=\"" +
           question +
           "\" color=136,136,136 font=Thonburi fontsize=26\n"
           "    Label tag=-1 z=0 pos=505,770 box=1,1,1,1 visible=1 opacity=255 text=\"" +
           text +
           "\" color=0,0,0 font=Thonburi fontsize=100\n"
           "  Menu tag=-1 z=0 pos=0,0 box=0,0,0,0 visible=1 opacity=255\n"
           "    MenuItemSprite tag=1 z=0 pos=558,125 box=428,65,260,120 visible=1 opacity=255 enabled=" +
           on +
           "\n"
           "      Sprite tag=-1 z=0 pos=130,60 box=428,65,260,120 visible=1 opacity=255 image=game8/shi.png\n"
           "    MenuItemSprite tag=0 z=0 pos=191,125 box=61,65,260,120 visible=1 opacity=255 enabled=" +
           on +
           "\n"
           "      Sprite tag=-1 z=0 pos=130,60 box=61,65,260,120 visible=1 opacity=255 image=game8/fou.png\n";
}

struct ReadCase {
    const char* question;
    const char* text;
    int answer;  // 1 yes, 0 no, -1 unreadable
};

// A13 and M10 have two digits, so the number is more than the one character after the letter. The
// last three rows are unreadable: 7 has no letter and E has no number, although the question alone
// could be answered from either, and 这是什么 is no known question.
const ReadCase kReadCases[] = {
    {"这个数字是偶数吗", "B4", 1},
    {"这个数字是偶数吗", "A7", 0},
    {"这个字母是元音吗", "E3", 1},
    {"这个字母是元音吗", "K2", 0},
    {"奇数?", "Q9", 1},
    {"奇数?", "U8", 0},
    {"偶数?", "I6", 1},
    {"偶数?", "I1", 0},
    {"元音?", "O5", 1},
    {"元音?", "Z5", 0},
    {"辅音?", "Z4", 1},
    {"辅音?", "A4", 0},
    {"奇数?", "A13", 1},
    {"偶数?", "M10", 1},
    {"奇数?", "7", -1},
    {"元音?", "E", -1},
    {"这是什么", "A1", -1},
};

}  // namespace

TEST(G8BotRead, AnswersTheTopCardFromItsQuestionAndText) {
    for (const ReadCase& c : kReadCases) {
        const std::string what = std::string(c.question) + " " + c.text;
        const g8bot::SeenStack stack = g8bot::readStack(engine::parseDump(stackDump(c.question, c.text, true)));
        ASSERT_TRUE(stack.hasTopCard) << what;
        EXPECT_EQ(stack.top.question, c.question) << what << ": the front card, not the one below";
        EXPECT_EQ(stack.top.text, c.text) << what;
        EXPECT_EQ(g8bot::rightAnswer(stack.top), c.answer) << what;
    }
}

// The expected points are the items' own pos values, which are also the middles of their boxes:
// 428 + 260 / 2 = 558 and 65 + 120 / 2 = 125 for yes, 61 + 130 = 191 for no.
TEST(G8BotRead, FindsTheButtonsAndWhetherTheyTakePresses) {
    g8bot::SeenStack stack = g8bot::readStack(engine::parseDump(stackDump("奇数?", "A1", true)));
    ASSERT_TRUE(stack.buttonsShown);
    EXPECT_TRUE(stack.buttonsEnabled);
    EXPECT_FLOAT_EQ(stack.yesX, 558.f);
    EXPECT_FLOAT_EQ(stack.yesY, 125.f);
    EXPECT_FLOAT_EQ(stack.noX, 191.f);
    // Shown and enabled are separate answers: disabled buttons are still found, so a caller about
    // to press has to check both.
    stack = g8bot::readStack(engine::parseDump(stackDump("奇数?", "A1", false)));
    EXPECT_TRUE(stack.buttonsShown);
    EXPECT_FALSE(stack.buttonsEnabled) << "after a wrong answer";
    // Only the folder argument changes here. The same dump then yields neither card nor buttons,
    // since its images lie under game8.
    stack = g8bot::readStack(engine::parseDump(stackDump("奇数?", "A1", true)), "game3");
    EXPECT_FALSE(stack.hasTopCard) << "another game's folder";
    EXPECT_FALSE(stack.buttonsShown);
}
