// Game 1 reader: the level's tasks from "map_data" entries named "map_<level>".

#include <memory>

#include "data/LevelReaders.h"
#include "data/ReaderCommon.h"
#include "util/Function.h"
#include "util/GameLog.h"

namespace readers {

namespace {

const char* const kMissionKeys[6] = {"blank_green",   "blank_blue",       "unit_round",
                                     "unit_triangle", "unit_green_round", "unit_green_triangle"};

// One task object, or null (and an issue) when play could not use it.
std::unique_ptr<G1_Data::_data> readTask(const json::Value& entry, const std::string& key, json::ReadIssues& issues) {
    const json::Value* object = json::requireObject(entry, key.c_str(), "", issues);
    if (!object) {
        return nullptr;
    }
    std::string size;
    std::string units;
    if (!json::readString(*object, "size", size, key, issues) ||
        !json::readString(*object, "units", units, key, issues)) {
        return nullptr;
    }
    const json::Value* mission = json::requireObject(*object, "mission", key, issues);
    if (!mission) {
        return nullptr;
    }
    auto task = std::make_unique<G1_Data::_data>();
    const std::vector<int> sizes = parseToInt(size, ",");
    if (sizes.size() < 2) {
        issues.add(key + ": \"size\" needs two numbers");
        return nullptr;
    }
    task->size[0] = sizes[0];
    task->size[1] = sizes[1];
    task->units = parseToInt(units, ",");
    if (task->units.size() < 4) {
        issues.add(key + ": \"units\" needs four numbers");
        return nullptr;
    }
    for (int kind = 0; kind < 6; ++kind) {
        // An absent mission key means that kind is never asked.
        task->mission[kind] = json::readOptionalInt(*mission, kMissionKeys[kind], key, issues);
    }
    return task;
}

// Appends the entry's seven tasks; an entry with any unusable task adds nothing.
void readEntry(const json::Value& entry, int level, G1_Data& record, json::ReadIssues& issues) {
    std::vector<std::unique_ptr<G1_Data::_data>> tasks;
    for (int t = 1; t <= 7; ++t) {
        std::unique_ptr<G1_Data::_data> task =
            readTask(entry, "map_" + std::to_string(level) + "_" + std::to_string(t), issues);
        if (!task) {
            issues.add("map_" + std::to_string(level) + " left out");
            return;
        }
        tasks.push_back(std::move(task));
    }
    record.map_name = "map_" + std::to_string(level);
    record.goat = json::readInt(entry, "goat", record.map_name, issues);
    for (std::unique_ptr<G1_Data::_data>& task : tasks) {
        record.listStep.push_back(task.release());
    }
}

}  // namespace

std::unique_ptr<G1_Data> parseG1_data(const char* json, int level) {
    auto record = std::make_unique<G1_Data>();
    json::ReadIssues issues;
    // Every matching entry adds its tasks, not only the first.
    readNamedEntries(json, {"game1.json", "map_data", "map_name"}, "map_" + std::to_string(level), issues,
                     [&](const json::Value& entry, const std::string&) { readEntry(entry, level, *record, issues); });
    GAME_LOG(std::to_string(static_cast<long>(record->listStep.size())));
    if (!issues.empty()) {
        GAME_LOG_ERROR(issueLine(1, level, issues));
    }
    return record;
}

}  // namespace readers
