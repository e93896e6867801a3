/*
 * Collects the reasons why a level record cannot be played, each as a fixed message paired with a
 * detail that names the value or list at fault. An empty result means the record passed. A null
 * record returns at once because nothing more can be read; otherwise the checks run on, so one
 * record can gather several problems.
 */
#include "core/g8/G8Problems.h"

#include <string>

namespace {

const char* const kMissing = "本关数据缺失，无法开始";
const char* const kSymbols = "数字或字母数据不足，无法开始";

std::string str(int n) { return std::to_string(n); }

}  // namespace

LevelProblems G8Problems(const G8_Data* record) {
    LevelProblems out;
    if (!record) {
        out.push_back({kMissing, "no level record"});
        return out;
    }
    if (record->mapnumber == 0) {
        out.push_back({kMissing, "no level entry for this gate"});
    } else if (record->task <= 0) {
        out.push_back({kMissing, "task is " + str(record->task) + ": nothing to play"});
    }
    const struct {
        const char* key;
        const std::vector<std::string>* list;
    } lists[] = {{"odd", &record->odds},
                 {"double", &record->evens},
                 {"vowel", &record->vowels},
                 {"consonant", &record->consonants}};
    for (const auto& l : lists) {
        if (l.list->empty()) {
            out.push_back({kSymbols, std::string("symbol list \"") + l.key + "\" is empty"});
            continue;
        }
        for (const std::string& symbol : *l.list) {
            if (symbol.empty()) {
                // A card would show no letter or no number: nobody can judge it.
                out.push_back({kSymbols, std::string("symbol list \"") + l.key + "\" holds an empty symbol"});
                // One report for each list is enough, however many empty symbols it holds.
                break;
            }
        }
    }
    // A task of 0 or less has already led to a report above, so it is not compared here. A target
    // equal to the task passes; 11 out of 10 does not.
    if (record->task > 0 && record->target > record->task) {
        out.push_back({"本关目标超过题目数量，无法开始",
                       "target " + str(record->target) + " is above task " + str(record->task)});
    }
    if (record->mapnumber != 0 && record->time <= 0) {
        out.push_back(
            {"本关时间设置有误，无法开始", "time is " + str(record->time) + " seconds: the level ends at once"});
    }
    return out;
}
