// Game 8 reader: the level's numbers from the level file, the four symbol lists from the
// symbol file.

#include <memory>

#include "data/LevelReaders.h"
#include "data/ReaderCommon.h"
#include "util/Function.h"
#include "util/GameLog.h"

namespace readers {

namespace {

void readSymbols(const char* symbols, G8_Data& record, json::ReadIssues& issues) {
    rapidjson::Document doc;
    if (!json::parseText(doc, symbols, "game8_1.json", issues)) {
        return;
    }
    const struct {
        const char* key;
        std::vector<std::string>* list;
    } lists[4] = {
        {"odd", &record.odds}, {"double", &record.evens}, {"vowel", &record.vowels}, {"consonant", &record.consonants}};
    for (const auto& entry : lists) {
        std::string text;
        if (json::readString(doc, entry.key, text, "game8_1.json", issues)) {
            // Pieces are kept as they are, empty ones included.
            parse(text, ",", *entry.list);
        }
    }
}

}  // namespace

std::unique_ptr<G8_Data> parseG8_data(const char* json, const char* symbols, int level) {
    auto record = std::make_unique<G8_Data>();
    json::ReadIssues issues;
    // The last matching entry wins.
    readLevelEntries(json, {"game8.json", "map_data", "mapnumber"}, level, issues,
                     [&](const json::Value& entry, const std::string& where) {
                         readTimedQuestions(entry, where, level, *record, issues);
                     });
    readSymbols(symbols, *record, issues);
    if (!issues.empty()) {
        GAME_LOG_ERROR(issueLine(8, level, issues));
    }
    return record;
}

}  // namespace readers
