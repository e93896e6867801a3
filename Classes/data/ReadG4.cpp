// Game 4 reader: the stage from the level file, the class's questions from the catalogue.
// A stage whose question list names a catalogue entry that does not exist is refused.

#include <memory>

#include "data/LevelReaders.h"
#include "data/ReaderCommon.h"
#include "util/GameLog.h"

namespace readers {

namespace {

void readStage(const json::Value& entry, const std::string& where, int level, G4_Data& record,
               json::ReadIssues& issues) {
    record.stage_id = level;
    record.stage_class = json::readInt(entry, "stage_class", where, issues);
    record.stage_time = json::readInt(entry, "stage_time", where, issues);
    record.question_number = json::readInt(entry, "question_number", where, issues);
    record.stage_aim = json::readInt(entry, "stage_aim", where, issues);
    record.stage_color = json::readInt(entry, "stage_color", where, issues);
    record.questions_index = readIntList(entry, "questions_index", where, issues);
}

// Appends the catalogue of the record's class; false when the class has no usable list.
// `broken` gets the 1-based positions of entries that could not be read (kept as zeros).
bool readCatalogue(const char* catalogue, G4_Data& record, std::vector<bool>& broken, json::ReadIssues& issues) {
    rapidjson::Document doc;
    const std::string key = "question_data_class" + std::to_string(record.stage_class);
    const json::Value* list = json::parseArrayMember(doc, catalogue, "game4_question.json", key.c_str(), issues);
    if (!list) {
        return false;
    }
    broken.assign(1, false);
    for (const json::Value& element : list->GetArray()) {
        const std::string where = key + " entry " + std::to_string(record.questions.size() + 1);
        const std::size_t before = static_cast<std::size_t>(issues.count());
        auto question = new G4_Data::_question();
        question->question_id = json::readInt(element, "question_id", where, issues);
        if (const json::Value* info = json::requireObject(element, "question_information", where, issues)) {
            question->units = json::readInt(*info, "units", where, issues);
            question->options = json::readInt(*info, "options", where, issues);
        }
        // Positions count every element, so a damaged one keeps its place.
        record.questions.push_back(question);
        broken.push_back(static_cast<std::size_t>(issues.count()) != before);
    }
    return true;
}

// Why the stage cannot be played, or "" when every question it asks for exists.
std::string refusal(const G4_Data& record, const std::vector<bool>& broken) {
    if (record.question_number > 0 &&
        record.questions_index.size() < static_cast<std::size_t>(record.question_number)) {
        return "\"questions_index\" lists fewer questions than \"question_number\"";
    }
    for (int position : record.questions_index) {
        if (position < 1 || static_cast<std::size_t>(position) > record.questions.size()) {
            return "\"questions_index\" names entry " + std::to_string(position) + " of a catalogue of " +
                   std::to_string(record.questions.size());
        }
        if (broken[static_cast<std::size_t>(position)]) {
            return "\"questions_index\" names the damaged catalogue entry " + std::to_string(position);
        }
    }
    return "";
}

}  // namespace

std::unique_ptr<G4_Data> parseG4_data(const char* json, const char* catalogue, int level) {
    auto record = std::make_unique<G4_Data>();
    json::ReadIssues issues;
    // A later matching entry overrides an earlier one.
    const bool matched = readLevelEntries(
        json, {"game4.json", "stage_data", "stage_id"}, level, issues,
        [&](const json::Value& entry, const std::string& where) { readStage(entry, where, level, *record, issues); });
    std::vector<bool> broken;
    const bool catalogued = matched && readCatalogue(catalogue, *record, broken, issues);
    GAME_LOG("本关 : " + std::to_string(record->stage_id) +
             "  ----  问题数量为: " + std::to_string(static_cast<long>(record->questions_index.size())));
    if (!issues.empty()) {
        GAME_LOG_ERROR(issueLine(4, level, issues));
    }
    if (matched) {
        const std::string why = catalogued ? refusal(*record, broken) : "no catalogue for its class";
        if (!why.empty()) {
            GAME_LOG_ERROR("game 4 level " + std::to_string(level) + " refused: " + why);
            record = std::make_unique<G4_Data>();
        }
    }
    return record;
}

}  // namespace readers
