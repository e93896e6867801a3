// The play rules the level checker applies, tried on hand-made good and bad content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/checklevels/DiskQuestion.h"
#include "tools/checklevels/GameRules.h"

using namespace levelcheck;

namespace {

// Matches a substring of any one reason. An empty word would match any reason at all, so callers
// must treat "nothing expected" separately.
bool mentions(const Reasons& reasons, const std::string& word) {
    for (const std::string& r : reasons)
        if (r.find(word) != std::string::npos) return true;
    return false;
}

// Used in failure messages only; no reasons give an empty string.
std::string joined(const Reasons& reasons) {
    std::string s;
    for (const std::string& r : reasons) s += r + "; ";
    return s;
}

}  // namespace

// A board size with four unit counts and six mission counts, in the order memoryContentProblems
// takes them.
struct MemoryCase {
    const char* name;
    int cols, rows;
    std::vector<int> units, mission;
    const char* expect;  // a word of the reason, or "" for clean
};

// What play needs of a task is G1Problems' (tests/game1); these are the content's own rules.
TEST(MemoryContentRules, FlagsUnitsThatOverflowAndEmptyCombinedDraws) {
    // In the overflow row 3 + 2 units need 5 places on a 2 by 2 board. The last two rows differ in
    // the green count: 2 leaves a combined draw possible, while 1 makes the range 1..m-1 empty.
    const MemoryCase cases[] = {
        {"plain", 3, 3, {2, 1, 0, 0}, {2, 1, 0, 0, 0, 0}, ""},
        {"units overflow board", 2, 2, {3, 2, 0, 0}, {3, 0, 0, 0, 0, 0}, "later kinds would be cut"},
        {"combined with m 1", 4, 4, {3, 0, 1, 0}, {3, 0, 1, 0, 1, 0}, "unit_green_round"},
        {"combined triangle m 2", 4, 4, {2, 0, 0, 2}, {2, 0, 0, 2, 0, 1}, ""},
        {"combined triangle, green 1", 4, 4, {1, 0, 0, 3}, {1, 0, 0, 3, 0, 1}, "unit_green_triangle"},
    };
    for (const MemoryCase& c : cases) {
        Reasons r = memoryContentProblems(c.cols, c.rows, c.units, c.mission);
        // A clean case must give no reasons at all, so it is checked with empty() and not with
        // mentions().
        if (std::string(c.expect).empty())
            EXPECT_TRUE(r.empty()) << c.name << ": " << joined(r);
        else
            EXPECT_TRUE(mentions(r, c.expect)) << c.name << ": " << joined(r);
    }
}

TEST(BallAndBombRules, FlagListsAndBoardsPlayCannotUse) {
    EXPECT_TRUE(bombTaskProblems(4, 3, 4).empty());
    EXPECT_TRUE(bombTaskProblems(4, 12, 4).empty());  // exactly the free blocks
    // 13 bombs and a path of 4 make 17, one more than the 16 blocks; the 12 above fill the board
    // exactly.
    EXPECT_TRUE(mentions(bombTaskProblems(4, 13, 4), "do not fit"));
    EXPECT_TRUE(bombTaskProblems(1, 0, 3).empty());  // small boards and short paths: G6Problems
}

TEST(PassMarks, NeedSomethingToPlayAndAReachableMark) {
    // A mark equal to the task count is still reachable, so the limit is inclusive.
    EXPECT_TRUE(passMarkProblems("task", 10, "target", 10).empty());
    EXPECT_TRUE(mentions(passMarkProblems("task", 10, "target", 11), "above task"));
    // The target of 0 is not above the task of 0, so the empty task itself has to be the reason.
    EXPECT_TRUE(mentions(passMarkProblems("task", 0, "target", 0), "nothing to play"));
    EXPECT_TRUE(mentions(timeProblems("time", 0), "ends at once"));
    EXPECT_TRUE(mentions(kindProblems("maptype", 4), "not a question kind"));
}

TEST(NumberSymbols, ListsHoldWhatTheirNamesSay) {
    // The lists are passed as odd, double, vowel, consonant. Letters of either case are accepted.
    EXPECT_TRUE(numberSymbolProblems({"1", "3"}, {"2", "4"}, {"A", "e"}, {"B"}).empty());
    EXPECT_TRUE(mentions(numberSymbolProblems({}, {"2"}, {"A"}, {"B"}), "\"odd\" is empty"));
    EXPECT_TRUE(mentions(numberSymbolProblems({"1", "4"}, {"2"}, {"A"}, {"B"}), "\"4\", not an odd"));
    // An empty entry is refused even when the rest of the list is valid, and the reason shows it
    // as an empty pair of quotes.
    EXPECT_TRUE(mentions(numberSymbolProblems({"1"}, {"2", ""}, {"A"}, {"B"}), "\"double\" holds \"\""));
    EXPECT_TRUE(mentions(numberSymbolProblems({"1"}, {"2"}, {"A"}, {"B", "O"}), "not a consonant"));
}

TEST(FallSpeeds, TwoPositiveValues) {
    EXPECT_TRUE(fallSpeedProblems(2, 0.6f, 0.4f).empty());
    // The first argument is how many values were listed. Both 1 and 3 are refused even though the
    // speeds themselves are positive.
    EXPECT_TRUE(mentions(fallSpeedProblems(1, 0.4f, 0.4f), "needs 2"));
    EXPECT_TRUE(mentions(fallSpeedProblems(3, 0.5f, 0.1f), "needs 2"));
    EXPECT_TRUE(mentions(fallSpeedProblems(2, 0.0f, 0.1f), "start speed"));
}

TEST(DiskQuestions, LimitsTheGeneratorCannotMeet) {
    // The shape lists class, units, options and colours. Ten units pass here and eleven fail
    // below.
    EXPECT_TRUE(diskQuestionLimits({1, 10, 4, 3}).empty());
    EXPECT_TRUE(mentions(diskQuestionLimits({1, 11, 2, 3}), "distinct sizes"));
    // Class 2 needs a spare colour, so 7 is too many for it, while class 3 passes with the same
    // numbers.
    EXPECT_TRUE(mentions(diskQuestionLimits({2, 4, 2, 7}), "below 7"));
    EXPECT_TRUE(diskQuestionLimits({3, 4, 2, 7}).empty());
    EXPECT_TRUE(mentions(diskQuestionLimits({1, 3, 5, 2}), "option layout"));
    EXPECT_TRUE(mentions(diskQuestionLimits({4, 3, 2, 2}), "no question generator"));
    EXPECT_TRUE(mentions(diskQuestionLimits({1, 3, 2, 8}), "outside 1..7"));
}

TEST(DiskQuestions, SimulatedGenerationFinishesOnlyWithEnoughVariety) {
    struct Case {
        DiskQuestionShape shape;
        bool finishes;
    } cases[] = {
        {{1, 3, 2, 2}, true},
        {{1, 6, 4, 4}, true},
        {{2, 5, 4, 5}, true},
        {{3, 7, 4, 6}, true},
        // One colour: every wrong view collapses to the bottom disk, only one exists.
        {{1, 4, 3, 1}, false},
        // Twelve disks with repeats: almost never at most four removed.
        {{2, 12, 2, 3}, false},
    };
    for (const Case& c : cases) {
        // An empty result means the simulated generation finished; otherwise the string says why
        // it got stuck.
        std::string stuck = diskQuestionStuck(c.shape, 20, 20000);
        // Comparing with finishes checks both directions, so a shape that unexpectedly finishes
        // fails the test too.
        EXPECT_EQ(stuck.empty(), c.finishes)
            << "class " << c.shape.questionClass << " units " << c.shape.units << ": " << stuck;
    }
}
