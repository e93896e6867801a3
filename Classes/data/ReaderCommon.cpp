/*
 * Finds a level's entries in a JSON text and passes them to a reader's callback. Both public
 * lookups build a match test and share one walk, which parses the text, fetches the array and
 * applies the pick rule. Problems collect in the caller's issue list instead of stopping the
 * program.
 */
#include "data/ReaderCommon.h"

#include "util/Function.h"

namespace readers {

namespace {

// Parses the file and hands each entry `matches` accepts to `read`; "no entry <where>" when none.
template <class Matches>
bool walkEntries(const char* text, const LevelEntries& entries, const std::string& where, Matches matches,
                 json::ReadIssues& issues, const EntryReader& read) {
    // Owns the parsed tree, and the entries point into it, so a callback must copy out whatever it
    // wants to keep after the walk.
    rapidjson::Document doc;
    if (!json::parseText(doc, text, entries.file, issues)) {
        return false;
    }
    const json::Value* list = json::requireArray(doc, entries.array, "", issues);
    if (!list) {
        return false;
    }
    bool matched = false;
    for (const json::Value& entry : list->GetArray()) {
        if (!matches(entry)) {
            continue;
        }
        matched = true;
        read(entry, where);
        if (entries.pick == EntryPick::First) {
            break;
        }
    }
    if (!matched) {
        // Reached only when the array was there, so an unreadable file is not also reported as a
        // missing level.
        issues.add("no entry " + where);
    }
    return matched;
}

}  // namespace

bool readLevelEntries(const char* text, const LevelEntries& entries, int level, json::ReadIssues& issues,
                      const EntryReader& read) {
    const std::string where = std::string(entries.key) + " " + std::to_string(level);
    return walkEntries(
        text, entries, where, [&](const json::Value& entry) { return json::intEquals(entry, entries.key, level); },
        issues, read);
}

bool readNamedEntries(const char* text, const LevelEntries& entries, const std::string& name, json::ReadIssues& issues,
                      const EntryReader& read) {
    return walkEntries(
        text, entries, name,
        [&](const json::Value& entry) {
            const json::Value* value = json::find(entry, entries.key);
            // The type test must come before GetString, which requires a string value. Building
            // from the stored length keeps a name with an embedded zero character whole in the
            // comparison.
            return value && value->IsString() && name == std::string(value->GetString(), value->GetStringLength());
        },
        issues, read);
}

std::vector<int> readIntList(const json::Value& object, const char* key, const std::string& where,
                             json::ReadIssues& issues) {
    std::string text;
    if (!json::readString(object, key, text, where, issues)) {
        return {};
    }
    // An empty string member gives one 0, not an empty list, because parse returns one empty piece
    // for it.
    return parseToInt(text, ",");
}

}  // namespace readers
