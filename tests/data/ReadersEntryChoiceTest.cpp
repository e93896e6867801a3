// How every reader picks its level's entry: the last entry for the level wins whole (a key it
// lacks reads as zero, even when an earlier entry had it), and a level without an entry reads as
// an empty record with a log line naming the level. One row per reader, on small fixtures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LevelReaders.h"
#include "tests/kit/LogCapture.h"

namespace {

using mgtest::LogCapture;

std::string g2Map(int number) {
    // first_units carries the map number so the row can tell the tasks apart.
    return "{\"mapnumber\": " + std::to_string(number) +
           ", \"map_information\": {\"speed\": \"20,30\", \"spin\": \"90,120\", \"first_units\": " +
           std::to_string(number) + ", \"first_describe\": 1, \"second_units\": 2, \"second_describe\": 1}}";
}

std::string readG2(int level) {
    const char* stages = R"({"map_data": [{"stage": 2, "stage_information": "1,1"},
                                          {"stage": 5, "stage_information": "3"},
                                          {"stage": 2, "stage_information": "2"}]})";
    const std::string maps = "{\"map_data\": [" + g2Map(1) + ", " + g2Map(2) + ", " + g2Map(3) + "]}";
    auto r = readers::parseG2_data(stages, maps.c_str(), level);
    std::string tasks;
    for (const G2_Data::_data* task : r->listStep) tasks += " " + std::to_string(task->first_units);
    return "tasks" + tasks;
}

std::string readG3(int level) {
    const char* levels = R"({"map_data": [
        {"mapnumber": 4, "maptype": 1, "time": 60, "task": 10, "target": 6, "colorkind": 7},
        {"mapnumber": 5, "maptype": 3, "time": 10, "task": 5, "target": 5, "colorkind": 7},
        {"mapnumber": 4, "maptype": 2, "time": 50, "task": 12, "target": 8},
        {"mapnumber": 1, "time": 3}]})";
    const char* colours = R"({"unit": {"color_black": "0,0,0,黑色,black.png", "color_red": "255,0,0,红色,red.png"}})";
    auto r = readers::parseG3_data(levels, colours, level);
    return "mapnumber " + std::to_string(r->mapnumber) + " maptype " + std::to_string(r->maptype) + " time " +
           std::to_string(r->time) + " task " + std::to_string(r->task) + " target " + std::to_string(r->target) +
           " colorkind " + std::to_string(r->colorkind) + " colours " + std::to_string(r->units.size());
}

std::string readG6(int level) {
    const char* maps = R"({"map_data": {"gate_2": {"bomb": 3, "size": 2, "d_max": 4},
                                        "gate_4": {"bomb": 5, "size": 4, "d_max": 6}}})";
    auto r = readers::parseG6_data(R"({"map_data": [
        {"stage": 3, "target": 7, "task": 5, "stage_information": "4,4"},
        {"stage": 3, "target": 6, "task": 4, "stage_information": "2"}]})",
                                   maps, level);
    std::string sizes;
    for (const G6_Data::_data* task : r->listStep) sizes += " " + std::to_string(task->size);
    return "stage " + std::to_string(r->stage) + " task " + std::to_string(r->task) + " target " +
           std::to_string(r->target) + " sizes" + sizes;
}

const char* const kG7Levels = R"({"map_data": [
    {"mapnumber": 2, "map_information": {"time": 60, "task": 8, "aim": 5, "units_kind": 1, "units_number": 5, "map_type": 1}},
    {"mapnumber": 2, "map_information": {"time": 50, "task": 9, "aim": 6, "units_kind": 2, "units_number": 7, "map_type": 3}},
    {"mapnumber": 3}]})";

std::string readG7(int level) {
    auto r = readers::parseG7_data(kG7Levels, level);
    return "mapnumber " + std::to_string(r->mapnumber) + " time " + std::to_string(r->time) + " task " +
           std::to_string(r->task) + " aim " + std::to_string(r->aim) + " kind " + std::to_string(r->units_kind) +
           " number " + std::to_string(r->units_number) + " type " + std::to_string(r->map_type);
}

std::string readG10(int level) {
    auto r = readers::parseG10_data(R"({"map_data": [
        {"mapnumber": 3, "task": 8, "target": 4, "speed": "0.6,0.4", "maptype": 1},
        {"mapnumber": 3, "task": 20, "target": 12, "speed": "0.3,0.2", "maptype": 3}]})",
                                    level);
    char speed[16];
    std::snprintf(speed, sizeof speed, "%.2f", r->speedStart);
    return "mapnumber " + std::to_string(r->mapnumber) + " task " + std::to_string(r->task) + " target " +
           std::to_string(r->target) + " speed " + speed + " maptype " + std::to_string(r->maptype);
}

struct EntryCase {
    const char* game;
    std::string (*read)(int level);  // the record of `level` from the row's fixture, as text
    int level;
    const char* winner;  // what the last entry of `level` gives
    int missing;         // a level without an entry (0: the row checks none)
    const char* empty;
    const char* missingLog;  // the line the reader writes for it
};

const EntryCase kCases[] = {
    {"game 2", readG2, 2, "tasks 2", 7, "tasks", "parseG2_data vecInfo size == 0"},
    {"game 3", readG3, 4, "mapnumber 4 maptype 2 time 50 task 12 target 8 colorkind 0 colours 2", 2,
     "mapnumber 0 maptype 0 time 0 task 0 target 0 colorkind 0 colours 2", "no entry mapnumber 2"},
    {"game 6", readG6, 3, "stage 3 task 4 target 6 sizes 2", 0, "", ""},
    {"game 7", readG7, 2, "mapnumber 2 time 50 task 9 aim 6 kind 2 number 7 type 3", 4,
     "mapnumber 0 time 0 task 0 aim 0 kind 0 number 0 type 0", "no entry mapnumber 4"},
    {"game 10", readG10, 3, "mapnumber 3 task 20 target 12 speed 0.30 maptype 3", 4,
     "mapnumber 0 task 0 target 0 speed 0.00 maptype 0", ""},
};

}  // namespace

TEST(LevelReaders, LastEntryWinsAndAMissingLevelReadsEmpty) {
    for (const EntryCase& c : kCases) {
        SCOPED_TRACE(c.game);
        EXPECT_EQ(c.read(c.level), c.winner);
        if (c.missing == 0) continue;
        LogCapture log;
        EXPECT_EQ(c.read(c.missing), c.empty);
        if (*c.missingLog) {
            EXPECT_EQ(log.count(c.missingLog), 1) << c.missingLog;
        }
    }
}

// An entry without its information object still wins, with zeros, and says what it lacks.
TEST(LevelReaders, GameSevenEntryWithoutItsInformationWinsWithZeros) {
    LogCapture log;
    EXPECT_EQ(readG7(3), "mapnumber 3 time 0 task 0 aim 0 kind 0 number 0 type 0");
    EXPECT_EQ(log.count("\"map_information\" missing"), 1);
}
