/*
 * Lists the reasons a level record cannot be played, each pairing a message in Chinese with an
 * English detail. A missing record returns at once because the later checks read its fields; those
 * checks accumulate, so one record can report several problems.
 */
#include "core/g3/G3Problems.h"

#include <string>

LevelProblems G3Problems(const G3_Data* record) {
    const char* const kMissing = "本关数据缺失，无法开始";
    if (!record || record->mapnumber == 0) {
        return {{kMissing, "no level entry for this gate"}};
    }
    LevelProblems out;
    if (record->task <= 0) {
        out.push_back({kMissing, "task is " + std::to_string(record->task) + ": nothing to play"});
    }
    if (record->units.size() < 2) {
        out.push_back({"颜色数据不足，无法开始", "the colour table yields " + std::to_string(record->units.size()) +
                                                     " colours (play needs 2 to draw a different one)"});
    }
    if (record->maptype < 1 || record->maptype > 3) {
        out.push_back({"本关题目类型未知，无法开始",
                       "maptype " + std::to_string(record->maptype) + " is not a question kind (1, 2 or 3)"});
    }
    // Skipped when task is not positive, so task 0 with target 5 gives one problem, not two. A
    // target equal to task passes.
    if (record->task > 0 && record->target > record->task) {
        out.push_back({"本关目标超过题目数量，无法开始",
                       "target " + std::to_string(record->target) + " is above task " + std::to_string(record->task)});
    }
    return out;
}
