// Game 1's task builder with scripted draws: the face list, the combined kinds' count, the order
// of draws, the shuffle pass, the centred grid and the checks that refuse an unplayable task.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "core/g1/G1Problems.h"
#include "core/g1/G1TaskBuilder.h"

namespace {

using G = G1_Data;

// A draw that hands out `values` in order (then repeats the last) and counts what was taken.
struct Script {
    // A script needs values only up to the last draw that matters, since its last entry answers
    // the rest; an empty list answers 0.
    std::vector<long> values;
    // Goes on counting past the end of the list, so a script of 13 values can still report 87
    // draws.
    size_t taken = 0;
    // The returned function holds a pointer to this Script, so the Script must outlive it and stay
    // where it is. The count is kept in the Script, not in the function.
    G1Draw draw() {
        return [this]() {
            const long v = values.empty() ? 0 : values[std::min(taken, values.size() - 1)];
            ++taken;
            return v;
        };
    }
};

// A kind that does not occur gets no entry, so at() on the result throws for it, while [] would
// give 0.
std::map<int, int> countFaces(const std::vector<G1Face>& faces) {
    std::map<int, int> counts;
    for (G1Face f : faces) counts[f] += 1;
    return counts;
}

// The unit list is passed on at whatever length it has, which lets a test build a task with three
// counts. Mission entries that are not given keep the defaults of the task, and entries past the
// sixth are dropped.
G1_Data::_data makeTask(int columns, int rows, std::vector<int> units, std::vector<int> mission) {
    G1_Data::_data task;
    task.size[0] = columns;
    task.size[1] = rows;
    task.units = units;
    for (size_t k = 0; k < mission.size() && k < 6; ++k) task.mission[k] = mission[k];
    return task;
}

// The units stand in the order green, blue, circle, triangle. The count is how many blocks of the
// mission kind are asked for, and it changes the list only for the two combined kinds.
struct FaceCase {
    const char* name;
    int cells;
    std::vector<int> units;
    G1Face mission;
    int count;
    std::vector<G1Face> expected;
};

// A combined block uses up one unit of both its kinds. With units {4, 0, 4, 0}, 8 cells and 3
// green circles, 4 - 3 = 1 green and 1 circle are left, and the last 3 cells are plain.
TEST(G1FaceList, FillsInKindOrderCutsAtTheCellCountAndLeavesTheRestPlain) {
    const FaceCase cases[] = {
        {"plain kinds, rest plain",
         7,
         {1, 2, 1, 1},
         G::Blue,
         2,
         {G::Green, G::Blue, G::Blue, G::Circle, G::Triangle, G::Normal, G::Normal}},
        {"more units than cells: later kinds cut",
         5,
         {3, 3, 3, 3},
         G::Green,
         3,
         {G::Green, G::Green, G::Green, G::Blue, G::Blue}},
        {"negative count gives none", 4, {-2, 1, 0, 1}, G::Blue, 1, {G::Blue, G::Triangle, G::Normal, G::Normal}},
        {"green circle first, green and circle fewer by it",
         8,
         {4, 0, 4, 0},
         G::GreenCircle,
         3,
         {G::GreenCircle, G::GreenCircle, G::GreenCircle, G::Green, G::Circle, G::Normal, G::Normal, G::Normal}},
        {"green triangle",
         6,
         {2, 1, 0, 3},
         G::GreenTriangle,
         2,
         {G::GreenTriangle, G::GreenTriangle, G::Blue, G::Triangle, G::Normal, G::Normal}},
        {"combined count above the units",
         4,
         {1, 0, 1, 0},
         G::GreenCircle,
         3,
         {G::GreenCircle, G::GreenCircle, G::GreenCircle, G::Normal}},
    };
    for (const FaceCase& c : cases) {
        // The lists are compared entry by entry, because the fill order decides which kinds are
        // lost when the cells run out.
        EXPECT_EQ(g1FaceList(c.cells, c.units, c.mission, c.count), c.expected) << c.name;
    }
}

TEST(G1CombinedCount, DrawsOneToSmallerMinusOneAndOneBelowTwo) {
    // Nine draws go three times round the cycle 1, 2, 3, so the full smaller count of 4 is not
    // reached.
    for (long draw = 0; draw < 9; ++draw) EXPECT_EQ(g1CombinedCount(4, draw), 1 + static_cast<int>(draw % 3));
    EXPECT_EQ(g1CombinedCount(2, 12345), 1);
    // At 1 the range from one to smaller minus one is empty, and a modulo by it would divide by
    // zero; these inputs have the fixed answer 1.
    for (int smaller : {1, 0, -3}) EXPECT_EQ(g1CombinedCount(smaller, 7), 1) << smaller;
}

// With zeros each place from 1 up swaps with the front: G B C T N becomes B G C T N, then C G B T
// N, T G B C N and last N G B C T.
TEST(G1ShufflePass, SwapsEachEntryWithTheDrawModuloItsPlacePlusOne) {
    const std::vector<G1Face> start = {G::Green, G::Blue, G::Circle, G::Triangle, G::Normal};
    std::vector<G1Face> faces = start;
    Script zeros{{0}};
    g1ShufflePass(faces, zeros.draw());
    EXPECT_EQ(faces, (std::vector<G1Face>{G::Normal, G::Green, G::Blue, G::Circle, G::Triangle}));
    // Five entries take four draws, as the entry at place 0 has nothing before it to swap with.
    EXPECT_EQ(zeros.taken, 4u);

    // The pass works in place, so the list has to be put back before the second script.
    faces = start;
    Script sevens{{7}};
    g1ShufflePass(faces, sevens.draw());
    // p=1: 7%2=1 (stays), p=2: 7%3=1, p=3: 7%4=3 (stays), p=4: 7%5=2.
    EXPECT_EQ(faces, (std::vector<G1Face>{G::Green, G::Circle, G::Normal, G::Triangle, G::Blue}));
}

TEST(G1BuildTask, TenUnusedDrawsThenMissionThenCombinedCountThenFiveShuffles) {
    // Candidates green (4), circle (4), green-circle: the eleventh draw picks, the twelfth counts.
    const G1_Data::_data task = makeTask(4, 4, {4, 0, 4, 0}, {4, 0, 4, 0, 1, 0});
    // The ten nines are taken and ignored. Then 2 picks the third of three candidates, 1 gives a
    // count of 1 + 1 % 3 = 2, and the closing 0 serves all the shuffles.
    Script script{{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 2, 1, 0}};
    G1TaskPlan plan;
    ASSERT_TRUE(buildG1Task(task, script.draw(), plan));
    EXPECT_EQ(plan.missionColor, G::GreenCircle);
    EXPECT_EQ(plan.mission, 2);
    // Sixteen cells need 15 draws a pass, so the total is 10 + 1 + 1 + 75 = 87. A draw added or
    // dropped anywhere shows up here.
    EXPECT_EQ(script.taken, 10u + 1u + 1u + 5u * 15u);
    EXPECT_EQ(plan.columns, 4);
    EXPECT_EQ(plan.rows, 4);
    // Counts are compared instead of places, since the faces are shuffled by now: 2 combined, 4 -
    // 2 = 2 of both parts, and 16 - 6 = 10 plain.
    const auto counts = countFaces(plan.faces);
    EXPECT_EQ(counts.at(G::GreenCircle), 2);
    EXPECT_EQ(counts.at(G::Green), 2);
    EXPECT_EQ(counts.at(G::Circle), 2);
    EXPECT_EQ(counts.at(G::Normal), 10);

    // A plain kind takes its mission count as it stands: no count draw.
    const G1_Data::_data blue = makeTask(3, 3, {1, 2, 0, 0}, {1, 2});
    // Green and blue are the candidates, so the eleventh draw picks 3 % 2 = 1, which is blue.
    Script second{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}};
    // The plan of the first task is passed in again, so the build must replace what it held.
    ASSERT_TRUE(buildG1Task(blue, second.draw(), plan));
    EXPECT_EQ(plan.missionColor, G::Blue);
    EXPECT_EQ(plan.mission, 2);
    EXPECT_EQ(second.taken, 10u + 1u + 5u * 8u);
    EXPECT_EQ(countFaces(plan.faces).at(G::Blue), 2);
}

TEST(G1BuildTask, GreenCircleCountCoversOneToMMinusOne) {
    const G1_Data::_data task = makeTask(4, 4, {4, 0, 4, 0}, {4, 0, 4, 0, 1, 0});
    std::vector<int> seen;
    for (long countDraw = 0; countDraw < 6; ++countDraw) {
        // Only the twelfth draw changes from round to round; the kind stays green circle.
        Script script{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, countDraw, 0}};
        G1TaskPlan plan;
        ASSERT_TRUE(buildG1Task(task, script.draw(), plan));
        // The number asked for must equal the number on the board, or the player could not finish
        // the task.
        EXPECT_EQ(countFaces(plan.faces)[G::GreenCircle], plan.mission);
        seen.push_back(plan.mission);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

TEST(G1Grid, CentresTheBoardOnTheScreen) {
    struct Case {
        int centre, pitch, count, first;
    };
    // The first coordinate is centre - (count - 1) * pitch / 2. For 4 columns at pitch 100 that is
    // 375 - 150 = 225.
    const Case cases[] = {{375, 100, 1, 375}, {375, 100, 3, 275}, {375, 100, 2, 325}, {375, 100, 4, 225},
                          {375, 100, 6, 125}, {667, 100, 5, 467}, {667, 100, 6, 417}, {375, 93, 5, 189}};
    for (const Case& c : cases) {
        EXPECT_EQ(g1FirstCoord(c.centre, c.pitch, c.count), c.first) << c.pitch << " x " << c.count;
    }
    // The pitch is the face plus 10, truncated; an odd board's middle column sits at 375.
    const G1Grid grid = g1Grid(83.6f, 90.f, 5, 4);
    EXPECT_EQ(grid.pitchX, 93);
    EXPECT_EQ(grid.pitchY, 100);
    EXPECT_EQ(grid.x0 + 2 * grid.pitchX, 375);
    // Four rows have no middle one: 667 - 3 * 100 / 2 = 517 puts the centre between the second and
    // third.
    EXPECT_EQ(grid.y0, 517);
}

TEST(G1TaskProblem, RefusesWhatTheBoardCannotPlay) {
    struct Case {
        const char* name;
        G1_Data::_data task;
        bool playable;
    };
    // The blue case on 2 x 2 fails because four greens fill all 4 cells first. On 1 x 2, units of
    // 4 and 4 allow a combined count of up to 3 for 2 cells, while units of 1 and 1 give one
    // block, which fits.
    const Case cases[] = {
        {"fine", makeTask(3, 3, {1, 2, 0, 0}, {1, 2}), true},
        {"three unit counts", makeTask(3, 3, {1, 2, 0}, {1, 2}), false},
        {"no columns", makeTask(0, 3, {1, 2, 0, 0}, {1, 2}), false},
        {"side too long", makeTask(3, kG1MaxSide + 1, {1, 2, 0, 0}, {1, 2}), false},
        {"no mission kind", makeTask(3, 3, {1, 2, 0, 0}, {0, 0, 0, 0, -1, 0}), false},
        {"more blue asked than on the board", makeTask(3, 3, {1, 1, 0, 0}, {1, 3}), false},
        {"blue cut by the cell count", makeTask(2, 2, {4, 2, 0, 0}, {0, 1}), false},
        {"combined count may exceed the cells", makeTask(1, 2, {4, 0, 4, 0}, {4, 0, 4, 0, 1}), false},
        {"combined with a small count is one block", makeTask(1, 2, {1, 0, 1, 0}, {0, 0, 0, 0, 1}), true},
    };
    for (const Case& c : cases) {
        // An empty string means playable; otherwise it carries the reason, printed here when a
        // case fails.
        EXPECT_EQ(g1TaskProblem(c.task).empty(), c.playable) << c.name << ": " << g1TaskProblem(c.task);
    }
}

// G1Problems over whole records: every reason, the panel's message first. The cases the content
// checker used to hold on its own (three units, no mission, more asked than shown, no cells) are
// here now, with the game's rules: a board side above the builder's cap is refused, and a
// combined mission with a small count is played (one block).
TEST(G1Problems, EveryReasonOfARecordWithThePanelMessageFirst) {
    struct Case {
        const char* name;
        std::vector<G1_Data::_data> tasks;
        const char* shown;   // "" when playable
        const char* reason;  // a piece of some reason
    };
    const G1_Data::_data fine = makeTask(3, 3, {2, 1, 0, 0}, {2, 1});
    // The bad task goes in at index 3 among fine ones, so the count of seven holds and the reason
    // has to name task 4, counted from 1.
    auto seven = [&](G1_Data::_data bad) {
        std::vector<G1_Data::_data> tasks(7, fine);
        tasks[3] = bad;
        return tasks;
    };
    const Case cases[] = {
        {"seven fine tasks", std::vector<G1_Data::_data>(7, fine), "", ""},
        {"six tasks", std::vector<G1_Data::_data>(6, fine), "本关任务不足，无法开始", "has 6 tasks (play needs 7)"},
        {"three unit counts", seven(makeTask(3, 3, {2, 1, 0}, {2})), "本关任务数据有误，无法开始", "task 4: "},
        {"no mission", seven(makeTask(3, 3, {2, 1, 0, 0}, {})), "本关任务数据有误，无法开始", "no mission kind"},
        {"asks more than shown", seven(makeTask(3, 3, {2, 1, 0, 0}, {0, 2})), "本关任务数据有误，无法开始",
         "asks for 2 blocks"},
        {"no cells", seven(makeTask(0, 3, {0, 0, 0, 0}, {1})), "本关任务数据有误，无法开始", "outside 1.."},
        {"side above the cap", seven(makeTask(kG1MaxSide + 1, 2, {1, 0, 0, 0}, {1})), "本关任务数据有误，无法开始",
         "outside 1.."},
        {"negative unit count", seven(makeTask(3, 3, {2, -1, 0, 0}, {2})), "本关任务数据有误，无法开始",
         "unit count 1 is negative"},
        {"combined with m 1 plays one block", seven(makeTask(4, 4, {3, 0, 1, 0}, {3, 0, 1, 0, 1, 0})), "", ""},
    };
    for (const Case& c : cases) {
        G1_Data record;
        for (const G1_Data::_data& t : c.tasks) record.listStep.push_back(new G1_Data::_data(t));
        const LevelProblems problems = G1Problems(&record);
        std::string reasons;
        // The reasons are joined because the expected piece may sit in any of them, while the
        // message for the player is checked on the first problem alone.
        for (const LevelProblem& p : problems) reasons += p.reason + "; ";
        // A playable case ends here, as front() on an empty list is not allowed.
        if (!*c.shown) {
            EXPECT_TRUE(problems.empty()) << c.name << ": " << reasons;
            continue;
        }
        ASSERT_FALSE(problems.empty()) << c.name;
        EXPECT_EQ(problems.front().shown, c.shown) << c.name;
        EXPECT_NE(reasons.find(c.reason), std::string::npos) << c.name << ": " << reasons;
    }
    // A missing record is reported like one with too few tasks.
    EXPECT_EQ(G1Problems(nullptr).front().shown, "本关任务不足，无法开始");
}

}  // namespace
