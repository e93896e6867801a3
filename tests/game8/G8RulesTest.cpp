// Game 8's record check and grade rule, without the engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/g8/G8Problems.h"
#include "data/GameData.h"

namespace {

struct ProblemCase {
    const char* what;
    int mapnumber, maptype, time, task, target;
    // Empties the consonants only; the other three lists stay filled.
    bool emptyList;
    std::vector<std::string> reasons;  // in the order given
};

const char* const kMissing = "本关数据缺失，无法开始";
const char* const kSymbols = "数字或字母数据不足，无法开始";
const char* const kTarget = "本关目标超过题目数量，无法开始";
const char* const kTime = "本关时间设置有误，无法开始";

// A pass count of 12 for 12 cards is accepted and 13 is refused. A missing level hides the target
// and time reasons, so a time of 0 adds nothing there, but the symbol lists are still checked, as
// the last row shows.
const ProblemCase kProblemCases[] = {
    {"a normal level", 4, 1, 40, 12, 8, false, {}},
    {"pass count equal to the cards", 4, 2, 40, 12, 12, false, {}},
    {"an unknown kind plays as kind 3", 4, 9, 40, 12, 8, false, {}},
    {"no level entry", 0, 0, 0, 0, 0, false, {kMissing}},
    {"no cards", 4, 1, 40, 0, 0, false, {kMissing}},
    {"an empty symbol list", 4, 1, 40, 12, 8, true, {kSymbols}},
    {"pass count above the cards", 4, 3, 40, 12, 13, false, {kTarget}},
    {"no time", 4, 3, 0, 12, 8, false, {kTime}},
    {"negative time", 4, 3, -5, 12, 8, false, {kTime}},
    {"everything wrong at once", 4, 3, 0, 12, 20, true, {kSymbols, kTarget, kTime}},
    {"nothing loaded at all", 0, 0, 0, 0, 0, true, {kMissing, kSymbols}},
};

}  // namespace

TEST(G8Problems, NamesEveryReasonARecordCannotBePlayed) {
    for (const ProblemCase& c : kProblemCases) {
        G8_Data record;
        record.mapnumber = c.mapnumber;
        record.maptype = c.maptype;
        record.time = c.time;
        record.task = c.task;
        record.target = c.target;
        record.odds = {"1", "3"};
        record.evens = {"2"};
        record.vowels = {"A"};
        record.consonants = c.emptyList ? std::vector<std::string>{} : std::vector<std::string>{"B"};
        std::vector<std::string> shown;
        // The texts are collected in order and compared as a whole, so a reason that is extra,
        // absent or out of place fails. The separate reason field only has to be filled in.
        for (const LevelProblem& p : G8Problems(&record)) {
            shown.push_back(p.shown);
            EXPECT_FALSE(p.reason.empty()) << c.what << ": " << p.shown;
        }
        EXPECT_EQ(shown, c.reasons) << c.what;
    }
}

TEST(G8Problems, EachEmptyListIsRefused) {
    for (int which = 0; which < 4; ++which) {
        G8_Data record;
        record.mapnumber = 1;
        record.maptype = 1;
        record.time = 30;
        record.task = 10;
        record.target = 6;
        // The pointers refer to this round's record, and their order must match names below, since
        // both are indexed by which.
        std::vector<std::string>* lists[] = {&record.odds, &record.evens, &record.vowels, &record.consonants};
        const char* names[] = {"\"odd\"", "\"double\"", "\"vowel\"", "\"consonant\""};
        for (int i = 0; i < 4; ++i) {
            // The other three lists get one symbol each, so the list under test is the only
            // possible cause of a refusal.
            if (i != which) lists[i]->push_back("x");
        }
        const LevelProblems empty = G8Problems(&record);
        ASSERT_EQ(empty.size(), 1u) << "list " << which;
        EXPECT_EQ(empty[0].shown, kSymbols);
        // The reason must quote the key used in the symbol file, for example "double" for the
        // evens list.
        EXPECT_NE(empty[0].reason.find(names[which]), std::string::npos) << empty[0].reason;
        // A list with an empty piece ("1,,3") would show a card without its letter or number.
        lists[which]->assign({"y", ""});
        // The list is no longer empty here, yet one good symbol does not make up for the blank
        // beside it.
        const LevelProblems blank = G8Problems(&record);
        ASSERT_EQ(blank.size(), 1u) << "an empty symbol in list " << which;
        EXPECT_EQ(blank[0].shown, kSymbols);
        EXPECT_NE(blank[0].reason.find("empty symbol"), std::string::npos) << blank[0].reason;
    }
    // A null record is a permitted argument and yields a single problem, unlike the all-zero
    // record with an empty list above, which yields two.
    EXPECT_EQ(G8Problems(nullptr).size(), 1u) << "no record at all";
}
