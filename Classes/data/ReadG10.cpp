// Game 10 reader: one level's numbers and its two speeds (seconds per row) from "map_data";
// the last matching entry wins.

#include <memory>

#include "data/LevelReaders.h"
#include "data/ReaderCommon.h"
#include "util/Function.h"
#include "util/GameLog.h"

namespace readers {

namespace {

void readEntry(const json::Value& entry, const std::string& where, int level, G10_Data& record,
               json::ReadIssues& issues) {
    record.mapnumber = level;
    record.task = json::readInt(entry, "task", where, issues);
    record.target = json::readInt(entry, "target", where, issues);
    std::string speedText;
    std::vector<float> speed;
    if (json::readString(entry, "speed", speedText, where, issues)) {
        speed = parseToFloat(speedText, ",");
        zeroNonFinite(speed, where + " \"speed\"", issues);
    }
    if (speed.size() != 2) {
        GAME_LOG_ERROR("G10 Parse speed error...  grade is : " + std::to_string(level));
    }
    // Without any value the speeds stay 0 rather than being read from nothing.
    record.speedStart = speed.empty() ? 0.f : speed.front();
    record.speedEnd = speed.empty() ? 0.f : speed.back();
    record.maptype = json::readInt(entry, "maptype", where, issues);
}

}  // namespace

std::unique_ptr<G10_Data> parseG10_data(const char* json, int level) {
    auto record = std::make_unique<G10_Data>();
    json::ReadIssues issues;
    readLevelEntries(
        json, {"game10.json", "map_data", "mapnumber"}, level, issues,
        [&](const json::Value& entry, const std::string& where) { readEntry(entry, where, level, *record, issues); });
    if (!issues.empty()) {
        GAME_LOG_ERROR(issueLine(10, level, issues));
    }
    return record;
}

}  // namespace readers
