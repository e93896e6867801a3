// Game 8's card plan without nodes: the draws in their order per question kind, and the rule
// that the drawn symbols make the card's answer right.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "core/g8/G8CardPlan.h"
#include "data/GameData.h"

using g8::CardPlan;
using g8::Question;

namespace {

// The lists have three, two, two and three entries, so a draw past the end of a list shows the
// wrap: draw 5 on the consonants gives 5 % 3 = 2, which is D. The kind goes into maptype, the
// other numbers stay the same for each case.
G8_Data symbols(int kind) {
    G8_Data record;
    record.mapnumber = 1;
    record.maptype = kind;
    record.time = 30;
    record.task = 10;
    record.target = 6;
    record.odds = {"1", "3", "5"};
    record.evens = {"2", "4"};
    record.vowels = {"A", "E"};
    record.consonants = {"B", "C", "D"};
    return record;
}

// Hands out the scripted draws in order and counts them; 0 once the script is used up.
struct Script {
    std::deque<long> draws;
    int used = 0;
    // The returned function holds a pointer to this Script, so the Script must outlive it and stay
    // where it is.
    g8::Draw fn() {
        return [this]() {
            // Counted before the check for an empty script, so a draw too many still shows up in
            // the count the tests compare.
            ++used;
            if (draws.empty()) return 0L;
            const long d = draws.front();
            draws.pop_front();
            return d;
        };
    }
};

// One scripted card and what must come of it. Example: kind 3 with draws 0, 3, 1, 1, 2. Draw 0
// makes no the right answer and 3 picks Consonant, so the letter must be a vowel, and 1 picks E.
// Number coin 1 means odd, and 2 picks 5. The card reads E5. Kinds 1 and 2 have no coin and take
// four draws, the others five.
struct DrawCase {
    const char* what;
    int kind;
    std::vector<long> draws;
    Question question;
    const char* letter;
    const char* number;
    int answer;
    // Places as fractions of the card's size. In the table they depend on the question alone:
    // number questions sit in the upper half (0.9 and 0.7), letter questions in the lower (0.4 and
    // 0.2), and x tells the questions within a half apart.
    float questionX, questionY, textX, textY;
};

// Draw values are chosen so that each pick shows which list and which index it took.
const DrawCase kDrawCases[] = {
    // kind 1: answer, question, letter, number
    {"kind 1, a = 0, number question: a consonant and an odd number, no is right",
     1,
     {0, 1, 1, 2},
     Question::IsEven,
     "C",
     "5",
     0,
     0.5f,
     0.9f,
     0.5f,
     0.7f},
    {"kind 1, a = 0, letter question: a consonant and an odd number, no is right",
     1,
     {2, 0, 5, 4},
     Question::IsVowel,
     "D",
     "3",
     0,
     0.5f,
     0.4f,
     0.5f,
     0.2f},
    {"kind 1, a = 1: a vowel and an even number, yes is right",
     1,
     {1, 1, 1, 1},
     Question::IsEven,
     "E",
     "4",
     1,
     0.5f,
     0.9f,
     0.5f,
     0.7f},
    // kind 2: answer, question, letter, number
    {"kind 2, a = 1, f = 0: an odd number, yes is right",
     2,
     {1, 0, 0, 1},
     Question::Odd,
     "A",
     "3",
     1,
     0.75f,
     0.9f,
     0.75f,
     0.7f},
    {"kind 2, a = 0, f = 0: an even number, no is right",
     2,
     {0, 3, 2, 1},
     Question::Odd,
     "D",
     "4",
     0,
     0.75f,
     0.9f,
     0.75f,
     0.7f},
    {"kind 2, a = 1, f = 1: an even number", 2, {1, 1, 0, 0}, Question::Even, "A", "2", 1, 0.25f, 0.9f, 0.25f, 0.7f},
    {"kind 2, a = 0, f = 1: an odd number", 2, {0, 4, 0, 2}, Question::Even, "B", "5", 0, 0.25f, 0.9f, 0.25f, 0.7f},
    {"kind 2, a = 1, f = 2: a vowel (number from the evens)",
     2,
     {1, 2, 1, 0},
     Question::IsVowel,
     "E",
     "2",
     1,
     0.5f,
     0.4f,
     0.5f,
     0.2f},
    {"kind 2, a = 0, f = 2: a consonant (number from the odds)",
     2,
     {0, 5, 1, 1},
     Question::IsVowel,
     "C",
     "3",
     0,
     0.5f,
     0.4f,
     0.5f,
     0.2f},
    // kind 3: answer, question, [letter coin], letter, [number coin], number
    {"kind 3, a = 0, f = 3: a vowel, no is right (number coin 1: odd)",
     3,
     {0, 3, 1, 1, 2},
     Question::Consonant,
     "E",
     "5",
     0,
     0.75f,
     0.4f,
     0.75f,
     0.2f},
    {"kind 3, a = 1, f = 3: a consonant (number coin 0: even)",
     3,
     {1, 7, 2, 0, 1},
     Question::Consonant,
     "D",
     "4",
     1,
     0.75f,
     0.4f,
     0.75f,
     0.2f},
    {"kind 3, a = 1, f = 2: a vowel", 3, {1, 2, 0, 1, 1}, Question::Vowel, "A", "3", 1, 0.25f, 0.4f, 0.25f, 0.2f},
    {"kind 3, a = 0, f = 2: a consonant", 3, {0, 6, 1, 0, 0}, Question::Vowel, "C", "2", 0, 0.25f, 0.4f, 0.25f, 0.2f},
    {"kind 3, a = 1, f = 0, letter coin 1: a vowel and an odd number",
     3,
     {1, 0, 1, 1, 1},
     Question::Odd,
     "E",
     "3",
     1,
     0.75f,
     0.9f,
     0.75f,
     0.7f},
    {"kind 3, a = 1, f = 0, letter coin 0: a consonant and an odd number",
     3,
     {1, 4, 0, 1, 2},
     Question::Odd,
     "C",
     "5",
     1,
     0.75f,
     0.9f,
     0.75f,
     0.7f},
    {"kind 3, a = 0, f = 0, letter coin 1: a vowel and an even number",
     3,
     {0, 0, 3, 0, 1},
     Question::Odd,
     "A",
     "4",
     0,
     0.75f,
     0.9f,
     0.75f,
     0.7f},
    {"kind 3, a = 0, f = 1, letter coin 0: a consonant and an odd number",
     3,
     {0, 1, 0, 2, 0},
     Question::Even,
     "D",
     "1",
     0,
     0.25f,
     0.9f,
     0.25f,
     0.7f},
    {"kind 3, a = 1, f = 1: an even number", 3, {1, 5, 1, 0, 1}, Question::Even, "A", "4", 1, 0.25f, 0.9f, 0.25f, 0.7f},
    {"another kind plays as kind 3", 7, {0, 3, 1, 1, 2}, Question::Consonant, "E", "5", 0, 0.75f, 0.4f, 0.75f, 0.2f},
    {"kind 0 plays as kind 3", 0, {1, 0, 1, 1, 1}, Question::Odd, "E", "3", 1, 0.75f, 0.9f, 0.75f, 0.7f},
};

// GoogleTest finds this overload by the argument's type and prints the row's description instead
// of its raw bytes.
void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.what; }

class G8Draws : public ::testing::TestWithParam<DrawCase> {};

}  // namespace

// Runs once for each row of the table, with the row's draws as the only source of chance, so the
// outcome is fixed.
TEST_P(G8Draws, TakesTheDrawsInOrderAndMakesTheAnswerRight) {
    const DrawCase& c = GetParam();
    const G8_Data record = symbols(c.kind);
    Script script;
    // The script is consumed as it is read, so it gets a copy and the constant table stays whole.
    script.draws.assign(c.draws.begin(), c.draws.end());
    CardPlan plan;
    ASSERT_TRUE(g8::planCard(record, script.fn(), plan)) << c.what;
    // Catches a draw too few as well as one too many. An extra draw returns 0 and could otherwise
    // pass unnoticed.
    EXPECT_EQ(script.used, static_cast<int>(c.draws.size())) << c.what << ": draws taken";
    EXPECT_EQ(plan.answer, c.answer) << c.what;
    EXPECT_EQ(plan.question, c.question) << c.what;
    EXPECT_EQ(plan.letter, c.letter) << c.what;
    EXPECT_EQ(plan.number, c.number) << c.what;
    EXPECT_EQ(plan.text(), std::string(c.letter) + c.number) << c.what << ": letter then number";
    EXPECT_FLOAT_EQ(plan.questionAt.x, c.questionX) << c.what;
    EXPECT_FLOAT_EQ(plan.questionAt.y, c.questionY) << c.what;
    EXPECT_FLOAT_EQ(plan.textAt.x, c.textX) << c.what;
    EXPECT_FLOAT_EQ(plan.textAt.y, c.textY) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Game8, G8Draws, ::testing::ValuesIn(kDrawCases));

namespace {

// Uses a fixed set of vowels, not the record's lists, so the check stays independent of the data
// the planner draws from.
bool isVowel(const std::string& s) { return s == "A" || s == "E" || s == "I" || s == "O" || s == "U"; }
// The last digit decides, so 13 is odd. An empty string counts as not odd, which trueOfCard then
// takes for even.
bool isOdd(const std::string& s) { return !s.empty() && (s.back() - '0') % 2 == 1; }

// What a reader of the card answers, from the question and the symbols alone.
bool trueOfCard(const CardPlan& p) {
    // IsEven and Even ask the same thing in different words, as do IsVowel and Vowel, so each pair
    // shares its test.
    switch (p.question) {
    case Question::IsEven:
    case Question::Even:
        return !isOdd(p.number);
    case Question::Odd:
        return isOdd(p.number);
    case Question::IsVowel:
    case Question::Vowel:
        return isVowel(p.letter);
    case Question::Consonant:
        return !isVowel(p.letter);
    }
    // Reached only by a value outside the cases above. A new Question needs a case of its own, or
    // its cards count as answered no.
    return false;
}

}  // namespace

// Compares the planner's answer with one worked out from the symbols, over 2000 random cards per
// kind. Kind 9 stands for the values that play as kind 3.
TEST(G8CardPlan, EveryCardOfTheRealGeneratorIsAnsweredBySightAlone) {
    for (int kind : {1, 2, 3, 9}) {
        G8_Data record = symbols(kind);
        record.odds = {"1", "3", "5", "7", "9"};
        record.evens = {"2", "4", "6", "8"};
        record.vowels = {"A", "E", "I", "O", "U"};
        record.consonants = {"B", "C", "D", "F", "G", "H"};
        // A fixed seed per kind makes the run repeatable. It sets the state that lrand48 reads
        // below, so it has to come before the loop.
        srand48(kind);
        int yes = 0;
        // One counter per question, indexed by the enumerator's value. A seventh question would
        // need a longer vector.
        std::vector<int> asked(6, 0);
        for (int i = 0; i < 2000; ++i) {
            CardPlan plan;
            ASSERT_TRUE(g8::planCard(
                record, [] { return lrand48(); }, plan));
            // ASSERT stops at the first wrong card, so a broken rule gives one message and not
            // thousands.
            ASSERT_EQ(trueOfCard(plan), plan.answer == 1)
                << "kind " << kind << ": " << g8::questionText(plan.question) << " on " << plan.text();
            ASSERT_EQ(g8::asksAboutLetter(plan.question), plan.question == Question::IsVowel ||
                                                              plan.question == Question::Vowel ||
                                                              plan.question == Question::Consonant);
            // The answer is 1 for yes and 0 for no, so the sum is the number of yes cards.
            yes += plan.answer;
            ++asked[static_cast<size_t>(plan.question)];
        }
        // An even coin gives about 1000 yes in 2000, with a standard deviation near 22. The bounds
        // lie some nine deviations away, so they catch a lopsided coin and not ordinary chance.
        EXPECT_GT(yes, 800) << "kind " << kind << ": yes and no both come up";
        EXPECT_LT(yes, 1200) << "kind " << kind;
        // Kind 1 chooses between two questions, kind 2 among three, the rest among four.
        const int kinds = kind == 1 ? 2 : kind == 2 ? 3 : 4;
        int seen = 0;
        for (int n : asked) seen += n > 0 ? 1 : 0;
        EXPECT_EQ(seen, kinds) << "kind " << kind << ": every question of the kind is asked";
    }
}

// Any one empty list is enough to refuse the card, even if the card drawn would not have needed
// that list. The check therefore has to come before the first draw.
TEST(G8CardPlan, AnEmptyListDrawsNothing) {
    const char* lists[] = {"odd", "double", "vowel", "consonant"};
    for (int which = 0; which < 4; ++which) {
        for (int kind : {1, 2, 3}) {
            G8_Data record = symbols(kind);
            // Same order as the names in lists, which label the failures. The pointers lead into
            // this pass's record, so they are built anew with it.
            std::vector<std::string>* target[] = {&record.odds, &record.evens, &record.vowels, &record.consonants};
            target[which]->clear();
            Script script;
            CardPlan plan;
            // A marker that shows whether a refused plan was written to.
            plan.letter = "untouched";
            EXPECT_FALSE(g8::planCard(record, script.fn(), plan)) << lists[which] << " empty, kind " << kind;
            // A refused card must leave the random sequence where it was.
            EXPECT_EQ(script.used, 0) << lists[which] << " empty, kind " << kind;
            EXPECT_EQ(plan.letter, "untouched");
        }
    }
}

TEST(G8CardPlan, QuestionTextsAndCardImages) {
    const struct {
        Question q;
        const char* text;
    } texts[] = {{Question::IsEven, "这个数字是偶数吗"},
                 {Question::IsVowel, "这个字母是元音吗"},
                 {Question::Odd, "奇数?"},
                 {Question::Even, "偶数?"},
                 {Question::Vowel, "元音?"},
                 {Question::Consonant, "辅音?"}};
    // The texts are C strings, so STREQ compares their characters where EQ would compare pointers.
    for (const auto& t : texts) EXPECT_STREQ(g8::questionText(t.q), t.text);
    EXPECT_STREQ(g8::cardImage(1), "tip_bg0.png");
    // Kind 1 alone has its own image. Kinds 0 and 4 fall back to the common one, just as unknown
    // kinds fall back to kind 3 in the planning.
    for (int kind : {0, 2, 3, 4}) EXPECT_STREQ(g8::cardImage(kind), "tip_bg.png") << kind;
}
