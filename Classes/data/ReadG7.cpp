// Game 7 reader: one level's numbers from "map_data"; the last matching entry wins.

#include <memory>

#include "data/LevelReaders.h"
#include "data/ReaderCommon.h"
#include "util/GameLog.h"

namespace readers {

// Fills the record inside the callback that readLevelEntries runs for each match. The caller gets
// a record even when nothing matched: it then holds its defaults, and the issues go to the log in
// one line.
std::unique_ptr<G7_Data> parseG7_data(const char* json, int level) {
    auto record = std::make_unique<G7_Data>();
    json::ReadIssues issues;
    readLevelEntries(json, {"game7.json", "map_data", "mapnumber"}, level, issues,
                     [&](const json::Value& entry, const std::string& where) {
                         *record = G7_Data();
                         // Set before "map_information" is looked up, so a matching entry without
                         // that object still yields the level number. The reset just above drops
                         // what an earlier match had filled in, so values of two entries never
                         // mix.
                         record->mapnumber = level;
                         const json::Value* info = json::requireObject(entry, "map_information", where, issues);
                         if (!info) {
                             // Leaves the callback alone; the walk goes on to later entries.
                             return;
                         }
                         record->time = json::readInt(*info, "time", where, issues);
                         record->task = json::readInt(*info, "task", where, issues);
                         record->aim = json::readInt(*info, "aim", where, issues);
                         record->units_kind = json::readInt(*info, "units_kind", where, issues);
                         record->units_number = json::readInt(*info, "units_number", where, issues);
                         record->map_type = json::readInt(*info, "map_type", where, issues);
                     });
    if (!issues.empty()) {
        GAME_LOG_ERROR(issueLine(7, level, issues));
    }
    return record;
}

}  // namespace readers
