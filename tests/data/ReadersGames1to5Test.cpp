// Level readers of games 1 to 5, on small fixtures: the order tasks come in, missing keys, and
// levels that cannot be played (which entry wins: ReadersEntryChoiceTest.cpp).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/DataParse.h"
#include "data/LevelReaders.h"
#include "tests/kit/LogCapture.h"

namespace {

using mgtest::LogCapture;

// ---- Game 1

std::string g1Task(int level, int t, const std::string& body) {
    // The task key repeats the level: level 4, task 2 gives "map_4_2". body goes in as raw JSON,
    // so a caller can pass something that is not an object.
    return "\"map_" + std::to_string(level) + "_" + std::to_string(t) + "\": " + body;
}

// An entry with the seven tasks that a level needs, identical except for their keys. size is put
// inside quotes but mission is inserted as it stands, so passing "3" makes the mission a number.
std::string g1Entry(int level, int goat, const std::string& size = "3,3",
                    const std::string& mission = R"({"blank_green": 2})") {
    std::string entry = "{\"map_name\": \"map_" + std::to_string(level) + "\", \"goat\": " + std::to_string(goat);
    for (int t = 1; t <= 7; ++t) {
        entry += ", " + g1Task(level, t,
                               "{\"size\": \"" + size + "\", \"units\": \"1,2,0,0,9\", \"mission\": " + mission + "}");
    }
    return entry + "}";
}

// Joins the entries in the order given, which matters because the tests check what comes from an
// earlier or a later entry.
std::string g1File(const std::vector<std::string>& entries) {
    std::string text = "{\"map_data\": [";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        text += (i ? ", " : "") + entries[i];
    }
    return text + "]}";
}

// Entries for one level add up here: the two for level 4 give 7 + 7 = 14 tasks in file order, and
// the one for level 3 between them adds none. goat is a single field, so the later entry's 6
// replaces the 5.
TEST(Game1Reader, EveryMatchingEntryAddsItsTasks) {
    const std::string json = g1File({g1Entry(4, 5, "3,3"), g1Entry(3, 9, "5,5"), g1Entry(4, 6, "4,2")});
    auto record = readers::parseG1_data(json.c_str(), 4);
    ASSERT_EQ(record->listStep.size(), 14u);
    EXPECT_EQ(record->map_name, "map_4");
    EXPECT_EQ(record->goat, 6);
    EXPECT_EQ(record->listStep[0]->size[0], 3);
    EXPECT_EQ(record->listStep[13]->size[0], 4);
    EXPECT_EQ(record->listStep[13]->size[1], 2);
    EXPECT_EQ(record->listStep[0]->units, (std::vector<int>{1, 2, 0, 0, 9}));
}

// The expected counts pin down the slots of the mission array: blank_green is 0, unit_round 2,
// unit_triangle 3, unit_green_round 4 and unit_green_triangle 5. An absent key or a null is normal
// input and must not log an error.
TEST(Game1Reader, MissionKeysAbsentOrNullReadAsZero) {
    const struct {
        const char* mission;
        std::vector<int> counts;
    } cases[] = {
        {R"({"blank_green": 2})", {2, 0, 0, 0, 0, 0}},
        {R"({"blank_green": 1, "blank_blue": null, "unit_round": 3})", {1, 0, 3, 0, 0, 0}},
        {R"({"unit_green_triangle": 2})", {0, 0, 0, 0, 0, 2}},
        {R"({"unit_green_round": 1, "unit_triangle": 4})", {0, 0, 0, 4, 1, 0}},
        {R"({})", {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        LogCapture log;
        const std::string json = g1File({g1Entry(2, 5, "3,3", c.mission)});
        auto record = readers::parseG1_data(json.c_str(), 2);
        ASSERT_EQ(record->listStep.size(), 7u) << c.mission;
        // mission is a plain array of six ints that the record's task owns, so it is copied into a
        // vector while the record is alive.
        const int* mission = record->listStep[0]->mission;
        EXPECT_EQ(std::vector<int>(mission, mission + 6), c.counts) << c.mission;
        EXPECT_EQ(log.errors(), 0) << c.mission;
    }
}

// An entry is taken whole or not at all: one unusable task also drops the usable tasks beside it.
TEST(Game1Reader, AnEntryPlayCannotUseAddsNothing) {
    const std::string good = g1Entry(2, 5);
    const struct {
        const char* what;
        std::string entry;
    } cases[] = {
        {"one size number", g1Entry(2, 5, "3")},
        {"mission not an object", g1Entry(2, 5, "3,3", "3")},
        {"three unit numbers",
         "{\"map_name\": \"map_2\", \"map_2_1\": {\"size\": \"3,3\", \"units\": \"1,2,0\", \"mission\": {}}}"},
        {"six tasks",
         [] {
             // Renames the seventh key; the 9 counts "map_2_7" with its two quotes. Seven tasks
             // are still there, but number 7 is missing and number 8 does not stand in for it.
             std::string e = g1Entry(2, 5);
             return e.replace(e.find("\"map_2_7\""), 9, "\"map_2_8\"");
         }()},
        {"task not an object", "{\"map_name\": \"map_2\", \"map_2_1\": []}"},
        {"size not a string",
         [] {
             // find stops at the first match, so only the size of map_2_1 turns into the number
             // 33. The other six tasks stay usable and must still be dropped.
             std::string e = g1Entry(2, 5);
             return e.replace(e.find("\"3,3\""), 5, "33");
         }()},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto alone = readers::parseG1_data(g1File({c.entry}).c_str(), 2);
        EXPECT_TRUE(alone->listStep.empty()) << c.what;
        EXPECT_EQ(log.errors(), 1) << c.what;
        // A good entry of the same level still counts.
        auto mixed = readers::parseG1_data(g1File({c.entry, good}).c_str(), 2);
        // Exactly 7 means that the bad entry, read first, left none of its tasks behind and did
        // not stop the search for later entries.
        EXPECT_EQ(mixed->listStep.size(), 7u) << c.what;
    }
}

TEST(Game1Reader, MissingLevelLeavesNoTasks) {
    LogCapture log;
    auto record = readers::parseG1_data(g1File({g1Entry(1, 5)}).c_str(), 8);
    EXPECT_TRUE(record->listStep.empty());
    EXPECT_EQ(record->map_name, "");
    EXPECT_EQ(log.count("no entry map_8"), 1);
}

// ---- Game 2

std::string g2Map(int number, const char* speed = "20,30", const char* spin = "90,120") {
    // first_units carries the map number so a test can tell the tasks apart.
    return "{\"mapnumber\": " + std::to_string(number) + ", \"map_information\": {\"speed\": \"" + speed +
           "\", \"spin\": \"" + spin + "\", \"first_units\": " + std::to_string(number) +
           ", \"first_describe\": 1, \"second_units\": 2, \"second_describe\": 1}}";
}

// Lists the tasks by map number. It relies on g2Map having stored that number in first_units.
std::vector<int> g2Order(const G2_Data& record) {
    std::vector<int> order;
    for (const G2_Data::_data* task : record.listStep) {
        order.push_back(task->first_units);
    }
    return order;
}

// The reader walks the map file and adds a map once for each time the stage lists it. With "3,1,3"
// and the maps stored as 3, 2, 1, map 3 goes in twice, map 2 is passed over and map 1 comes last:
// 3, 3, 1 and not 3, 1, 3.
TEST(Game2Reader, TasksComeInMapFileOrder) {
    const char* stages = R"({"map_data": [{"stage": 2, "stage_information": "3,1,3"}]})";
    const std::string maps = "{\"map_data\": [" + g2Map(3) + ", " + g2Map(2) + ", " + g2Map(1) + "]}";
    auto record = readers::parseG2_data(stages, maps.c_str(), 2);
    EXPECT_EQ(g2Order(*record), (std::vector<int>{3, 3, 1}));
    EXPECT_EQ(record->listStep[0]->speed, (std::vector<float>{20.f, 30.f}));
    EXPECT_EQ(record->listStep[2]->spin, (std::vector<float>{90.f, 120.f}));
}

TEST(Game2Reader, NoStageEntryGivesAnEmptyRecordAndTheAssertionLine) {
    LogCapture log;
    const std::string maps = "{\"map_data\": [" + g2Map(1) + "]}";
    auto record = readers::parseG2_data(R"({"map_data": [{"stage": 1, "stage_information": "1"}]})", maps.c_str(), 7);
    EXPECT_TRUE(record->listStep.empty());
    // The pattern begins with the bracket that closes the call-site prefix, so the text has to
    // stand at the start of the message.
    EXPECT_EQ(log.count("]  parseG2_data vecInfo size == 0"), 1);
    EXPECT_EQ(log.count("gateData2->listStep : 0"), 1);
}

// Each speed needs a spin to go with it, so a map with three speeds and two spins cannot be used.
// Map 3 has no speed at all. Both are skipped without losing map 1, and together they make one
// error line.
TEST(Game2Reader, MapsPlayCannotUseAreLeftOut) {
    LogCapture log;
    const char* stages = R"({"map_data": [{"stage": 1, "stage_information": "1,2,3"}]})";
    // Map 2's spin list is shorter than its speed list; map 3 has no speed.
    const std::string maps = "{\"map_data\": [" + g2Map(1) + ", " + g2Map(2, "1,2,3", "1,2") +
                             ", {\"mapnumber\": 3, \"map_information\": {\"spin\": \"1\"}}]}";
    auto record = readers::parseG2_data(stages, maps.c_str(), 1);
    EXPECT_EQ(g2Order(*record), (std::vector<int>{1}));
    EXPECT_EQ(log.errors(), 1);
    EXPECT_EQ(log.count("\"spin\" is shorter than \"speed\""), 1);
}

// ---- Game 3

const char* kColours = R"({"unit": {
    "color_black": "0,0,0,黑色,black.png", "color_red": "255,0,0,红色,red.png",
    "color_yellow": "255,255,0,黄色,yellow.png", "color_green": "0,255,0,绿色",
    "color_blue": "0,0,255,蓝色,blue.png,extra", "color_purple": "128,0,128,紫色,purple.png",
    "color_brown": "x,64,0,棕色,brown.png"}})";

// The level list is empty, yet the colours are read, because they do not depend on a level. Seven
// go in and six come out: green has four fields and is dropped, which moves blue up to index 3 and
// brown to index 5. Blue's sixth field is ignored.
TEST(Game3Reader, ColourTableSkipsShortStringsAndIgnoresExtraFields) {
    LogCapture log;
    auto record = readers::parseG3_data(R"({"map_data": []})", kColours, 1);
    std::vector<std::string> names;
    for (const G3_Data::_data* colour : record->units) {
        names.push_back(colour->name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"黑色", "红色", "黄色", "蓝色", "紫色", "棕色"}));
    EXPECT_EQ(record->units[3]->image, "blue.png");
    EXPECT_EQ(record->units[3]->b, 255);
    EXPECT_EQ(record->units[5]->r, 0);  // "x" reads as 0
    EXPECT_EQ(record->units[5]->g, 64);
    EXPECT_EQ(log.count("\"color_green\" has fewer than five fields"), 1);
}

// ---- Game 4

const char* kCatalogue = R"({
    "question_data_class1": [
        {"question_id": 101, "question_information": {"units": 2, "options": 2}},
        {"question_id": 102, "question_information": {"units": 3, "options": 3}},
        {"question_id": 103, "question_information": {"units": 4, "options": 4}}],
    "question_data_class2": [
        {"question_id": 201, "question_information": {"units": 5, "options": 2}},
        {"question_id": 202, "question_information": "damaged"}]})";

// number is passed separately from index, so a test can ask for more questions than the index
// names.
std::string g4Stage(int id, int cls, const char* index, int number) {
    return "{\"stage_id\": " + std::to_string(id) + ", \"stage_class\": " + std::to_string(cls) +
           ", \"questions_index\": \"" + index +
           "\", \"stage_time\": 90, \"question_number\": " + std::to_string(number) +
           ", \"stage_aim\": 5, \"stage_color\": 3}";
}

std::string g4File(const std::vector<std::string>& stages) {
    std::string text = "{\"stage_data\": [";
    for (std::size_t i = 0; i < stages.size(); ++i) {
        text += (i ? ", " : "") + stages[i];
    }
    return text + "]}";
}

// Positions count from 1 within the catalogue of the stage's class, hence the "position - 1"
// below. "3,1,3" gives questions 103, 101 and 103. questions holds the catalogue in file order,
// and the picks with their repeats stay in questions_index.
TEST(Game4Reader, QuestionIndexNamesCataloguePositions) {
    LogCapture log;
    auto record = readers::parseG4_data(g4File({g4Stage(1, 1, "3,1,3", 3)}).c_str(), kCatalogue, 1);
    ASSERT_EQ(record->questions.size(), 3u);
    std::vector<int> ids;
    for (int position : record->questions_index) {
        ids.push_back(record->questions[static_cast<std::size_t>(position - 1)]->question_id);
    }
    EXPECT_EQ(ids, (std::vector<int>{103, 101, 103}));
    EXPECT_EQ(record->questions[2]->units, 4);
    EXPECT_EQ(record->questions[2]->options, 4);
    EXPECT_EQ(record->stage_time, 90);
    EXPECT_EQ(record->stage_color, 3);
    EXPECT_EQ(log.count("本关 : 1  ----  问题数量为: 3"), 1);
    EXPECT_EQ(log.errors(), 0);
}

TEST(Game4Reader, ClassTwoReadsOnlyItsCatalogueAndLaterEntryWins) {
    const std::string stages = g4File({g4Stage(6, 1, "1", 1), g4Stage(6, 2, "1,1", 2)});
    auto record = readers::parseG4_data(stages.c_str(), kCatalogue, 6);
    EXPECT_EQ(record->stage_class, 2);
    // Both entries of the class 2 catalogue are kept, although the second has damaged information.
    // That does no harm here because the index names only position 1; a stage that names position
    // 2 is refused in the next test.
    ASSERT_EQ(record->questions.size(), 2u);
    EXPECT_EQ(record->questions[0]->question_id, 201);
    EXPECT_EQ(record->questions_index, (std::vector<int>{1, 1}));
}

// Class 1 has three questions, so its positions run from 1 to 3, and both 0 and 4 fall outside.
// The index must also name at least question_number positions: two for three questions is too few.
// A refused stage leaves the record blank, so play never sees a position without a question.
TEST(Game4Reader, StagesThatWouldReadPastTheCatalogueAreRefused) {
    const struct {
        const char* what;
        std::string stage;
    } cases[] = {
        {"position 0", g4Stage(2, 1, "1,0", 2)},
        {"position past the end", g4Stage(2, 1, "1,4", 2)},
        {"fewer positions than questions", g4Stage(2, 1, "1,2", 3)},
        {"no catalogue for the class", g4Stage(2, 7, "1", 1)},
        {"damaged catalogue entry", g4Stage(2, 2, "1,2", 2)},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto record = readers::parseG4_data(g4File({c.stage}).c_str(), kCatalogue, 2);
        EXPECT_EQ(record->stage_id, 0) << c.what;
        EXPECT_EQ(record->question_number, 0) << c.what;
        EXPECT_TRUE(record->questions_index.empty()) << c.what;
        EXPECT_TRUE(record->questions.empty()) << c.what;
        EXPECT_EQ(log.count("game 4 level 2 refused"), 1) << c.what;
    }
}

// ---- Game 5

// A map whose first cell code carries its number ("n<number>"), with two end pipes.
std::string g5Map(int number, const char* line4 = "a1,l1,l2,a4") {
    // The number is written into the first cell, so map 1003 starts with "n1003" and can be
    // recognised from its board alone. line4 can be replaced to make a row of the wrong length.
    return "{\"mapnumber\": " + std::to_string(number) + ", \"map_information\": {\"line1\": \"n" +
           std::to_string(number) +
           ",c1,c2,b\", \"line2\": \"l1,null,c3,c4\", \"line3\": \"l2,l2,l1,l1\", \"line4\": \"" + line4 + "\"}}";
}

// A map_row of `length` entries naming the maps 1000 + entry, and a map file with all of them.
struct G5Files {
    std::string row;
    std::string maps;
    // Times for the levels used with these files. "stage3" differs from the other two, so a lookup
    // that confuses it with "stage30" shows up.
    std::string times = R"({"map_data": {"stage0": "99", "stage3": "240", "stage30": "99"}})";
};

// Entry i names map 1000 + i, so an index cannot be mistaken for a map number. The maps are stored
// in rising order, which is why the expected slots below are sorted.
G5Files g5Files(int length) {
    G5Files files;
    files.row = "{\"map_row\": [";
    files.maps = "{\"map_data\": [";
    for (int i = 0; i < length; ++i) {
        files.row += (i ? "," : "") + std::to_string(1000 + i);
        files.maps += (i ? "," : "") + g5Map(1000 + i);
    }
    files.row += "]}";
    files.maps += "]}";
    return files;
}

// The map number in each slot, in slot order.
std::vector<int> g5Slots(const G5_Data& record) {
    // Gives -1 for an empty slot. Otherwise it drops the "n" from the first cell's code and reads
    // the rest as a number, so it only works on maps built by g5Map.
    std::vector<int> slots;
    for (const G5_Data::Map& map : record.maps) {
        slots.push_back(map.empty() ? -1 : std::stoi(map[0][0]->code.substr(1)));
    }
    return slots;
}

TEST(Game5Reader, FourEntriesFromTheWindowInMapFileOrder) {
    const struct {
        long long start;
        int level;
        int length;
        // Start 358 picks entries 358, 359, 0 and 1, but the slots fill in map-file order: 0, 1,
        // 358, 359. Start 0 at level 3 gives 12 to 15, as each level moves on by four entries.
        std::vector<int> slots;  // entries picked, as slots hold them (map-file order)
    } cases[] = {
        {358, 0, 360, {0, 1, 358, 359}},
        {0, 3, 360, {12, 13, 14, 15}},
        {7, 0, 10, {0, 7, 8, 9}},    // a short map_row restarts at entry 0
        {100, 0, 50, {0, 1, 2, 3}},  // the window starts past the end
        {-5, 0, 360, {355, 356, 357, 358}},
        {2147483000LL, 30, 360, {}},  // no overflow; checked against the index below
    };
    for (const auto& c : cases) {
        const G5Files files = g5Files(c.length);
        auto record =
            readers::parseG5_data(files.row.c_str(), files.maps.c_str(), files.times.c_str(), c.level, c.start);
        std::vector<int> expected = c.slots;
        // An empty list marks the case whose window start is taken from game5WindowIndex instead
        // of being written out.
        if (expected.empty()) {
            const int i = readers::game5WindowIndex(c.start, c.level);
            ASSERT_GE(i, 0);
            // Below 357, the fourth entry i + 3 is at most 359, so the window does not wrap in a
            // row of 360 and the simple list that follows holds.
            ASSERT_LT(i, 357);
            expected = {i, i + 1, i + 2, i + 3};
        }
        for (int& entry : expected) {
            // From here on expected holds map numbers, not entries of map_row.
            entry += 1000;
        }
        EXPECT_EQ(g5Slots(*record), expected) << c.start << " " << c.level;
        // mapnumber ends as the last match in the map file, not the last pick: for start 358 that
        // is 1359, although entry 1 is picked last.
        EXPECT_EQ(record->mapnumber, expected.back());
        EXPECT_EQ(record->timeLimit, c.level == 3 ? 240 : 99);
    }
}

// map_row asks for 9, 4, 7, 2 while the file holds 2, 3, 4, 7, 9. The reader goes through the
// file, passes over map 3, which was not asked for, and fills the slots with 2, 4, 7, 9.
TEST(Game5Reader, SlotsFollowTheMapFileNotThePicks) {
    const char* row = R"({"map_row": [9, 4, 7, 2]})";
    const std::string maps =
        "{\"map_data\": [" + g5Map(2) + "," + g5Map(3) + "," + g5Map(4) + "," + g5Map(7) + "," + g5Map(9) + "]}";
    auto record = readers::parseG5_data(row, maps.c_str(), R"({"map_data": {"stage1": "120"}})", 1, 356);
    EXPECT_EQ(g5Slots(*record), (std::vector<int>{2, 4, 7, 9}));
    EXPECT_EQ(record->timeLimit, 120);
    ASSERT_EQ(record->maps[0].size(), 4u);
    EXPECT_EQ(record->maps[0][1][1]->code, "null");
}

// Map 4 is in the file twice. There is no fifth slot, so its second set of four rows is added to
// the last one, which then has eight; the slots before it keep four.
TEST(Game5Reader, AFifthMatchGoesBelowTheFourthBoard) {
    const char* row = R"({"map_row": [1, 2, 3, 4]})";
    const std::string maps =
        "{\"map_data\": [" + g5Map(1) + "," + g5Map(2) + "," + g5Map(3) + "," + g5Map(4) + "," + g5Map(4) + "]}";
    auto record = readers::parseG5_data(row, maps.c_str(), "{\"map_data\": {}}", 0, 0);
    EXPECT_EQ(record->maps[3].size(), 8u);
    EXPECT_EQ(record->maps[2].size(), 4u);
}

// A level needs four boards of four full rows. When one is missing or short, the other three are
// thrown away too and the time of 120 is not taken, so the record never holds a level that is only
// partly there.
TEST(Game5Reader, LevelsWithoutFourWholeBoardsAreRefused) {
    const char* row = R"({"map_row": [1, 2, 3, 4]})";
    const struct {
        const char* what;
        std::string maps;
    } cases[] = {
        {"a picked map missing", "{\"map_data\": [" + g5Map(1) + "," + g5Map(2) + "," + g5Map(3) + "]}"},
        {"a row of three cells",
         "{\"map_data\": [" + g5Map(1) + "," + g5Map(2) + "," + g5Map(3) + "," + g5Map(4, "a1,l1,a4") + "]}"},
        {"a map without lines", "{\"map_data\": [" + g5Map(1) + "," + g5Map(2) + "," + g5Map(3) +
                                    ", {\"mapnumber\": 4, \"map_information\": {\"line1\": \"b,b,b,b\"}}]}"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto record = readers::parseG5_data(row, c.maps.c_str(), R"({"map_data": {"stage1": "120"}})", 1, 0);
        EXPECT_EQ(g5Slots(*record), (std::vector<int>{-1, -1, -1, -1})) << c.what;
        EXPECT_EQ(record->timeLimit, 0) << c.what;
        EXPECT_EQ(log.count("game 5 level 1 refused"), 1) << c.what;
    }
    // This capture is new, so the refusals logged in the loop are not in it. An empty map_row has
    // nothing to pick from and gets a message of its own.
    LogCapture log;
    auto record = readers::parseG5_data(R"({"map_row": []})", "{}", "{}", 1, 0);
    EXPECT_EQ(log.count("\"map_row\" is empty"), 1);
}

// An "a" code has one opening, with the same number as the code. A "c" code joins two neighbouring
// directions, and c4 wraps round from 4 to 1; an "l" code joins two opposite ones. Only "b" and
// the "a" codes cannot be moved. Codes must match exactly: "c", "l2 " with its trailing space and
// the empty code give a movable cell without openings.
TEST(Game5Cells, CodesGiveOpenings) {
    const struct {
        const char* code;
        bool movable;
        int dirA;
        int dirB;
    } cases[] = {
        {"b", false, 0, 0}, {"a1", false, 1, 0},  {"a2", false, 2, 0}, {"a3", false, 3, 0}, {"a4", false, 4, 0},
        {"c1", true, 1, 2}, {"c2", true, 2, 3},   {"c3", true, 3, 4},  {"c4", true, 4, 1},  {"l1", true, 1, 3},
        {"l2", true, 4, 2}, {"null", true, 0, 0}, {"c", true, 0, 0},   {"l2 ", true, 0, 0}, {"", true, 0, 0},
    };
    for (const auto& c : cases) {
        // The cell comes back as a raw pointer that the caller owns, so the unique_ptr frees it at
        // the end of each round.
        std::unique_ptr<G5_Data::_data> cell(DataParse::getGame5Direction(c.code));
        EXPECT_EQ(cell->code, c.code);
        EXPECT_EQ(cell->movable, c.movable) << c.code;
        EXPECT_EQ(cell->dirA, c.dirA) << c.code;
        EXPECT_EQ(cell->dirB, c.dirB) << c.code;
    }
}

}  // namespace
