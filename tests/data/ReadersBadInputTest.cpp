// Damaged level files: every reader, given text it cannot use, leaves the record empty or zero,
// logs what was wrong, and neither crashes nor reads out of bounds (the suite runs sanitised).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/LevelReaders.h"
#include "tests/kit/LogCapture.h"

namespace {

using mgtest::LogCapture;

// One row per game, so that the same tests can run over readers whose records have nothing in
// common. Both checks parse for themselves and reduce the record to a bool. A test swaps in a
// damaged text for one of the two files and passes the row's good text for the other.
struct Reader {
    const char* name;
    const char* goodMain;    // a usable level file for level 1
    const char* goodSecond;  // its usable second file ("" for games with one file)
    // Reads level 1; true when nothing of the level's own entry made it into the record.
    std::function<bool(const char* main, const char* second)> levelEmpty;
    // Reads level 1; true when nothing of the second file made it into the record.
    std::function<bool(const char* main, const char* second)> secondEmpty;
};

// Game 5 needs four whole boards, so the fixture has four maps of four rows with four cells. Their
// numbers 1 to 4 are the ones that the game 5 row lists in map_row.
const char* kG5Maps = R"({"map_data": [
    {"mapnumber": 1, "map_information": {"line1": "a1,b,b,b", "line2": "b,b,b,b", "line3": "b,b,b,b", "line4": "a2,b,b,b"}},
    {"mapnumber": 2, "map_information": {"line1": "a1,b,b,b", "line2": "b,b,b,b", "line3": "b,b,b,b", "line4": "a2,b,b,b"}},
    {"mapnumber": 3, "map_information": {"line1": "a1,b,b,b", "line2": "b,b,b,b", "line3": "b,b,b,b", "line4": "a2,b,b,b"}},
    {"mapnumber": 4, "map_information": {"line1": "a1,b,b,b", "line2": "b,b,b,b", "line3": "b,b,b,b", "line4": "a2,b,b,b"}}]})";
// The key carries the level number: the checks read level 1, hence "stage1".
const char* kG5Times = R"({"map_data": {"stage1": "100"}})";

// Games 1, 7 and 10 read a single file. Their goodSecond is empty and their secondEmpty returns
// true without parsing, and the second-file tests skip them.
std::vector<Reader> readers() {
    return {
        {"game 1",
         R"({"map_data": [{"map_name": "map_1", "goat": 1,
             "map_1_1": {"size": "3,3", "units": "1,1,0,0", "mission": {}}, "map_1_2": {"size": "3,3", "units": "1,1,0,0", "mission": {}},
             "map_1_3": {"size": "3,3", "units": "1,1,0,0", "mission": {}}, "map_1_4": {"size": "3,3", "units": "1,1,0,0", "mission": {}},
             "map_1_5": {"size": "3,3", "units": "1,1,0,0", "mission": {}}, "map_1_6": {"size": "3,3", "units": "1,1,0,0", "mission": {}},
             "map_1_7": {"size": "3,3", "units": "1,1,0,0", "mission": {}}}]})",
         "",
         [](const char* m, const char*) {
             auto r = readers::parseG1_data(m, 1);
             // The conditions are joined with &&, so one field that was filled from a damaged file
             // is enough to fail the check. The good fixture must in turn give at least one value
             // that is neither zero nor empty.
             return r->listStep.empty() && r->goat == 0 && r->map_name.empty();
         },
         [](const char*, const char*) { return true; }},
        {"game 2", R"({"map_data": [{"stage": 1, "stage_information": "1"}]})",
         R"({"map_data": [{"mapnumber": 1, "map_information": {"speed": "1", "spin": "1",
             "first_units": 1, "first_describe": 1, "second_units": 1, "second_describe": 1}}]})",
         [](const char* m, const char* s) { return readers::parseG2_data(m, s, 1)->listStep.empty(); },
         [](const char* m, const char* s) { return readers::parseG2_data(m, s, 1)->listStep.empty(); }},
        {"game 3",
         R"({"map_data": [{"mapnumber": 1, "maptype": 1, "time": 9, "task": 9, "target": 1, "colorkind": 2}]})",
         R"({"unit": {"color_black": "1,2,3,黑,b.png", "color_red": "1,2,3,红,r.png", "color_yellow": "1,2,3,黄,y.png",
             "color_green": "1,2,3,绿,g.png", "color_blue": "1,2,3,蓝,b.png", "color_purple": "1,2,3,紫,p.png",
             "color_brown": "1,2,3,棕,b.png"}})",
         [](const char* m, const char* s) {
             auto r = readers::parseG3_data(m, s, 1);
             // units is left out on purpose: the colours come from the second file, which is good
             // while the main file is damaged, so they may be filled.
             return r->mapnumber == 0 && r->maptype == 0 && r->time == 0 && r->task == 0 && r->target == 0 &&
                    r->colorkind == 0;
         },
         [](const char* m, const char* s) { return readers::parseG3_data(m, s, 1)->units.empty(); }},
        {"game 4",
         R"({"stage_data": [{"stage_id": 1, "stage_class": 1, "questions_index": "1", "stage_time": 9,
             "question_number": 1, "stage_aim": 1, "stage_color": 2}]})",
         R"({"question_data_class1": [{"question_id": 1, "question_information": {"units": 2, "options": 2}}]})",
         [](const char* m, const char* s) {
             auto r = readers::parseG4_data(m, s, 1);
             // questions belongs here although it comes from the second file, because a refused
             // stage takes no questions from its catalogue.
             return r->stage_id == 0 && r->question_number == 0 && r->questions_index.empty() && r->questions.empty();
         },
         [](const char* m, const char* s) { return readers::parseG4_data(m, s, 1)->questions.empty(); }},
        {"game 5", R"({"map_row": [1, 2, 3, 4]})", kG5Maps,
         [](const char* m, const char* s) {
             // Four maps are picked and map_row has exactly four entries, so the pick covers maps
             // 1 to 4 wherever the window starts. kG5Times stays good in both checks, so a
             // timeLimit of 0 shows that an unusable level does not take its time either.
             auto r = readers::parseG5_data(m, s, kG5Times, 1, 356);
             return r->maps[0].empty() && r->maps[3].empty() && r->timeLimit == 0;
         },
         [](const char* m, const char* s) { return readers::parseG5_data(m, s, kG5Times, 1, 356)->maps[0].empty(); }},
        {"game 6", R"({"map_data": [{"stage": 1, "target": 1, "task": 1, "stage_information": "1"}]})",
         R"({"map_data": {"gate_1": {"bomb": 1, "size": 4, "d_max": 3}}})",
         [](const char* m, const char* s) {
             // stage and task come from the main file. The second-file check therefore looks at
             // listStep alone, which needs a "gate_1" to go with stage_information "1".
             auto r = readers::parseG6_data(m, s, 1);
             return r->listStep.empty() && r->stage == 0 && r->task == 0;
         },
         [](const char* m, const char* s) { return readers::parseG6_data(m, s, 1)->listStep.empty(); }},
        {"game 7", R"({"map_data": [{"mapnumber": 1, "map_information": {"time": 1, "task": 1, "aim": 1,
             "units_kind": 1, "units_number": 1, "map_type": 1}}]})",
         "",
         [](const char* m, const char*) {
             auto r = readers::parseG7_data(m, 1);
             return r->mapnumber == 0 && r->time == 0 && r->task == 0 && r->map_type == 0;
         },
         [](const char*, const char*) { return true; }},
        {"game 8", R"({"map_data": [{"mapnumber": 1, "maptype": 1, "time": 9, "task": 9, "target": 1}]})",
         R"({"odd": "1", "double": "2", "vowel": "A", "consonant": "B"})",
         [](const char* m, const char* s) {
             // The four character lists are filled from the second file and would not be empty
             // here. They have their own check below, which wants them empty together.
             auto r = readers::parseG8_data(m, s, 1);
             return r->mapnumber == 0 && r->time == 0 && r->task == 0;
         },
         [](const char* m, const char* s) {
             auto r = readers::parseG8_data(m, s, 1);
             return r->odds.empty() && r->evens.empty() && r->vowels.empty() && r->consonants.empty();
         }},
        {"game 9",
         R"({"stage_data": [{"stage_id": 1, "stage_time": 9, "stage_taget": 1, "stage_task": 1, "stage_information": "1"}]})",
         R"({"map_data": [{"mapnumber": 1, "map_information": {"size": "3,3", "units_size": "1,2",
             "bace_map": 1, "target_map": 2, "units_number": 3}}]})",
         [](const char* m, const char* s) {
             // maps needs both files: stage_information "1" in the first names mapnumber 1 in the
             // second. It is therefore empty whichever of the two is damaged, while time and task
             // depend on the first file only.
             auto r = readers::parseG9_data(m, s, 1);
             return r->maps.empty() && r->time == 0 && r->task == 0;
         },
         [](const char* m, const char* s) { return readers::parseG9_data(m, s, 1)->maps.empty(); }},
        {"game 10", R"({"map_data": [{"mapnumber": 1, "task": 1, "target": 1, "speed": "0.5,0.2", "maptype": 1}]})", "",
         [](const char* m, const char*) {
             auto r = readers::parseG10_data(m, 1);
             // The one string "0.5,0.2" supplies both speeds. Comparing floats exactly is fine
             // here, since the expected value is an untouched zero.
             return r->mapnumber == 0 && r->task == 0 && r->speedStart == 0.f && r->speedEnd == 0.f;
         },
         [](const char*, const char*) { return true; }},
    };
}

// Texts no reader can take a level from.
std::vector<std::string> damagedTexts() {
    // The texts go from no JSON at all, through valid JSON with the wrong root, to the right keys
    // holding the wrong types. Each text is given to every reader, as main file and as second
    // file, so one text mixes the top-level keys of several games. The one that is cut short
    // already holds a matching number for level 1, which catches a reader that keeps what it read
    // before the error. The 100,000 nested brackets can exhaust the stack of a parser that
    // recurses without a limit.
    return {
        "",
        "{",
        "not json at all",
        "[]",
        "null",
        "42",
        R"({"map_data": 5, "stage_data": "x", "map_row": {}, "unit": [], "odd": 1})",
        R"({"map_data": [1, "x", null, [], {}], "stage_data": [1, {}, []], "map_row": ["a", null, 1.5, {}]})",
        R"({"map_data": [{"mapnumber": "1", "stage": 1.0, "map_name": 1, "stage_id": true}],
            "stage_data": [{"stage_id": "1"}]})",
        R"({"map_data": [{"mapnumber": 1, "stage": 1, "map_name": "map_1")",  // cut short
        std::string(100000, '[') + std::string(100000, ']'),
        "{\"map_data\": [{\"mapnumber\": 1" + std::string(50000, ' ') + ", \"x\": [[[[[[[[[[[[[",
    };
}

TEST(DamagedLevelFiles, MainFileGivesAnEmptyLevelAndALogLine) {
    const std::vector<Reader> all = readers();
    for (const std::string& text : damagedTexts()) {
        for (const Reader& reader : all) {
            // A new capture for each read ties the error count below to this one reader and text.
            LogCapture log;
            // The second file stays good, so anything missing from the record is due to the main
            // file. The message shows only the first 60 characters because some of the texts are
            // very long.
            EXPECT_TRUE(reader.levelEmpty(text.c_str(), reader.goodSecond))
                << reader.name << " on \"" << text.substr(0, 60) << '"';
            EXPECT_GE(log.errors(), 1) << reader.name << " on \"" << text.substr(0, 60) << '"';
        }
    }
}

TEST(DamagedLevelFiles, SecondFileGivesNothingFromItAndALogLine) {
    const std::vector<Reader> all = readers();
    for (const std::string& text : damagedTexts()) {
        for (const Reader& reader : all) {
            // A game with one file would read its good main file here and log no error, so the
            // error check below would fail for it.
            if (!*reader.goodSecond) {
                continue;
            }
            LogCapture log;
            // Only what the second file supplies is checked; fields that the good main file fills
            // may well be set.
            EXPECT_TRUE(reader.secondEmpty(reader.goodMain, text.c_str()))
                << reader.name << " on \"" << text.substr(0, 60) << '"';
            EXPECT_GE(log.errors(), 1) << reader.name << " on \"" << text.substr(0, 60) << '"';
        }
    }
}

TEST(DamagedLevelFiles, GoodFilesReadCleanly) {
    // The fixtures above are usable, so the damaged cases test the damage and not the fixture.
    for (const Reader& reader : readers()) {
        LogCapture log;
        EXPECT_FALSE(reader.levelEmpty(reader.goodMain, reader.goodSecond)) << reader.name;
        if (*reader.goodSecond) {
            EXPECT_FALSE(reader.secondEmpty(reader.goodMain, reader.goodSecond)) << reader.name;
        }
        // The capture spans both reads, so a good pair must log no error in either. Without this,
        // an error caused by the fixture itself could pass for the one that the damaged texts are
        // meant to cause.
        EXPECT_EQ(log.errors(), 0) << reader.name;
    }
}

TEST(DamagedLevelFiles, NullTextsAreEmptyFiles) {
    LogCapture log;
    EXPECT_TRUE(readers::parseG2_data(nullptr, nullptr, 1)->listStep.empty());
    EXPECT_TRUE(readers::parseG5_data(nullptr, nullptr, nullptr, 1, 0)->maps[0].empty());
    EXPECT_EQ(readers::parseG10_data(nullptr, 1)->task, 0);
    // Three reads were made, and each is expected to report at least one error.
    EXPECT_GE(log.errors(), 3);
}

// The entry itself is valid, so it is chosen and only its bad values fall back to zero: a string,
// a number too large for a 32-bit int, a fraction and a null. colorkind comes last and is good,
// which shows that reading goes on after the bad ones.
TEST(DamagedLevelFiles, ValuesOfTheWrongTypeReadAsZero) {
    LogCapture log;
    auto record = readers::parseG3_data(
        R"({"map_data": [{"mapnumber": 1, "maptype": "2", "time": 99999999999, "task": 1.5, "target": null, "colorkind": 3}]})",
        R"({"unit": {}})", 1);
    EXPECT_EQ(record->mapnumber, 1);
    EXPECT_EQ(record->maptype, 0);
    EXPECT_EQ(record->time, 0);
    EXPECT_EQ(record->task, 0);
    EXPECT_EQ(record->target, 0);
    EXPECT_EQ(record->colorkind, 3);
    // The problems of one read are gathered into a single error line, so the texts below are
    // looked for in that one line.
    ASSERT_EQ(log.errors(), 1);
    EXPECT_EQ(log.count("\"maptype\" is not an integer"), 1);
    EXPECT_EQ(log.count("\"time\" is not an integer"), 1);
    // A null counts as a missing key, not as a value of the wrong type.
    EXPECT_EQ(log.count("\"target\" missing"), 1);
}

TEST(DamagedLevelFiles, ManyProblemsMakeOneShortLine) {
    std::string entries;
    // All 200 entries match level 1 and hold nothing but their number, so the same keys are
    // missing again and again.
    for (int i = 0; i < 200; ++i) {
        entries += std::string(i ? "," : "") + R"({"mapnumber": 1})";
    }
    LogCapture log;
    readers::parseG8_data(("{\"map_data\": [" + entries + "]}").c_str(), "{}", 1);
    ASSERT_EQ(log.errors(), 1);
    // The line names some of the problems and ends the list with a "more)" note. That keeps it
    // under 1000 characters however many entries are damaged.
    EXPECT_NE(log.lines().back().find("more)"), std::string::npos);
    EXPECT_LT(log.lines().back().size(), 1000u);
}

}  // namespace
