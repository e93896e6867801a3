// Game 4's question generator on its own: the steps on fixed inputs, whole questions on scripted
// and seeded streams, the bounds of every drawing loop, and the playability check of a record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <set>

#include "core/g4/G4Problems.h"
#include "core/g4/G4Questions.h"
#include "data/GameData.h"

using namespace g4;

namespace {

// Colour numbers in the form the generator draws them with below(7). They serve both as a disk's
// key and as indexes into kColourNames.
constexpr int kRed = 5, kBlue = 1, kGreen = 3;

// Takes the name from kColourNames by the same number, so key and name agree here as
// expectSoundQuestion demands of generated disks.
Disk disk(int size, int colour, int style = 1) {
    Disk d(size, colour, kColourNames[colour]);
    d.style = style;
    return d;
}

// Puts a list into failure messages, bottom disk first: each disk is its size followed by its
// colour name, with a star for style 2.
std::string text(const DiskList& list) {
    std::string out;
    for (const Disk& d : list) out += std::to_string(d.size) + d.color + (d.style == 2 ? "*" : "") + " ";
    return out;
}

// The value next() must return for below(n) to give k.
long valueFor(int k, int n) { return static_cast<long>((k + 0.5) / n * 2147483648.0); }

// Plays back a script of values, then a seeded stream.
class ScriptedDraws : public Draws {
public:
    // The script should hold one value per expected draw, in the order the generator asks for
    // them.
    explicit ScriptedDraws(std::deque<long> script) : m_script(std::move(script)) {}
    long next() override {
        // A generator that asks for more than was scripted goes on with a fixed seed, so a test
        // can script just the first steps and still get the same run each time.
        if (m_script.empty()) return m_rest.next();
        const long v = m_script.front();
        m_script.pop_front();
        return v;
    }
    // Zero means the whole script was used. It does not show that drawing stopped there, because
    // further values come silently from m_rest.
    size_t left() const { return m_script.size(); }

private:
    std::deque<long> m_script;
    Rand48Draws m_rest{99};
};

// A stream without variety: a loop that waits for a different value can end only through its own
// bound.
class ConstantDraws : public Draws {
public:
    explicit ConstantDraws(long v) : m_v(v) {}
    long next() override { return m_v; }

private:
    long m_v;
};

}  // namespace

// Stacks are listed bottom first. The third row shows that merging does not chain: the 7 goes into
// the 10, but the 4, whose neighbour in the stack was the 7, is not then compared with the 10 and
// stays visible.
TEST(G4TopView, MergesAdjacentSameColoursOnly) {
    struct Case {
        const char* name;
        DiskList stack;
        DiskList view;
    } cases[] = {
        {"8 red, 5 blue, 3 red keeps all three",
         {disk(8, kRed), disk(5, kBlue), disk(3, kRed)},
         {disk(8, kRed), disk(5, kBlue), disk(3, kRed)}},
        {"9 red, 6 red, 2 blue: the 6 merges into the 9",
         {disk(9, kRed), disk(6, kRed), disk(2, kBlue)},
         {disk(9, kRed), disk(2, kBlue)}},
        {"10 blue, 7 blue, 4 blue, 2 green: the 4 is two away from the 10 and stays",
         {disk(10, kBlue), disk(7, kBlue), disk(4, kBlue), disk(2, kGreen)},
         {disk(10, kBlue), disk(4, kBlue), disk(2, kGreen)}},
        {"a larger disk above takes the smaller one's place", {disk(3, kRed), disk(6, kRed)}, {disk(6, kRed)}},
        {"empty stack", {}, {}},
    };
    for (const Case& c : cases) {
        int takeovers = 0;
        const DiskList view = topView(c.stack, &takeovers);
        EXPECT_TRUE(sameLook(view, c.view)) << c.name << ": got " << text(view);
    }
    // The fourth row's stack again, this time for the counter: the 6 replaces the 3 below it, so
    // one disk is left and one take-over is counted.
    int takeovers = 0;
    topView({disk(3, kRed), disk(6, kRed)}, &takeovers);
    EXPECT_EQ(takeovers, 1) << "a take-over counts as a removal";
}

// Runs the building steps one at a time, without random draws, so a failure points at the step
// rather than at a whole question.
TEST(G4Steps, DealSortAndRemovalPasses) {
    // Sizes 9, 2, 6 with the colour list red, blue are dealt 9 red, 2 blue, 6 red.
    DiskList dealt = dealDisks({9, 2, 6}, {kRed, kBlue});
    // The colour list is used in turn and starts over: the third disk, the 6, gets red again.
    EXPECT_TRUE(sameLook(dealt, {disk(9, kRed), disk(2, kBlue), disk(6, kRed)})) << text(dealt);
    // Sorts the largest disk to the bottom. Each disk takes its colour along, so the two reds,
    // dealt apart, become neighbours.
    std::stable_sort(dealt.begin(), dealt.end(), compare_values);
    EXPECT_TRUE(sameLook(dealt, {disk(9, kRed), disk(6, kRed), disk(2, kBlue)})) << text(dealt);

    // A disk goes when the one directly above it is at least as large. In 4, 7, 3, 3 the 7 removes
    // the 4 and the upper 3 removes the lower one, leaving 7, 3 with two removed.
    struct Case {
        std::vector<int> sizes;
        std::vector<int> left;
        int removed;
    } cases[] = {
        {{4, 7, 3, 3}, {7, 3}, 2}, {{9, 5, 2}, {9, 5, 2}, 0},    {{1, 2, 3, 4}, {4}, 3},
        {{5, 5, 5}, {5}, 2},       {{8, 3, 6, 2}, {8, 6, 2}, 1}, {{}, {}, 0},
    };
    for (const Case& c : cases) {
        // All disks are red, yet 9, 5, 2 must stay whole: this step goes by size, and joining
        // equal colours is left to topView.
        DiskList stack = dealDisks(c.sizes, {kRed});
        EXPECT_EQ(removeUnderPasses(stack), c.removed) << text(stack);
        std::vector<int> left;
        for (const Disk& d : stack) left.push_back(d.size);
        EXPECT_EQ(left, c.left);
    }
}

// From 3 to 8 the first coin gives the direction (0 up, 1 down) and the second the step (0 for
// one, 1 for two), so 5 with coins 1, 0 becomes 4. Sizes 2 and 9 have room for two steps one way
// only, so one coin picks the direction and the step is one. At 1 and 10 the direction is forced
// and the coin picks the step. The result stays in 1..10 and always differs from the input.
TEST(G4Steps, ResizeTable) {
    struct Case {
        int size;
        std::vector<long> coins;
        int resized;
    } cases[] = {
        {1, {0}, 2},  {1, {1}, 3},    {2, {0}, 3},    {2, {1}, 1},    {9, {0}, 10},   {9, {1}, 8},    {10, {0}, 9},
        {10, {1}, 8}, {5, {0, 0}, 6}, {5, {0, 1}, 7}, {5, {1, 0}, 4}, {5, {1, 1}, 3}, {3, {1, 1}, 1}, {8, {0, 1}, 10},
    };
    for (const Case& c : cases) {
        std::deque<long> script;
        // Coin 0 becomes 536870912 and coin 1 becomes 1610612736, the middle of each half of the
        // range, so rounding to float cannot turn one into the other.
        for (long coin : c.coins) script.push_back(valueFor(static_cast<int>(coin), 2));
        ScriptedDraws draws(script);
        EXPECT_EQ(resizedSize(c.size, draws), c.resized) << "size " << c.size;
        EXPECT_EQ(draws.left(), 0u) << "size " << c.size << " draws one coin per choice";
    }
}

// The highest value, 2147483647, divided by 2147483648 rounds to exactly 1 as a float. Unclamped,
// below(10) would then give 10, one past the last index of a ten-entry table.
TEST(G4Draws, FloatDrawIsClampedBelowOne) {
    ConstantDraws top(2147483647);
    EXPECT_LT(top.unit(), 1.f);
    EXPECT_EQ(top.below(10), 9);
    EXPECT_EQ(top.below(7), 6);
    EXPECT_EQ(top.coin(), 1);
    ConstantDraws bottom(0);
    EXPECT_EQ(bottom.below(4), 0);
}

TEST(G4Draws, PrivateStreamReplaysLrand48) {
    // Seeds the C library's process-wide state, which is why LibcDraws takes no seed, while
    // Rand48Draws gets its own.
    srand48(123456);
    LibcDraws libc;
    Rand48Draws own(123456);
    // Stops at the first difference, since two streams that have parted would fail on nearly every
    // later draw too.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(libc.next(), own.next()) << "draw " << i;
}

// Fixes the order of the draws as well as the result. Moving, adding or dropping a draw in the
// generator shifts the meaning of every later script value, and the same seed would then give
// other questions.
TEST(G4Questions, ClassOneDrawsInOrder) {
    // Sizes 8, 5, 3; colours red then blue; then one distractor (1 recolour of disk 1 to blue) and
    // the right view placed at 1.
    std::deque<long> script = {valueFor(7, 10),   valueFor(4, 10),    valueFor(2, 10),  // sizes 8, 5, 3
                               valueFor(kRed, 7), valueFor(kBlue, 7),                   // colours
                               valueFor(0, 2),    valueFor(2, 3),     valueFor(1, 2),   // 1 recolour: disk 2 -> blue
                               valueFor(1, 2)};                                         // right view at 1
    // Size draws count from 0, so 7, 4 and 2 give sizes 8, 5 and 3. Colour draws are used as they
    // are.
    ScriptedDraws draws(script);
    Question q;
    ASSERT_TRUE(createQuestion1({1, 3, 2, 2}, draws, q)) << q.stuck;
    EXPECT_EQ(draws.left(), 0u);
    EXPECT_TRUE(sameLook(q.stack, {disk(8, kRed), disk(5, kBlue), disk(3, kRed)})) << text(q.stack);
    // No two neighbours share a colour, so nothing merges and the view equals the stack.
    EXPECT_TRUE(sameLook(q.topView, q.stack)) << text(q.topView);
    ASSERT_EQ(q.options.size(), 2u);
    EXPECT_EQ(q.correct, 1);
    // 3 red became 3 blue, which repeats blue: only the first blue disk is kept.
    EXPECT_TRUE(sameLook(q.options[0], {disk(8, kRed), disk(5, kBlue)})) << text(q.options[0]);
    EXPECT_TRUE(sameLook(q.options[1], q.topView));
}

// A class 2 stack may lose at most a third of its units, rounded down: with 4 units that is one
// disk, and the scripted stack loses two, the 4 under the 7 and one of the 3s.
TEST(G4Questions, ClassTwoRedrawsAStackThatLostTooMany) {
    // First stack: 4, 7, 3, 3 in red, blue, red, blue, shuffled in place: two removals > 4 / 3.
    std::deque<long> script = {valueFor(3, 10),
                               valueFor(6, 10),
                               valueFor(2, 10),
                               valueFor(2, 10),
                               valueFor(kRed, 7),
                               valueFor(kBlue, 7),
                               3,
                               2,
                               1};  // Fisher-Yates keeps every disk where it is
    // The script covers the first stack only. Everything after its rejection comes from the seeded
    // stream, so the number of stacks is checked as at least 2, not as an exact count.
    ScriptedDraws draws(script);
    Question q;
    ASSERT_TRUE(createQuestion2({2, 4, 3, 2}, draws, q)) << q.stuck;
    EXPECT_GE(q.stackDraws, 2) << "the first stack must be drawn again";
    EXPECT_LE(q.removals, 1);
}

namespace {

// Checks what must hold for a question of any class. A failed ASSERT here leaves only this helper,
// and the caller goes on with its next seed; `where` names the class, units and seed so the case
// can be replayed.
void expectSoundQuestion(const QuestionShape& shape, const Question& q, const std::string& where) {
    ASSERT_TRUE(q.stuck.empty()) << where << q.stuck;
    ASSERT_EQ(static_cast<int>(q.options.size()), shape.options) << where;
    ASSERT_GE(q.correct, 0);
    ASSERT_LT(q.correct, shape.options);
    EXPECT_TRUE(sameLook(q.options[static_cast<size_t>(q.correct)], q.topView)) << where;
    // Works the view out again from the final stack, so a view stored before a later change to the
    // stack would be noticed.
    EXPECT_TRUE(sameLook(topView(q.stack), q.topView)) << where;
    for (size_t i = 0; i < q.options.size(); ++i) {
        for (const Disk& d : q.options[i]) {
            EXPECT_EQ(d.color, kColourNames[d.colorKey]) << where << "a disk's key names its colour";
            EXPECT_TRUE(d.size >= 1 && d.size <= 10) << where << text(q.options[i]);
        }
        if (static_cast<int>(i) == q.correct) continue;
        EXPECT_FALSE(sameLook(q.options[i], q.topView)) << where << "distractor " << i << " shows the answer";
        // Class 3 distractors are held against the answer by sameLook alone, though they must
        // still pass checkVectorEquals among themselves.
        if (shape.questionClass != 3) {
            EXPECT_FALSE(checkVectorEquals(q.options[i], q.topView)) << where;
        }
        // Starting at i + 1 compares each pair of distractors once. The right view is skipped
        // because it has its own checks above.
        for (size_t j = i + 1; j < q.options.size(); ++j) {
            if (static_cast<int>(j) == q.correct) continue;
            EXPECT_FALSE(checkVectorEquals(q.options[i], q.options[j])) << where << "distractors " << i << ", " << j;
        }
    }
    std::set<int> keys;
    for (const Disk& d : q.stack) keys.insert(d.colorKey);
    // An upper bound, not an equality: a removed disk can take the last use of its colour with it.
    EXPECT_LE(static_cast<int>(keys.size()), shape.colors) << where;
    if (shape.questionClass == 1) {
        for (size_t i = 1; i < q.stack.size(); ++i) EXPECT_GT(q.stack[i - 1].size, q.stack[i].size) << where;
        EXPECT_EQ(static_cast<int>(q.stack.size()), shape.units) << where;
    } else {
        for (size_t i = 1; i < q.stack.size(); ++i) EXPECT_GT(q.stack[i - 1].size, q.stack[i].size) << where;
        // Whole-number division: 5 units allow one removal, 7 allow two, and a single disk allows
        // none.
        EXPECT_LE(q.removals, shape.units / 3) << where;
        // Every dealt disk is either on the stack or counted as removed, so the two add up to the
        // units asked for.
        EXPECT_EQ(static_cast<int>(q.stack.size()) + q.removals, shape.units) << where;
    }
}

}  // namespace

// The seeds are fixed, so a failure comes back on every run. Collecting the places over 300 seeds
// shows that the answer is not tied to one position.
TEST(G4Questions, EveryClassMakesSoundOptionsOverManySeeds) {
    // Each shape is class, units, options, colours. The edges are included: ten units in class 1
    // need every size from 1 to 10 once, and one disk in one colour still works in class 3, which
    // can change sizes and rings.
    const QuestionShape shapes[] = {
        {1, 2, 2, 2}, {1, 3, 3, 2}, {1, 6, 4, 4}, {1, 10, 4, 7}, {2, 3, 2, 3}, {2, 5, 4, 5},
        {2, 7, 4, 6}, {3, 3, 2, 3}, {3, 4, 4, 3}, {3, 7, 4, 7},  {3, 1, 2, 1},
    };
    for (const QuestionShape& shape : shapes) {
        std::set<int> places;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            Rand48Draws draws(seed);
            Question q;
            const std::string where = "class " + std::to_string(shape.questionClass) + " units " +
                                      std::to_string(shape.units) + " seed " + std::to_string(seed) + ": ";
            ASSERT_TRUE(createQuestion(shape, draws, q)) << where << q.stuck;
            expectSoundQuestion(shape, q, where);
            places.insert(q.correct);
        }
        EXPECT_EQ(static_cast<int>(places.size()), shape.options)
            << "the right view takes every place 0.." << shape.options - 1;
    }
}

// Four of the seven colours are asked for, so at least three remain for recolouring.
TEST(G4Questions, ClassTwoRecoloursOnlyWithColoursTheQuestionDoesNotUse) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        Rand48Draws draws(seed);
        Question q;
        ASSERT_TRUE(createQuestion2({2, 5, 4, 4}, draws, q)) << q.stuck;
        // Collected from the final stack, after removals, so it holds the colours still present
        // and not necessarily all that were dealt.
        std::set<int> used;
        for (const Disk& d : q.stack) used.insert(d.colorKey);
        for (size_t i = 0; i < q.options.size(); ++i) {
            for (const Disk& d : q.options[i]) {
                if (used.count(d.colorKey)) continue;
                // A new colour: its key is its own colour number, never one of the question's.
                EXPECT_NE(static_cast<int>(i), q.correct);
                EXPECT_EQ(d.color, kColourNames[d.colorKey]);
            }
        }
    }
}

// Wrong views may differ in size or ring style but must keep to the colours on the stack.
TEST(G4Questions, ClassThreeChangesOnlySizesAndRings) {
    int styled = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        Rand48Draws draws(seed);
        Question q;
        ASSERT_TRUE(createQuestion3({3, 4, 4, 3}, draws, q)) << q.stuck;
        std::set<int> used;
        for (const Disk& d : q.stack) used.insert(d.colorKey);
        for (const DiskList& option : q.options)
            for (const Disk& d : option) {
                EXPECT_TRUE(used.count(d.colorKey)) << "class 3 never recolours";
                styled += d.style == 2;
            }
    }
    // Counted over all seeds, because a single question need not contain a ringed disk.
    EXPECT_GT(styled, 0);
}

// A shape that cannot work must make the generator return false with a text in `stuck`, rather
// than loop forever. Twelve units, for example, may lose four, so eight falling sizes would have
// to survive from twelve random draws out of ten.
TEST(G4Questions, LoopsThatCannotFinishStopWithAReason) {
    struct Case {
        const char* name;
        QuestionShape shape;
        const char* stuck;
    } cases[] = {
        {"one colour leaves class 1 no wrong view", {1, 4, 3, 1}, "distinct wrong views"},
        {"twelve repeated sizes almost never lose at most four", {2, 12, 2, 3}, "at most a third"},
        {"class 1 cannot draw eleven distinct sizes", {1, 11, 2, 3}, "distinct sizes"},
        {"class 2 with every colour used", {2, 4, 2, 7}, "below 7"},
        {"no generator for class 4", {4, 3, 2, 2}, "no question generator"},
        {"eight colours do not exist", {1, 3, 2, 8}, "outside 1..7"},
        {"no disks", {1, 0, 2, 2}, "no stack"},
    };
    for (const Case& c : cases) {
        Rand48Draws draws(5);
        Question q;
        EXPECT_FALSE(createQuestion(c.shape, draws, q)) << c.name;
        EXPECT_NE(q.stuck.find(c.stuck), std::string::npos) << c.name << ": " << q.stuck;
    }
    // A stream stuck on one value cannot give two distinct colours: the colour loop gives up.
    ConstantDraws stuck(2147483647);
    // One unit needs a single size, so the constant stream passes the size loop. Both colour draws
    // then give 6, and a second, different colour never comes.
    Question q;
    EXPECT_FALSE(createQuestion1({1, 1, 2, 2}, stuck, q));
    EXPECT_NE(q.stuck.find("colours"), std::string::npos) << q.stuck;
}

namespace {

// Builds a record without going through the content files. Each catalogue pair is units, then
// options, and entries are numbered from 1 in the order given, so an index of 2 means the second
// pair.
std::unique_ptr<G4_Data> record(int cls, int number, int aim, int colours, std::vector<std::pair<int, int>> catalogue,
                                std::vector<int> index) {
    auto r = std::make_unique<G4_Data>();
    r->stage_id = 1;
    r->stage_class = cls;
    r->stage_time = 60;
    r->question_number = number;
    r->stage_aim = aim;
    r->stage_color = colours;
    r->questions_index = std::move(index);
    int id = 1;
    for (auto [units, options] : catalogue) {
        auto q = new G4_Data::_question();
        q->question_id = id++;
        q->units = units;
        q->options = options;
        r->questions.push_back(q);
    }
    return r;
}

}  // namespace

// Each refusal has two texts: `shown` for the player, where the first problem decides, and
// `reason` for logs, which may stand in any of the problems.
TEST(G4Problems, RefusesWhatCannotBePlayed) {
    EXPECT_FALSE(G4Problems(nullptr).empty()) << "no record at all";
    struct Case {
        const char* name;
        std::unique_ptr<G4_Data> data;
        const char* first;        // on the ready panel; "" = playable
        const char* detail = "";  // in some reason, for the run log and the content checker
    };
    // Filled one by one because a Case owns its record through a unique_ptr, and a braced list
    // would have to copy it.
    std::vector<Case> cases;
    // Entry 2 is used twice: a level may repeat a catalogue entry.
    cases.push_back({"playable class 1", record(1, 3, 2, 3, {{3, 2}, {4, 4}}, {1, 2, 2}), ""});
    cases.push_back({"playable class 3", record(3, 2, 1, 7, {{5, 4}}, {1, 1}), ""});
    cases.push_back({"empty record", std::make_unique<G4_Data>(), "本关数据缺失", "no stage entry"});
    cases.push_back({"unknown class", record(5, 2, 1, 3, {{3, 2}}, {1, 1}), "题型未知", "no question generator"});
    cases.push_back(
        {"aim above the questions", record(1, 2, 3, 3, {{3, 2}}, {1, 1}), "目标超过", "above question_number"});
    cases.push_back({"index shorter than the questions", record(1, 3, 1, 3, {{3, 2}}, {1, 1}), "数量不足",
                     "2 entries for 3 questions"});
    cases.push_back({"no pass mark", record(1, 3, 0, 3, {{3, 2}}, {1, 1, 1}), "目标无效", "passes without play"});
    // The first question is fine and the second asks for entry 2 of a catalogue of one, so the
    // message must name question 2, counted from 1.
    cases.push_back({"index outside the catalogue", record(1, 2, 1, 3, {{3, 2}}, {1, 2}), "第2题无法生成",
                     "question 2: questions_index 2 is not an entry"});
    cases.push_back({"five options have no layout", record(1, 1, 1, 3, {{3, 5}}, {1}), "第1题无法生成",
                     "question 1: options 5 has no option layout"});
    // Three options need two different wrong views, and recolouring with the only colour changes
    // nothing.
    cases.push_back({"one colour cannot make wrong views", record(1, 1, 1, 1, {{3, 3}}, {1}), "第1题无法生成",
                     "distinct wrong views"});
    cases.push_back({"class 2 with all seven colours", record(2, 1, 1, 7, {{3, 3}}, {1}), "第1题无法生成", "below 7"});
    for (Case& c : cases) {
        const LevelProblems problems = G4Problems(c.data.get());
        // Playable rows end here, where an empty list is the whole expectation.
        if (std::string(c.first).empty()) {
            EXPECT_TRUE(problems.empty()) << c.name << ": " << (problems.empty() ? "" : problems.front().reason);
            continue;
        }
        // Has to stop the test, since front() on an empty list is undefined.
        ASSERT_FALSE(problems.empty()) << c.name;
        EXPECT_NE(problems.front().shown.find(c.first), std::string::npos) << c.name << ": " << problems.front().shown;
        EXPECT_NE(problems.front().shown.find("无法开始"), std::string::npos) << c.name;
        bool detailed = false;
        for (const LevelProblem& p : problems) detailed = detailed || p.reason.find(c.detail) != std::string::npos;
        EXPECT_TRUE(detailed) << c.name << ": no reason mentions " << c.detail;
    }
}
