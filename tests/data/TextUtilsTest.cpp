// Number texts and the comma splitting used by the host's progress text and the level files.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "tests/kit/LogCapture.h"
#include "util/Function.h"

namespace {

using mgtest::LogCapture;

// Tens and units are joined around "十", and a part that is zero or a single ten is left out: 21
// gives "二十一", 20 gives "二十" and 11 gives "十一". Zero gives an empty text.
TEST(ChineseNumerals, GateNumbers) {
    const struct {
        int n;
        const char* text;
    } cases[] = {
        {0, ""},      {1, "一"},      {9, "九"},      {10, "十"},   {11, "十一"},   {19, "十九"},
        {20, "二十"}, {21, "二十一"}, {25, "二十五"}, {30, "三十"}, {99, "九十九"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CV_B_COUNT(c.n), c.text) << c.n;
    }
}

TEST(ChineseNumerals, ValuesWithoutANumeralAddNothing) {
    // A digit with no numeral would have been appended as a null text.
    EXPECT_EQ(CV_B_COUNT(-5), "");
    // Outside 0 to 10 the result is a null pointer, so a caller must test it before making a
    // string of it.
    EXPECT_EQ(CV_D_COUNT(11), nullptr);
    EXPECT_EQ(CV_D_COUNT(-1), nullptr);
    EXPECT_STREQ(CV_D_COUNT(10), "一");
    EXPECT_STREQ(CV_D_COUNT(0), "一");
}

TEST(ChineseNumerals, ResultGoesToTheDebugLog) {
    LogCapture log;
    CV_B_COUNT(21);
    // Asserted because the next line reads element 0, which must exist.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "二十一");
}

// A text with n separators gives n + 1 pieces, so an empty text gives one empty piece and not an
// empty list. Spaces are kept.
TEST(Split, PiecesAndEmptyPieces) {
    const struct {
        const char* text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a,b", {"a", "b"}},
        {"a,", {"a", ""}},
        {",a", {"", "a"}},
        {"a,,b", {"a", "", "b"}},
        {" a , b", {" a ", " b"}},
    };
    for (const auto& c : cases) {
        // Needs to be new for each case, since parse adds to whatever the list already holds.
        std::vector<std::string> out;
        parse(c.text, ",", out);
        EXPECT_EQ(out, c.pieces) << '"' << c.text << '"';
    }
}

TEST(Split, AppendsToTheList) {
    std::vector<std::string> out;
    parse("1,2", ",", out);
    parse("3", ",", out);
    EXPECT_EQ(out, (std::vector<std::string>{"1", "2", "3"}));
}

TEST(Split, NoSeparatorKeepsTheTextWhole) {
    // An empty separator would match everywhere and never end.
    std::vector<std::string> out;
    // Both the empty and the null separator add the whole text as one piece, comma included.
    parse("a,b", "", out);
    parse("c", nullptr, out);
    EXPECT_EQ(out, (std::vector<std::string>{"a,b", "c"}));
}

// Conversion reads leading digits and stops at the first other character: "12abc" gives 12, "4.9"
// gives 4, and "x" or an empty piece gives 0. Values beyond the int range stop at its limits. A
// bad piece still takes its place, so positions match the text.
TEST(SplitToInt, DecimalConversion) {
    const struct {
        const char* text;
        std::vector<int> values;
    } cases[] = {
        {"", {0}},
        {"2,1,1", {2, 1, 1}},
        {"3,,1", {3, 0, 1}},
        {"2,1,", {2, 1, 0}},
        {" 4,-2,+7", {4, -2, 7}},
        {"x,12abc,4.9", {0, 12, 4}},
        {"99999999999,-99999999999", {INT_MAX, INT_MIN}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseToInt(c.text, ","), c.values) << '"' << c.text << '"';
    }
}

TEST(SplitToFloat, ValuesAndTheSpeedLines) {
    LogCapture log;
    const std::vector<float> values = parseToFloat("0.5,0.3,0.1", ",");
    ASSERT_EQ(values.size(), 3u);
    EXPECT_FLOAT_EQ(values[0], 0.5f);
    EXPECT_FLOAT_EQ(values[2], 0.1f);
    // Every piece but the last is logged.
    EXPECT_EQ(log.count("] Speed : 0.5 "), 1);
    EXPECT_EQ(log.count("] Speed : 0.3 "), 1);
    EXPECT_EQ(log.count("Speed : 0.1"), 0);
    // Three values give two lines, which rules out a line for the last one in some other format.
    EXPECT_EQ(log.count("::parseToFloat::"), 2);
}

TEST(SplitToFloat, OutOfRangeBecomesInfinite) {
    // 1e300 fits a double but not a float, so the narrowed value is infinite with its sign kept. A
    // caller that needs finite values has to check for them.
    const std::vector<float> values = parseToFloat("1e300,-1e300,abc", ",");
    ASSERT_EQ(values.size(), 3u);
    EXPECT_TRUE(std::isinf(values[0]) && values[0] > 0);
    EXPECT_TRUE(std::isinf(values[1]) && values[1] < 0);
    EXPECT_EQ(values[2], 0.f);
}

TEST(NumberText, Decimal) {
    EXPECT_EQ(int2str(0), "0");
    EXPECT_EQ(int2str(-17), "-17");
    EXPECT_EQ(int2str(30), "30");
}

}  // namespace
