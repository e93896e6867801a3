// Game 3 reader: the level's numbers from the level file, the colour table from the colour file.

#include <cstdlib>
#include <memory>

#include "data/LevelReaders.h"
#include "data/ReaderCommon.h"
#include "util/Function.h"
#include "util/GameLog.h"

namespace readers {

namespace {

// Order matters: colours are appended to the record's units in this order, whatever their order in
// the file.
const char* const kColourKeys[7] = {"color_black", "color_red",    "color_yellow", "color_green",
                                    "color_blue",  "color_purple", "color_brown"};

void readColours(const char* colours, G3_Data& record, json::ReadIssues& issues) {
    rapidjson::Document doc;
    const json::Value* unit = json::parseObjectMember(doc, colours, "game3_1.json", "unit", issues);
    if (!unit) {
        return;
    }
    std::vector<std::string> fields;
    for (const char* key : kColourKeys) {
        std::string text;
        if (!json::readString(*unit, key, text, "game3_1.json", issues)) {
            continue;
        }
        // The vector is shared by all the keys, so fields of the previous colour must not count
        // towards the size check.
        fields.clear();
        parse(text, ",", fields);
        if (fields.size() < 5) {
            issues.add(std::string("game3_1.json: \"") + key + "\" has fewer than five fields, left out");
            // No placeholder takes the place of a skipped colour, so later ones move up: without
            // "color_red", "color_yellow" lands at index 1 instead of 2.
            continue;
        }
        auto colour = new G3_Data::_data();
        // atoi gives 0 for a field that does not start with a number, and no issue is noted for
        // it.
        colour->r = std::atoi(fields[0].c_str());
        colour->g = std::atoi(fields[1].c_str());
        colour->b = std::atoi(fields[2].c_str());
        colour->name = fields[3];
        colour->image = fields[4];
        record.units.push_back(colour);
    }
}

}  // namespace

std::unique_ptr<G3_Data> parseG3_data(const char* json, const char* colours, int level) {
    auto record = std::make_unique<G3_Data>();
    json::ReadIssues issues;
    // The last matching entry wins.
    readLevelEntries(json, {"game3.json", "map_data", "mapnumber"}, level, issues,
                     [&](const json::Value& entry, const std::string& where) {
                         readTimedQuestions(entry, where, level, *record, issues);
                         // An entry without "colorkind" sets 0 silently, which also overwrites the
                         // value of an earlier matching entry.
                         record->colorkind = json::readOptionalInt(entry, "colorkind", where, issues);
                     });
    // Runs whether or not an entry matched, so a record without level numbers can still carry the
    // colour table.
    readColours(colours, *record, issues);
    if (!issues.empty()) {
        GAME_LOG_ERROR(issueLine(3, level, issues));
    }
    return record;
}

}  // namespace readers
