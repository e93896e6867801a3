// Game 4: questions_index names catalogue entries that exist, and every question it names can be
// generated: the generator's loops are replayed with a bound for each distinct question.
#include <map>
#include <tuple>

#include "data/LevelReaders.h"
#include "tools/checklevels/DiskQuestion.h"
#include "tools/checklevels/GameChecks.h"
#include "tools/checklevels/GameRules.h"
#include "tools/checklevels/ReaderLog.h"

namespace levelcheck {

namespace {

constexpr int kSimulatedQuestions = 200;
constexpr long kMaxTries = 100000;

std::string describe(const DiskQuestionShape& s) {
    return "class " + std::to_string(s.questionClass) + " question with " + std::to_string(s.units) +
           " disks, " + std::to_string(s.options) + " options and " + std::to_string(s.colors) + " colours";
}

}  // namespace

void checkGame4(ContentFiles& files, Violations& out) {
    constexpr int kGame = 4;
    const char* json = files.levelFile(kGame, "game4.json", out);
    const char* catalogue = files.levelFile(kGame, "game4_question.json", out);
    if (!json || !catalogue) return;

    std::map<std::tuple<int, int, int, int>, std::string> simulated;  // shape -> stuck loop
    ReaderLog log;
    for (int gate = 1; gate <= kGates; ++gate) {
        auto record = readers::parseG4_data(json, catalogue, gate);
        const bool refused = reportReaderErrors(log, out, kGame, gate);
        if (record->stage_id != gate) {
            if (!refused) out.add(kGame, gate, "no stage entry with \"stage_id\" " + std::to_string(gate));
            continue;
        }
        addAll(out, kGame, gate, "",
               passMarkProblems("question_number", record->question_number, "stage_aim", record->stage_aim));
        addAll(out, kGame, gate, "", timeProblems("stage_time", record->stage_time));
        const int count = record->question_number;
        if (int(record->questions_index.size()) < count) {
            out.add(kGame, gate, "questions_index has " + std::to_string(record->questions_index.size()) +
                                     " entries for " + std::to_string(count) + " questions");
        }
        for (size_t k = 0; k < record->questions_index.size() && int(k) < count; ++k) {
            const int index = record->questions_index[k];
            const std::string where = "question " + std::to_string(k + 1) + ":";
            if (index < 1 || index > int(record->questions.size())) {
                out.add(kGame, gate, where + " questions_index " + std::to_string(index) +
                                         " is not an entry of question_data_class" +
                                         std::to_string(record->stage_class) + " (" +
                                         std::to_string(record->questions.size()) + " entries)");
                continue;
            }
            const G4_Data::_question& q = *record->questions[size_t(index - 1)];
            DiskQuestionShape shape{record->stage_class, q.units, q.options, record->stage_color};
            Reasons limits = diskQuestionLimits(shape);
            if (!limits.empty()) {
                addAll(out, kGame, gate, where, limits);
                continue;
            }
            auto key = std::make_tuple(shape.questionClass, shape.units, shape.options, shape.colors);
            auto found = simulated.find(key);
            if (found == simulated.end())
                found = simulated.emplace(key, diskQuestionStuck(shape, kSimulatedQuestions, kMaxTries)).first;
            if (!found->second.empty())
                out.add(kGame, gate, where + " a " + describe(shape) + " cannot be generated: " +
                                         found->second + " did not finish");
        }
    }
}

}  // namespace levelcheck
