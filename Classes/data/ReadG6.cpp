// Game 6 reader: the stage's numbers and map list from the level file, one task per listed map
// from the map file's "gate_<n>" members (a map listed twice gives two tasks).

#include <memory>
#include <unordered_map>

#include "data/LevelReaders.h"
#include "data/ReaderCommon.h"
#include "util/GameLog.h"

namespace readers {

namespace {

void readTasks(const char* maps, const std::vector<int>& list, G6_Data& record, json::ReadIssues& issues) {
    rapidjson::Document doc;
    const json::Value* gates = json::parseObjectMember(doc, maps, "game6_1.json", "map_data", issues);
    if (!gates) {
        return;
    }
    // Member names indexed once; the first of two equal names wins, as a lookup would find it.
    std::unordered_map<std::string, const json::Value*> byName;
    for (const auto& member : gates->GetObject()) {
        byName.emplace(std::string(member.name.GetString(), member.name.GetStringLength()), &member.value);
    }
    for (int number : list) {
        const std::string name = "gate_" + std::to_string(number);
        auto found = byName.find(name);
        if (found == byName.end() || !found->second->IsObject()) {
            issues.add("game6_1.json: no map object \"" + name + "\", left out");
            continue;
        }
        const json::Value& gate = *found->second;
        auto task = new G6_Data::_data();
        task->size = json::readInt(gate, "size", name, issues);
        task->bomb = json::readInt(gate, "bomb", name, issues);
        task->d_max = json::readInt(gate, "d_max", name, issues);
        record.listStep.push_back(task);
    }
}

}  // namespace

std::unique_ptr<G6_Data> parseG6_data(const char* json, const char* maps, int level) {
    auto record = std::make_unique<G6_Data>();
    json::ReadIssues issues;
    std::vector<int> list;
    // The last matching entry wins.
    readLevelEntries(json, {"game6.json", "map_data", "stage"}, level, issues,
                     [&](const json::Value& entry, const std::string& where) {
                         record->stage = level;
                         record->target = json::readInt(entry, "target", where, issues);
                         record->task = json::readInt(entry, "task", where, issues);
                         list = readIntList(entry, "stage_information", where, issues);
                     });
    if (!list.empty()) {
        readTasks(maps, list, *record, issues);
    }
    GAME_LOG(std::to_string(static_cast<long>(record->listStep.size())));
    if (!issues.empty()) {
        GAME_LOG_ERROR(issueLine(6, level, issues));
    }
    return record;
}

}  // namespace readers
