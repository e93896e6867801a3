/*
 * Collects the reasons a level record cannot be played, each a Chinese message paired with an
 * English detail; an empty list means no check objected. A null record or mapnumber 0 ends the
 * checks at once, while the later ones can add up.
 */
#include "core/g10/G10Problems.h"

#include <string>

LevelProblems G10Problems(const G10_Data* record) {
    const char* const kMissing = "本关数据缺失，无法开始";
    if (!record || record->mapnumber == 0) {
        return {{kMissing, "no level entry for this gate"}};
    }
    LevelProblems out;
    const std::string task = std::to_string(record->task);
    const std::string target = std::to_string(record->target);
    if (record->task <= 0) {
        out.push_back({kMissing, "task is " + task + ": nothing to play"});
    }
    const char* const kBadTarget = "本关目标与任务数量不符，无法开始";
    if (record->target < 1) {
        out.push_back({kBadTarget, "target is " + target + ": the level passes without play"});
    } else if (record->task > 0 && record->target > record->task) {
        // Compared only for a positive task: task 0 with target 3 yields just the task entry
        // above.
        out.push_back({kBadTarget, "target " + target + " is above task " + task});
    }
    if (record->maptype < 1 || record->maptype > 3) {
        out.push_back({"本关方块类型未知，无法开始",
                       "maptype " + std::to_string(record->maptype) + " is not a block generator (1, 2 or 3)"});
    }
    return out;
}
