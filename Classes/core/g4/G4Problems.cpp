/*
 * Collects the reasons a level record cannot be played, each as a panel text paired with a detail
 * line. The record's own fields are checked first; then each listed question is looked up in the
 * catalogue, held against the shape limits and, if it passes, generated on seeded private streams.
 * A later stage runs only where the earlier one left something usable to work on. An empty result
 * means that no check failed.
 */
#include "core/g4/G4Problems.h"

#include <map>
#include <tuple>

#include "core/g4/G4Questions.h"
#include "data/GameData.h"

namespace {

std::string describe(const g4::QuestionShape& s) {
    return "class " + std::to_string(s.questionClass) + " question with " + std::to_string(s.units) + " disks, " +
           std::to_string(s.options) + " options and " + std::to_string(s.colors) + " colours";
}

// Empty when `seeds` questions of the shape were all made; else the loop that got stuck.
std::string replay(const g4::QuestionShape& shape, int seeds) {
    for (int s = 0; s < seeds; ++s) {
        // Seeds are fixed by s (17, 7936, 15855, ...), so the same record gets the same verdict on
        // every run.
        g4::Rand48Draws draws(static_cast<uint32_t>(7919 * s + 17));
        g4::Question q;
        if (!g4::createQuestion(shape, draws, q)) return q.stuck;
    }
    return "";
}

// Per question the level asks for: its catalogue entry exists, has an option layout and can be
// generated.
void questionProblems(const G4_Data& record, int seeds, LevelProblems& out) {
    std::map<std::tuple<int, int, int>, std::string> replayed;  // (units, options, colours) -> stuck loop
    // A list shorter than question_number is reported by G4Problems, so only the entries that
    // exist are walked here. The cast relies on G4Problems having turned away counts of 0 or less.
    const size_t count = std::min(record.questions_index.size(), static_cast<size_t>(record.question_number));
    for (size_t k = 0; k < count; ++k) {
        const std::string shown = "第" + std::to_string(k + 1) + "题无法生成，无法开始";
        const std::string where = "question " + std::to_string(k + 1) + ": ";
        // Catalogue positions count from 1: position 1 reads questions[0], while 0 or a position
        // past the end leaves entry null.
        const int position = record.questions_index[k];
        const G4_Data::_question* entry = position >= 1 && static_cast<size_t>(position) <= record.questions.size()
                                              ? record.questions[static_cast<size_t>(position - 1)]
                                              : nullptr;
        if (!entry) {
            out.push_back({shown, where + "questions_index " + std::to_string(position) +
                                      " is not an entry of question_data_class" + std::to_string(record.stage_class) +
                                      " (" + std::to_string(record.questions.size()) + " entries)"});
            continue;
        }
        const g4::QuestionShape shape{record.stage_class, entry->units, entry->options, record.stage_color};
        std::vector<std::string> limits = g4::shapeLimits(shape);
        // Stricter than shapeLimits, which accepts 1 or 5 options.
        if (entry->options < 2 || entry->options > 4)
            limits.push_back("options " + std::to_string(entry->options) + " has no option layout (2, 3 or 4)");
        for (const std::string& limit : limits) out.push_back({shown, where + limit});
        if (!limits.empty()) continue;
        // The class is not part of the key because it is the same for the whole record.
        const auto key = std::make_tuple(shape.units, shape.options, shape.colors);
        auto found = replayed.find(key);
        // With 40 seeds, ten questions of one shape cost at most 40 generations, not 400; each of
        // the ten still gets its own report.
        if (found == replayed.end()) found = replayed.emplace(key, replay(shape, seeds)).first;
        if (!found->second.empty())
            out.push_back(
                {shown, where + "a " + describe(shape) + " cannot be generated: " + found->second + " did not finish"});
    }
}

}  // namespace

LevelProblems G4Problems(const G4_Data* record, int seeds) {
    LevelProblems out;
    // The null test must come before any field is read. The later checks would say nothing useful
    // about a record without questions.
    if (!record || record->stage_id == 0 || record->question_number <= 0) {
        out.push_back({"本关数据缺失，无法开始", "no stage entry with questions for this gate"});
        return out;
    }
    const bool knownClass = record->stage_class >= 1 && record->stage_class <= 3;
    if (!knownClass)
        out.push_back({"本关题型未知，无法开始",
                       "stage_class " + std::to_string(record->stage_class) + " has no question generator"});
    if (record->stage_time <= 0)
        out.push_back({"本关时间无效，无法开始",
                       "stage_time is " + std::to_string(record->stage_time) + " seconds: the level ends at once"});
    if (record->stage_aim < 1)
        out.push_back({"本关目标无效，无法开始",
                       "stage_aim is " + std::to_string(record->stage_aim) + ": the level passes without play"});
    // Each question adds at most one right answer, so an aim of 11 in 10 questions is out of
    // reach; 10 of 10 is allowed.
    if (record->stage_aim > record->question_number)
        out.push_back({"本关目标超过题目数量，无法开始", "stage_aim " + std::to_string(record->stage_aim) +
                                                             " is above question_number " +
                                                             std::to_string(record->question_number)});
    if (record->questions_index.size() < static_cast<size_t>(record->question_number))
        out.push_back({"本关题目数量不足，无法开始",
                       "questions_index has " + std::to_string(record->questions_index.size()) + " entries for " +
                           std::to_string(record->question_number) + " questions"});
    // An unknown class is reported once above; going on would repeat it for every question through
    // shapeLimits.
    if (knownClass) questionProblems(*record, seeds, out);
    return out;
}
