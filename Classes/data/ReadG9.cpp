// Game 9 reader: the first stage entry of the level, then its maps in the order the stage lists
// them (the first map-file entry of each number; unknown numbers are skipped).

#include <memory>
#include <unordered_map>

#include "data/LevelReaders.h"
#include "data/ReaderCommon.h"
#include "util/Function.h"
#include "util/GameLog.h"

namespace readers {

namespace {

// The map of one map-file entry, or null (and an issue) when play could not use it.
std::unique_ptr<G9_Data::_data> readMap(const json::Value& entry, int number, json::ReadIssues& issues) {
    const std::string where = "map " + std::to_string(number);
    const json::Value* info = json::requireObject(entry, "map_information", where, issues);
    if (!info) {
        return nullptr;
    }
    std::string size;
    std::string unitsSize;
    if (!json::readString(*info, "size", size, where, issues) ||
        !json::readString(*info, "units_size", unitsSize, where, issues)) {
        return nullptr;
    }
    const std::vector<int> sizes = parseToInt(size, ",");
    if (sizes.size() < 2) {
        issues.add(where + ": \"size\" needs two numbers");
        return nullptr;
    }
    auto map = std::make_unique<G9_Data::_data>();
    map->cols = sizes[0];
    map->rows = sizes[1];
    map->units_size = parseToInt(unitsSize, ",");
    map->bace_map = json::readInt(*info, "bace_map", where, issues);
    map->target_map = json::readInt(*info, "target_map", where, issues);
    map->units_number = json::readInt(*info, "units_number", where, issues);
    return map;
}

void readMaps(const char* maps, const std::vector<int>& list, G9_Data& record, json::ReadIssues& issues) {
    rapidjson::Document doc;
    const json::Value* entries = json::parseArrayMember(doc, maps, "game9_1.json", "map_data", issues);
    if (!entries) {
        return;
    }
    // The first entry of each number, found once.
    std::unordered_map<int, const json::Value*> byNumber;
    for (const json::Value& entry : entries->GetArray()) {
        const json::Value* number = json::find(entry, "mapnumber");
        if (number && number->IsInt()) {
            byNumber.emplace(number->GetInt(), &entry);
        }
    }
    for (int number : list) {
        auto found = byNumber.find(number);
        if (found == byNumber.end()) {
            issues.add("game9_1.json: no map " + std::to_string(number) + ", left out");
            continue;
        }
        if (std::unique_ptr<G9_Data::_data> map = readMap(*found->second, number, issues)) {
            record.maps.push_back(map.release());
        }
    }
}

}  // namespace

std::unique_ptr<G9_Data> parseG9_data(const char* json, const char* maps, int level) {
    auto record = std::make_unique<G9_Data>();
    json::ReadIssues issues;
    std::vector<int> list;
    // The first matching entry is the stage.
    readLevelEntries(json, {"game9.json", "stage_data", "stage_id", EntryPick::First}, level, issues,
                     [&](const json::Value& stage, const std::string& where) {
                         record->time = json::readInt(stage, "stage_time", where, issues);
                         record->target = json::readInt(stage, "stage_taget", where, issues);
                         record->task = json::readInt(stage, "stage_task", where, issues);
                         list = readIntList(stage, "stage_information", where, issues);
                     });
    if (!list.empty()) {
        readMaps(maps, list, *record, issues);
    }
    GAME_LOG(std::to_string(static_cast<long>(record->maps.size())));
    if (!issues.empty()) {
        GAME_LOG_ERROR(issueLine(9, level, issues));
    }
    return record;
}

}  // namespace readers
