#include "core/g4/G4Problems.h"

#include <map>
#include <tuple>

#include "core/g4/G4Questions.h"
#include "data/GameData.h"

namespace g4 {

namespace {

std::string describe(const QuestionShape& s) {
    return "class " + std::to_string(s.questionClass) + " question with " + std::to_string(s.units) + " disks, " +
           std::to_string(s.options) + " options and " + std::to_string(s.colors) + " colours";
}

// Empty when `seeds` questions of the shape were all made; else the loop that got stuck.
std::string replay(const QuestionShape& shape, int seeds) {
    for (int s = 0; s < seeds; ++s) {
        Rand48Draws draws(static_cast<uint32_t>(7919 * s + 17));
        Question q;
        if (!createQuestion(shape, draws, q)) return q.stuck;
    }
    return "";
}

}  // namespace

std::vector<std::string> G4Problems(const G4_Data& record, int seeds) {
    std::vector<std::string> out;
    if (record.stage_id == 0 || record.question_number <= 0) {
        out.push_back("本关数据缺失，无法开始");
        return out;
    }
    if (record.stage_class < 1 || record.stage_class > 3)
        out.push_back("本关题型未知，无法开始（stage_class " + std::to_string(record.stage_class) + "）");
    if (record.stage_time <= 0) out.push_back("本关时间无效，无法开始（stage_time " + std::to_string(record.stage_time) + "）");
    if (record.stage_aim < 1 || record.stage_aim > record.question_number)
        out.push_back("本关目标超过题目数量，无法开始（stage_aim " + std::to_string(record.stage_aim) +
                      "，question_number " + std::to_string(record.question_number) + "）");
    if (record.questions_index.size() < static_cast<size_t>(record.question_number))
        out.push_back("本关题目数量不足，无法开始（questions_index " + std::to_string(record.questions_index.size()) +
                      " 个，question_number " + std::to_string(record.question_number) + "）");
    if (!out.empty() && (record.stage_class < 1 || record.stage_class > 3)) return out;

    // Per question, in English for the content checker; one Chinese line for the panel first.
    std::vector<std::string> questions;
    size_t firstBad = 0;
    std::map<std::tuple<int, int, int>, std::string> replayed;  // (units, options, colours) -> stuck loop
    for (size_t k = 0; k < record.questions_index.size() && k < static_cast<size_t>(record.question_number); ++k) {
        const std::string where = "question " + std::to_string(k + 1) + ": ";
        const size_t before = questions.size();
        const int position = record.questions_index[k];
        const G4_Data::_question* entry = position >= 1 && static_cast<size_t>(position) <= record.questions.size()
                                              ? record.questions[static_cast<size_t>(position - 1)]
                                              : nullptr;
        if (!entry) {
            questions.push_back(where + "questions_index " + std::to_string(position) + " is not an entry of question_data_class" +
                                std::to_string(record.stage_class) + " (" + std::to_string(record.questions.size()) + " entries)");
        } else {
            const QuestionShape shape{record.stage_class, entry->units, entry->options, record.stage_color};
            std::vector<std::string> limits = shapeLimits(shape);
            if (entry->options < 2 || entry->options > 4)
                limits.push_back("options " + std::to_string(entry->options) + " has no option layout (2, 3 or 4)");
            for (const std::string& limit : limits) questions.push_back(where + limit);
            if (limits.empty()) {
                const auto key = std::make_tuple(shape.units, shape.options, shape.colors);
                auto found = replayed.find(key);
                if (found == replayed.end()) found = replayed.emplace(key, replay(shape, seeds)).first;
                if (!found->second.empty())
                    questions.push_back(where + "a " + describe(shape) + " cannot be generated: " + found->second +
                                        " did not finish");
            }
        }
        if (before == 0 && questions.size() > 0) firstBad = k;
    }
    if (!questions.empty()) {
        out.push_back("第" + std::to_string(firstBad + 1) + "题无法生成，无法开始");
        out.insert(out.end(), questions.begin(), questions.end());
    }
    return out;
}

}  // namespace g4
