// Rules of the play frame that need no scene: grades, gate-state updates, gate lines, table rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/frame/GateProgress.h"
#include "core/frame/PlayFrameTable.h"
#include "core/frame/ResultCard.h"

using namespace frame;

// The arguments are the rule, the number right, the task and the pass count. Grades are 0 for a
// fail, 1 for a pass and 3 for a full score; no case expects 2. The pass count has the first word:
// with 4 right of 4 and a pass count of 5 the grade is 0, although the score is full.
TEST(StarGrade, PassCountFirstForColourWords) {
    // task 10, target 6: 5 right fail, 6..9 pass, 10 is full score.
    struct Case {
        int right;
        int grade;
    } cases[] = {{0, 0}, {5, 0}, {6, 1}, {9, 1}, {10, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(starGrade(GradeRule::PassThenFull, c.right, 10, 6), c.grade) << "right " << c.right;
    }
    // A full score below an impossible pass count still fails.
    EXPECT_EQ(starGrade(GradeRule::PassThenFull, 4, 4, 5), 0);
}

// The count may run past the task here, so full score means at least the task, not exactly the
// task: 21 and 25 of 20 both grade 3.
TEST(StarGrade, FullScoreFirstForCountingGames) {
    // task 20, target 10: 9 fail, 10..19 pass, 20 and more full.
    struct Case {
        int done;
        int grade;
    } cases[] = {{9, 0}, {10, 1}, {19, 1}, {20, 3}, {21, 3}, {25, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(starGrade(GradeRule::FullThenPass, c.done, 20, 10), c.grade) << "done " << c.done;
    }
}

TEST(GateProgress, BadgesAndStatesAfterAPass) {
    // A badge is given only for something new. Full score gives 3 on an open gate (2), 2 on a
    // passed one (3) and 0 on a replay (4); a plain pass gives 1 on an open gate and otherwise 0,
    // and never lowers a 4 to 3.
    struct Case {
        const char* what;
        int before;
        bool full;
        int badge;
        int after;
    } cases[] = {
        {"full score on a fresh gate", 2, true, 3, 4}, {"full score on a passed gate", 3, true, 2, 4},
        {"full score replayed", 4, true, 0, 4},        {"pass on a fresh gate", 2, false, 1, 3},
        {"pass on a passed gate", 3, false, 0, 3},     {"pass on a full-score gate", 4, false, 0, 4},
    };
    for (const Case& c : cases) {
        // applyPass writes into the list, so each row needs a fresh one. Gates count from 1: gate
        // 5 is index 4, and index 5 is gate 6, locked at 1 so that its opening to 2 can be seen.
        std::vector<int> states(30, 1);
        states[4] = c.before;
        EXPECT_EQ(applyPass(states, 5, c.full), c.badge) << c.what;
        EXPECT_EQ(states[4], c.after) << c.what;
        EXPECT_EQ(states[5], 2) << c.what << ": the next gate opens";
    }
}

TEST(GateProgress, NextGateOpensOnlyUpToGate28AndOnlyWhenLocked) {
    // Only gates 29 and 30 (indexes 28 and 29) are locked, so an opening shows as a change from 1
    // to 2.
    std::vector<int> states(30, 2);
    states[28] = 1;
    states[29] = 1;
    applyPass(states, 28, true);
    EXPECT_EQ(states[28], 2) << "gate 29 opens after gate 28";
    applyPass(states, 29, true);
    EXPECT_EQ(states[29], 1) << "gate 29 opens nothing";

    // Opening must raise a 1 and nothing else; writing 2 without a check would take gate 4 back
    // from passed to merely open.
    std::vector<int> passed(30, 3);
    applyPass(passed, 3, false);
    EXPECT_EQ(passed[3], 3) << "a passed next gate is left alone";
}

// Gate 30 can be reached while still locked (through gate 29's next-gate button): a pass there
// without full score leaves its state alone and gives no badge; full score still counts.
TEST(GateProgress, APassOnAGateStillLockedLeavesIt) {
    const struct {
        const char* what;
        int gate;
        bool full;
        int badge;
        int after;
    } cases[] = {
        {"pass on locked gate 30", 30, false, 0, 1},
        {"pass on a locked gate inside the map", 12, false, 0, 1},
        {"full score on locked gate 30", 30, true, 3, 4},
    };
    for (const auto& c : cases) {
        std::vector<int> states(30, 1);
        states[0] = 2;
        EXPECT_EQ(applyPass(states, c.gate, c.full), c.badge) << c.what;
        // For gate 30 this is index 29, the last entry.
        EXPECT_EQ(states[c.gate - 1], c.after) << c.what;
        EXPECT_EQ(states[0], 2) << c.what << ": other gates are left alone";
    }
}

TEST(GateProgress, GatesOutsideTheListChangeNothing) {
    // Gate 3 is the last entry, so its full score goes from 1 to 4 while the next gate would be
    // index 3, past the end.
    std::vector<int> shortList = {2, 1, 1};
    EXPECT_EQ(applyPass(shortList, 3, true), 3);
    EXPECT_EQ(shortList, (std::vector<int>{2, 1, 4})) << "no entry after the last one is touched";
    // A gate past the end or below 1 gives 0, the same value as a replay, so the badge alone does
    // not tell a refused gate.
    EXPECT_EQ(applyPass(shortList, 4, true), 0);
    EXPECT_EQ(applyPass(shortList, 0, true), 0);
    std::vector<int> empty;
    EXPECT_EQ(applyPass(empty, 1, true), 0);
    EXPECT_TRUE(empty.empty());
}

TEST(ResultText, GateLines) {
    EXPECT_EQ(gateLineText(GateLineKind::ChineseNumerals, 1), "第 一 关");
    EXPECT_EQ(gateLineText(GateLineKind::ChineseNumerals, 21), "第 二十一 关");
    EXPECT_EQ(gateLineText(GateLineKind::ChineseNumerals, 30), "第 三十 关");
    EXPECT_EQ(gateLineText(GateLineKind::FocusDecimal, 30), "专注力 第30关");
}

TEST(PlayFrameTable, EveryGameSendsItsOwnNumber) {
    for (int id = 1; id <= 10; ++id) {
        const PlayFrameValues& v = playFrameValues(id);
        EXPECT_EQ(v.gameId, id);
        EXPECT_EQ(std::string(v.idSent), std::to_string(id));
        EXPECT_STRNE(v.title, "");
    }
    // An id outside 1 to 10 still yields a row, marked by gameId 0, which a caller can test for.
    EXPECT_EQ(playFrameValues(0).gameId, 0);
    EXPECT_EQ(playFrameValues(11).gameId, 0);
}

TEST(ResultSummary, PassAndFullFromCounts) {
    // Only the second argument, the count reached, changes between the calls; the task stays 10
    // and the pass count 6.
    ResultSummary s = summaryFromCounts(4, 6, 10, 6);
    EXPECT_TRUE(s.passed);
    EXPECT_FALSE(s.fullScore);
    s = summaryFromCounts(4, 10, 10, 6);
    EXPECT_TRUE(s.fullScore);
    s = summaryFromCounts(4, 12, 10, 6);
    EXPECT_TRUE(s.fullScore) << "more than the task is still full score";
    s = summaryFromCounts(4, 5, 10, 6);
    EXPECT_FALSE(s.passed);
    EXPECT_FALSE(s.fullScore);
}
