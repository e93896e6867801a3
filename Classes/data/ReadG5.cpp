// Game 5 reader: four map numbers from a window on the level file's "map_row", the four boards
// from the map file (slots filled in map-file order), the clock from the time file.
// A level that does not end up with four whole 4 x 4 boards is refused.

#include <cstdlib>
#include <memory>

#include "data/DataParse.h"
#include "data/LevelReaders.h"
#include "data/ReaderCommon.h"
#include "util/Function.h"
#include "util/GameLog.h"

namespace readers {

namespace {

constexpr int kMapRowWindow = 360;
const char* const kLineKeys[4] = {"line1", "line2", "line3", "line4"};

// The four picked map numbers; fewer when "map_row" is missing or empty.
std::vector<int> pickMaps(const rapidjson::Document& doc, int level, long long start, json::ReadIssues& issues) {
    std::vector<int> picks;
    const json::Value* row = json::requireArray(doc, "map_row", "", issues);
    if (!row) {
        return picks;
    }
    if (row->Empty()) {
        issues.add("\"map_row\" is empty");
        return picks;
    }
    rapidjson::SizeType i = static_cast<rapidjson::SizeType>(game5WindowIndex(start, level));
    for (int pick = 0; pick < 4; ++pick) {
        if (i >= row->Size()) {
            i = 0;
        }
        const json::Value& entry = (*row)[i];
        if (entry.IsInt()) {
            picks.push_back(entry.GetInt());
        } else {
            issues.add("\"map_row\" entry " + std::to_string(i) + " is not an integer");
        }
        ++i;
    }
    return picks;
}

bool isPicked(const std::vector<int>& picks, int number) {
    for (int pick : picks) {
        if (pick == number) {
            return true;
        }
    }
    return false;
}

// The board's rows, or false (and an issue) when a line is missing.
bool readBoard(const json::Value& map, int number, G5_Data::Map& board, json::ReadIssues& issues) {
    const std::string where = "map " + std::to_string(number);
    const json::Value* info = json::requireObject(map, "map_information", where, issues);
    if (!info) {
        return false;
    }
    std::string lines[4];
    for (int r = 0; r < 4; ++r) {
        if (!json::readString(*info, kLineKeys[r], lines[r], where, issues)) {
            return false;
        }
    }
    std::vector<std::string> codes;
    for (const std::string& line : lines) {
        codes.clear();
        parse(line, ",", codes);
        G5_Data::Row row;
        row.reserve(codes.size());
        for (const std::string& code : codes) {
            row.push_back(DataParse::getGame5Direction(code.c_str()));
        }
        board.push_back(std::move(row));
    }
    return true;
}

void readBoards(const char* maps, const std::vector<int>& picks, G5_Data& record, json::ReadIssues& issues) {
    rapidjson::Document doc;
    const json::Value* list = json::parseArrayMember(doc, maps, "game5_1.json", "map_data", issues);
    if (!list) {
        return;
    }
    std::size_t slot = 0;
    for (const json::Value& map : list->GetArray()) {
        const json::Value* number = json::find(map, "mapnumber");
        if (!number || !number->IsInt() || !isPicked(picks, number->GetInt())) {
            continue;
        }
        G5_Data::Map board;
        if (!readBoard(map, number->GetInt(), board, issues)) {
            for (G5_Data::Row& row : board) {
                for (G5_Data::_data* cell : row) {
                    delete cell;
                }
            }
            continue;
        }
        // A fifth match goes on below the fourth board's rows.
        G5_Data::Map& target = record.maps[slot < 4 ? slot : 3];
        for (G5_Data::Row& row : board) {
            target.push_back(std::move(row));
        }
        record.mapnumber = number->GetInt();
        ++slot;
    }
}

void readClock(const char* times, int level, G5_Data& record, json::ReadIssues& issues) {
    rapidjson::Document doc;
    const json::Value* stages = json::parseObjectMember(doc, times, "game5_2.json", "map_data", issues);
    if (!stages) {
        return;
    }
    std::string seconds;
    if (json::readString(*stages, ("stage" + std::to_string(level)).c_str(), seconds, "game5_2.json", issues)) {
        record.timeLimit = std::atoi(seconds.c_str());
    }
}

// Why the level cannot be played, or "".
std::string refusal(const G5_Data& record) {
    for (std::size_t m = 0; m < record.maps.size(); ++m) {
        const G5_Data::Map& board = record.maps[m];
        if (board.size() < 4) {
            return "board " + std::to_string(m + 1) + " of 4 not found";
        }
        for (std::size_t r = 0; r < 4; ++r) {
            if (board[r].size() < 4) {
                return "board " + std::to_string(m + 1) + " has a row of fewer than four cells";
            }
        }
    }
    return "";
}

}  // namespace

int game5WindowIndex(long long start, int level) {
    // A damaged stored start (negative, near the int limits) still gives an index in range.
    const long long i = (start % kMapRowWindow + 4LL * (level % kMapRowWindow)) % kMapRowWindow;
    return static_cast<int>(i < 0 ? i + kMapRowWindow : i);
}

std::unique_ptr<G5_Data> parseG5_data(const char* json, const char* maps, const char* times, int level,
                                      long long start) {
    auto record = std::make_unique<G5_Data>();
    json::ReadIssues issues;
    rapidjson::Document doc;
    std::vector<int> picks;
    if (json::parseText(doc, json, "game5.json", issues)) {
        picks = pickMaps(doc, level, start, issues);
    }
    if (!picks.empty()) {
        readBoards(maps, picks, *record, issues);
    }
    readClock(times, level, *record, issues);
    if (!issues.empty()) {
        GAME_LOG_ERROR(issueLine(5, level, issues));
    }
    const std::string why = refusal(*record);
    if (!why.empty()) {
        GAME_LOG_ERROR("game 5 level " + std::to_string(level) + " refused: " + why);
        record = std::make_unique<G5_Data>();
    }
    return record;
}

}  // namespace readers
