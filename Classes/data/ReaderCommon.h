#pragma once

// Shared pieces of the level readers (internal to Classes/data).

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/JsonRead.h"

namespace readers {

// Which of the matching entries a reader takes.
enum class EntryPick {
    Every,  // each in file order, so a later one overrides an earlier one
    First,
};

// Where a level file keeps its entries: the file's name in issues ("game3.json"), the root's
// array member ("map_data") and the entry member that names the level ("mapnumber").
struct LevelEntries {
    const char* file;
    const char* array;
    const char* key;
    EntryPick pick = EntryPick::Every;
};

// Fills the record from one matching entry; `where` ("mapnumber 3") prefixes its issues. The
// entry lives only for the call.
using EntryReader = std::function<void(const json::Value& entry, const std::string& where)>;

// Parses `text` and hands the entries whose integer member `entries.key` equals `level` to
// `read`; with none, adds "no entry <key> <level>". True when any entry matched.
bool readLevelEntries(const char* text, const LevelEntries& entries, int level, json::ReadIssues& issues,
                      const EntryReader& read);

// The same for files that name their entries: the string member `entries.key` equals `name`,
// which is also the `where` of the issues ("no entry <name>" when none matched).
bool readNamedEntries(const char* text, const LevelEntries& entries, const std::string& name, json::ReadIssues& issues,
                      const EntryReader& read);

// The comma-separated integers of a string member; empty (and an issue) when it is absent or
// not a string.
std::vector<int> readIntList(const json::Value& object, const char* key, const std::string& where,
                             json::ReadIssues& issues);

// The numbers of a timed question level that games 3 and 8 share, read in file order.
template <class Record>
void readTimedQuestions(const json::Value& entry, const std::string& where, int level, Record& record,
                        json::ReadIssues& issues) {
    record.mapnumber = level;
    record.maptype = json::readInt(entry, "maptype", where, issues);
    record.time = json::readInt(entry, "time", where, issues);
    record.task = json::readInt(entry, "task", where, issues);
    record.target = json::readInt(entry, "target", where, issues);
}

// The one line a reader logs when something was wrong: "game N level L: ...".
inline std::string issueLine(int game, int level, const json::ReadIssues& issues) {
    return "game " + std::to_string(game) + " level " + std::to_string(level) + ": " + issues.text();
}

// Non-finite numbers (a hand-edited "inf" or "nan") become 0 and are noted.
inline void zeroNonFinite(std::vector<float>& values, const std::string& what, json::ReadIssues& issues) {
    for (float& value : values) {
        if (!std::isfinite(value)) {
            issues.add(what + " holds a number that is not finite");
            value = 0.f;
        }
    }
}

}  // namespace readers
