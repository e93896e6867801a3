// Which game-7 records the ready panel refuses, and why; every shipped gate passes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/g7/G7Problems.h"
#include "core/g7/G7Rules.h"
#include "data/GameData.h"
#include "data/LevelReaders.h"

namespace {

// A record that passes every check, so that a case can break one thing at a time. Ten symbols
// leave nine for three distractor kinds, which is enough for at least two copies of each.
G7_Data playable() {
    G7_Data d;
    d.mapnumber = 4;
    d.time = 60;
    d.task = 10;
    d.aim = 6;
    d.units_kind = 3;
    d.units_number = 10;
    d.map_type = 2;
    return d;
}

}  // namespace

TEST(G7Problems, EachFaultIsNamed) {
    struct Case {
        const char* name;
        void (*edit)(G7_Data&);
        // Compared with the first problem in the list only, so these cases also fix the order in
        // which faults are reported.
        const char* first;  // "" for a playable record
    } cases[] = {
        {"playable", [](G7_Data&) {}, ""},
        {"no level entry", [](G7_Data& d) { d = G7_Data(); }, "本关数据缺失，无法开始"},
        {"no questions",
         [](G7_Data& d) {
             d.task = 0;
             d.aim = 0;
         },
         "本关没有题目，无法开始"},
        {"pass mark above the questions", [](G7_Data& d) { d.aim = 11; }, "本关过关题数与题目数量不符，无法开始"},
        {"pass mark zero", [](G7_Data& d) { d.aim = 0; }, "本关过关题数与题目数量不符，无法开始"},
        {"no time", [](G7_Data& d) { d.time = 0; }, "本关时间设置有误，无法开始"},
        {"unknown variant", [](G7_Data& d) { d.map_type = 4; }, "本关题型未知，无法开始"},
        {"no distractor kinds", [](G7_Data& d) { d.units_kind = 0; }, "本关没有干扰符号，无法开始"},
        {"more symbols than places", [](G7_Data& d) { d.units_number = 55; },
         "本关符号数量55超过棋盘的54个位置，无法开始"},
        {"huge symbol count", [](G7_Data& d) { d.units_number = 2000000000; },
         "本关符号数量2000000000超过棋盘的54个位置，无法开始"},
        {"last kind can get one copy", [](G7_Data& d) { d.units_number = 6; },
         "本关6个符号分给3种干扰符号，可能有一种只有1个，无法开始"},
        {"more kinds than looks",
         [](G7_Data& d) {
             // Type 1 is chosen because its symbols stand still: without rotation there are only
             // 60 looks for 61 different symbols. The 53 distractors are also too few for 60
             // kinds, yet the looks must be named first.
             d.map_type = 1;
             d.units_kind = 60;
             d.units_number = 54;
         },
         "本关干扰符号种类过多，无法开始"},
        {"huge kind count", [](G7_Data& d) { d.units_kind = 2000000000; }, "本关干扰符号种类过多，无法开始"},
    };
    for (const Case& c : cases) {
        G7_Data d = playable();
        c.edit(d);
        const LevelProblems problems = G7Problems(&d);
        // A playable record has an empty list, so the case ends here before anything reads its
        // first entry.
        if (std::string(c.first).empty()) {
            EXPECT_TRUE(problems.empty()) << c.name << ": " << (problems.empty() ? "" : problems[0].reason);
            continue;
        }
        ASSERT_FALSE(problems.empty()) << c.name;
        EXPECT_EQ(problems[0].shown, c.first) << c.name;
        // The shown text is for the player; the reason is a separate text and must be filled in as
        // well.
        EXPECT_FALSE(problems[0].reason.empty()) << c.name;
    }
}

TEST(G7Problems, EveryReasonIsListed) {
    G7_Data d = playable();
    d.task = 0;
    d.time = -1;
    d.map_type = 9;
    d.units_number = 60;
    // The pass mark of 6 left from playable() is a fault of its own once there are no questions.
    // The split into kinds adds no sixth entry, because it is not counted for more symbols than
    // the board holds.
    EXPECT_EQ(G7Problems(&d).size(), 5u) << "no questions, pass mark, time, variant, places";
    EXPECT_FALSE(G7Problems(nullptr).empty()) << "no record at all";
}

TEST(G7Problems, FewestCopiesOverEveryDrawOfTheSplit) {
    struct Case {
        // The smallest number of copies any kind can end up with, over all possible draws. For 10
        // and 3, nine are shared: the first kind takes at most 1 + 9 / 3 = 4, the second at most 1
        // + 5 / 2 = 3, and 2 remain.
        int units, kinds, fewest;
    } cases[] = {
        {10, 3, 2},              // 9 over 3: the last kind keeps at least 2
        {5, 1, 4},               // one kind takes all 4
        {6, 3, 1},               // 5 over 3: the last can get 1
        {8, 4, 1},               // 7 over 4: a kind is left short
        {5, 3, 0},               // 4 over 3: the last can get none
        {3, 3, -2},              // the first two take 2 each of 2
        {14, 3, 2}, {30, 2, 2},  // the first kind can take only 2
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g7::fewestCopies(c.units, c.kinds), c.fewest) << c.units << " over " << c.kinds;
    }
    // Only the sign matters for input that cannot be split; any negative result is below every
    // usable count.
    EXPECT_LT(g7::fewestCopies(10, 0), 0) << "no kinds";
    EXPECT_LT(g7::fewestCopies(55, 3), 0) << "beyond the board: not counted";
}

TEST(G7Problems, EveryShippedGateIsPlayable) {
    std::ifstream in("Resources/base/game7.json");
    ASSERT_TRUE(in) << "run from the repository root";
    std::stringstream text;
    text << in.rdbuf();
    // The parser gets a plain pointer into this string, so it has to outlive the loop over the
    // gates.
    const std::string json = text.str();
    for (int gate = 1; gate <= 30; ++gate) {
        auto record = readers::parseG7_data(json.c_str(), gate);
        ASSERT_TRUE(record);
        const LevelProblems problems = G7Problems(record.get());
        EXPECT_TRUE(problems.empty()) << "gate " << gate << ": " << (problems.empty() ? "" : problems[0].reason);
    }
}
