// Level readers of games 6 to 10, on small fixtures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LevelReaders.h"
#include "tests/kit/LogCapture.h"

namespace {

using mgtest::LogCapture;

// ---- Game 6

// "gate_<n>" with size n, so a test can tell the tasks apart.
const char* kG6Maps = R"({"map_data": {
    "gate_2": {"bomb": 3, "size": 2, "d_max": 4},
    "gate_4": {"bomb": 5, "size": 4, "d_max": 6},
    "gate_5": {"bomb": 6, "size": 5}}})";

// Reduces the task list to its sizes, so one comparison covers order, repeats and omissions. With
// the fixture above, {4, 2, 4} means gate_4, gate_2, gate_4.
std::vector<int> g6Sizes(const G6_Data& record) {
    std::vector<int> sizes;
    for (const G6_Data::_data* task : record.listStep) {
        sizes.push_back(task->size);
    }
    return sizes;
}

// Each number in stage_information is looked up as "gate_<number>". The repeated 4 gives a second
// list entry rather than being merged with the first.
TEST(Game6Reader, TasksFollowTheStageList) {
    LogCapture log;
    auto record = readers::parseG6_data(
        R"({"map_data": [{"stage": 3, "target": 7, "task": 5, "stage_information": "4,2,4"}]})", kG6Maps, 3);
    EXPECT_EQ(g6Sizes(*record), (std::vector<int>{4, 2, 4}));
    // Bomb 5 belongs to gate_4 and d_max 4 to gate_2, so values stay with their own map. The
    // stage, task and target checked next come from the stage entry instead.
    EXPECT_EQ(record->listStep[0]->bomb, 5);
    EXPECT_EQ(record->listStep[1]->d_max, 4);
    EXPECT_EQ(record->stage, 3);
    EXPECT_EQ(record->task, 5);
    EXPECT_EQ(record->target, 7);
    EXPECT_EQ(log.errors(), 0);
    EXPECT_EQ(log.count("::parseG6_data::"), 1);  // the task count
}

TEST(Game6Reader, UnknownMapsAreLeftOutAndMissingValuesAreZero) {
    LogCapture log;
    auto record = readers::parseG6_data(
        R"({"map_data": [{"stage": 1, "target": 7, "task": 5, "stage_information": "2,9,5"}]})", kG6Maps, 1);
    // Number 9 has no "gate_9" object. It leaves no gap in the list, so gate_5 moves up to index 1
    // and positions no longer match those in stage_information.
    EXPECT_EQ(g6Sizes(*record), (std::vector<int>{2, 5}));
    EXPECT_EQ(record->listStep[1]->d_max, 0);
    // Two messages are expected below but just one error, so a change in the level of either
    // message shows up here.
    EXPECT_EQ(log.errors(), 1);
    EXPECT_EQ(log.count("no map object \"gate_9\""), 1);
    EXPECT_EQ(log.count("gate_5: \"d_max\" missing"), 1);
}

// ---- Game 8

TEST(Game8Reader, SymbolListsAndLastEntry) {
    // Both entries have mapnumber 1 and differ in the other fields, which shows that the later
    // entry wins: time must be 40, not 60.
    const char* levels = R"({"map_data": [
        {"mapnumber": 1, "maptype": 1, "time": 60, "task": 10, "target": 6},
        {"mapnumber": 1, "maptype": 2, "time": 40, "task": 12, "target": 9}]})";
    const char* symbols = R"({"odd": "1,3,5,7,9", "double": "2,,8", "vowel": "A", "consonant": "B, C"})";
    auto record = readers::parseG8_data(levels, symbols, 1);
    EXPECT_EQ(record->odds, (std::vector<std::string>{"1", "3", "5", "7", "9"}));
    // The lists are split at commas and nothing else. The empty piece in "2,,8" stays as a symbol,
    // and " C" below keeps its leading space.
    EXPECT_EQ(record->evens, (std::vector<std::string>{"2", "", "8"}));
    EXPECT_EQ(record->vowels, (std::vector<std::string>{"A"}));
    EXPECT_EQ(record->consonants, (std::vector<std::string>{"B", " C"}));
    EXPECT_EQ(record->maptype, 2);
    EXPECT_EQ(record->time, 40);
    EXPECT_EQ(record->task, 12);
    EXPECT_EQ(record->target, 9);
}

TEST(Game8Reader, MissingListIsEmptyAndLogged) {
    LogCapture log;
    // "double" is a number here, while "vowel" and "consonant" are absent. All the same the record
    // is returned, with the readable "odd" list filled.
    auto record = readers::parseG8_data(R"({"map_data": []})", R"({"odd": "1", "double": 2})", 1);
    EXPECT_EQ(record->odds.size(), 1u);
    EXPECT_TRUE(record->evens.empty());
    EXPECT_TRUE(record->vowels.empty());
    // The wrong type accounts for the single error. The absent lists and the empty map_data add
    // none.
    EXPECT_EQ(log.errors(), 1);
    EXPECT_EQ(log.count("\"double\" is not a string"), 1);
}

// ---- Game 9

// Map n is n x (n + 1).
std::string g9Map(int n, const char* unitsSize = "1,2,3,4") {
    // For n = 3 this gives size "3,4" and units_number 6. The text of unitsSize is pasted in
    // without escaping, so it must not contain quotes or backslashes.
    return "{\"mapnumber\": " + std::to_string(n) + ", \"map_information\": {\"size\": \"" + std::to_string(n) + "," +
           std::to_string(n + 1) + "\", \"units_size\": \"" + unitsSize +
           "\", \"bace_map\": 1, \"target_map\": 3, \"units_number\": " + std::to_string(2 * n) + "}}";
}

// Since g9Map writes n as the first number of the size, the column counts double as map numbers
// and show which maps were taken, in order.
std::vector<int> g9Cols(const G9_Data& record) {
    std::vector<int> cols;
    for (const G9_Data::_data* map : record.maps) {
        cols.push_back(map->cols);
    }
    return cols;
}

TEST(Game9Reader, MapsInStageOrderFromTheFirstStageEntry) {
    // Two entries share stage_id 2 with different values. The first one must win, the reverse of
    // the rule checked for Game 8.
    const char* stages = R"({"stage_data": [
        {"stage_id": 2, "stage_time": 120, "stage_taget": 5, "stage_task": 3, "stage_information": "3,1,3"},
        {"stage_id": 2, "stage_time": 10, "stage_taget": 1, "stage_task": 1, "stage_information": "1"}]})";
    const std::string maps = "{\"map_data\": [" + g9Map(1) + "," + g9Map(3) + "," + g9Map(3, "9") + "]}";
    auto record = readers::parseG9_data(stages, maps.c_str(), 2);
    EXPECT_EQ(record->time, 120);
    EXPECT_EQ(record->target, 5);
    EXPECT_EQ(record->task, 3);
    EXPECT_EQ(g9Cols(*record), (std::vector<int>{3, 1, 3}));
    // Size "3,4" is read as columns, then rows. Swapping the two would make this 3.
    EXPECT_EQ(record->maps[0]->rows, 4);
    EXPECT_EQ(record->maps[0]->units_number, 6);
    EXPECT_EQ(record->maps[0]->target_map, 3);
    // The first map-file entry of a number is used.
    EXPECT_EQ(record->maps[2]->units_size.size(), 4u);
}

TEST(Game9Reader, UnknownOrDamagedMapsAreSkipped) {
    LogCapture log;
    // Only map 1 is usable: 8 is not in the map file, 2 has a size with one number, and 5 lacks
    // units_size. Map 6 is complete but not listed, so it must not appear either.
    const char* stages = R"({"stage_data": [{"stage_id": 1, "stage_time": 60, "stage_taget": 2, "stage_task": 4,
                                              "stage_information": "1,8,2,5"}]})";
    const std::string maps = "{\"map_data\": [" + g9Map(1) + "," +
                             R"({"mapnumber": 2, "map_information": {"size": "3", "units_size": "1"}},)" +
                             R"({"mapnumber": 5, "map_information": {"size": "5,5"}}, )" + g9Map(6) + "]}";
    auto record = readers::parseG9_data(stages, maps.c_str(), 1);
    EXPECT_EQ(g9Cols(*record), (std::vector<int>{1}));
    // Skipped maps don't discard the record; the stage values are still filled in.
    EXPECT_EQ(record->task, 4);
    EXPECT_EQ(log.errors(), 1);
    EXPECT_EQ(log.count("no map 8"), 1);
}

// ---- Game 10

TEST(Game10Reader, SpeedListFirstAndLast) {
    // The speed member is raw JSON, including its own quotes, so one case can pass a bare number.
    // Two pieces are expected: "0.4" serves as both start and end with one error, and three pieces
    // keep the outer two, also with one error. An infinite piece becomes 0 without an error,
    // because the count is right.
    const struct {
        const char* speed;
        float start;
        float end;
        int speedErrors;
    } cases[] = {
        {"\"0.5,0.1\"", 0.5f, 0.1f, 0}, {"\"0.4\"", 0.4f, 0.4f, 1}, {"\"0.5,0.3,0.1\"", 0.5f, 0.1f, 1},
        {"\"\"", 0.f, 0.f, 1},          {"0.5", 0.f, 0.f, 1},  // not a string
        {"\"inf,0.2\"", 0.f, 0.2f, 0},
    };
    for (const auto& c : cases) {
        // Created inside the loop so that each case counts just its own lines.
        LogCapture log;
        const std::string json = std::string(R"({"map_data": [{"mapnumber": 6, "task": 8, "target": 4, "speed": )") +
                                 c.speed + ", \"maptype\": 2}]}";
        auto record = readers::parseG10_data(json.c_str(), 6);
        EXPECT_FLOAT_EQ(record->speedStart, c.start) << c.speed;
        EXPECT_FLOAT_EQ(record->speedEnd, c.end) << c.speed;
        // A bad speed must not stop the other fields from being read, including maptype, which
        // follows it in the object.
        EXPECT_EQ(record->task, 8);
        EXPECT_EQ(record->maptype, 2);
        EXPECT_EQ(log.count("] G10 Parse speed error...  grade is : 6"), c.speedErrors) << c.speed;
    }
}

TEST(Game10Reader, SpeedErrorIsAnErrorLine) {
    LogCapture log;
    readers::parseG10_data(R"({"map_data": [{"mapnumber": 1, "task": 1, "target": 1, "speed": "1", "maptype": 1}]})",
                           1);
    // Asserted first, because the level check below means nothing if the message was not logged at
    // all.
    ASSERT_EQ(log.count("G10 Parse speed error"), 1);
    EXPECT_EQ(log.count("[error] ["), 1);
}

}  // namespace
