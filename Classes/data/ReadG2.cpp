// Game 2 reader: the stage's map list from the level file, the tasks from the map file.

#include <memory>
#include <unordered_map>

#include "data/LevelReaders.h"
#include "data/ReaderCommon.h"
#include "util/Function.h"
#include "util/GameLog.h"

namespace readers {

namespace {

// The task a map describes, or null (and an issue) when play could not use it.
std::unique_ptr<G2_Data::_data> readMap(const json::Value& map, int number, json::ReadIssues& issues) {
    const std::string where = "map " + std::to_string(number);
    const json::Value* info = json::requireObject(map, "map_information", where, issues);
    if (!info) {
        return nullptr;
    }
    std::string speed;
    std::string spin;
    // The test stops at the first failure, so when "speed" is unusable "spin" is not looked at and
    // only one issue is noted.
    if (!json::readString(*info, "speed", speed, where, issues) ||
        !json::readString(*info, "spin", spin, where, issues)) {
        return nullptr;
    }
    auto task = std::make_unique<G2_Data::_data>();
    task->speed = parseToFloat(speed, ",");
    task->spin = parseToFloat(spin, ",");
    // Play looks up a ball's spin by its speed index.
    if (task->spin.size() < task->speed.size()) {
        issues.add(where + ": \"spin\" is shorter than \"speed\"");
        return nullptr;
    }
    zeroNonFinite(task->speed, where + " \"speed\"", issues);
    zeroNonFinite(task->spin, where + " \"spin\"", issues);
    // A missing or mistyped number here becomes 0 with an issue, but the task is kept; only the
    // checks above reject a map.
    task->first_units = json::readInt(*info, "first_units", where, issues);
    task->first_describe = json::readInt(*info, "first_describe", where, issues);
    task->second_units = json::readInt(*info, "second_units", where, issues);
    task->second_describe = json::readInt(*info, "second_describe", where, issues);
    return task;
}

}  // namespace

// Works in two steps: the level file gives the map numbers of the stage, then one pass over the
// map file builds a task for each listed map. Listed numbers that the map file lacks add no task
// and no issue here.
std::unique_ptr<G2_Data> parseG2_data(const char* json, const char* maps, int level) {
    auto record = std::make_unique<G2_Data>();
    json::ReadIssues issues;
    std::vector<int> vecInfo;
    // The last matching entry wins.
    readLevelEntries(json, {"game2.json", "map_data", "stage"}, level, issues,
                     [&](const json::Value& entry, const std::string& where) {
                         // Assigned, not appended, so a later matching entry replaces the whole
                         // list, even with an empty one.
                         vecInfo = readIntList(entry, "stage_information", where, issues);
                     });
    if (vecInfo.empty()) {
        GAME_LOG(" parseG2_data vecInfo size == 0");
    }

    if (!vecInfo.empty()) {
        std::unordered_map<int, int> timesListed;
        // Counts repeats: a stage listing 4, 7, 4 gives 4 -> 2 and 7 -> 1.
        for (int number : vecInfo) {
            ++timesListed[number];
        }
        // Owns the values that `mapList` and `map` refer to, so it has to live through the loop.
        rapidjson::Document mapDoc;
        if (const json::Value* mapList = json::parseArrayMember(mapDoc, maps, "game2_1.json", "map_data", issues)) {
            // Tasks come in map-file order, each map as often as the stage lists it.
            for (const json::Value& map : mapList->GetArray()) {
                const json::Value* number = json::find(map, "mapnumber");
                // Tested before GetInt, which needs an int value; a damaged map is skipped and the
                // rest are still read.
                if (!number || !number->IsInt()) {
                    issues.add("game2_1.json: a map without an integer \"mapnumber\"");
                    continue;
                }
                auto listed = timesListed.find(number->GetInt());
                if (listed == timesListed.end()) {
                    continue;
                }
                std::unique_ptr<G2_Data::_data> task = readMap(map, number->GetInt(), issues);
                if (!task) {
                    continue;
                }
                // Starts at 1 because the task itself is pushed after the loop: a map listed three
                // times gets two copies here plus the original. The copies must come first, as
                // release() leaves `task` null.
                for (int copy = 1; copy < listed->second; ++copy) {
                    record->listStep.push_back(new G2_Data::_data(*task));
                }
                record->listStep.push_back(task.release());
            }
        }
    }
    GAME_LOG("gateData2->listStep : " + std::to_string(static_cast<long>(record->listStep.size())));
    if (!issues.empty()) {
        GAME_LOG_ERROR(issueLine(2, level, issues));
    }
    return record;
}

}  // namespace readers
