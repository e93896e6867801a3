/*
 * Lists what is wrong with a level record, each entry pairing the text for the player with a
 * detail that names the task; an empty list means no problem was found.
 */
#include "core/g1/G1Problems.h"

#include <string>

#include "core/g1/G1TaskBuilder.h"

namespace {

constexpr int kTaskCount = 7;
const char* const kTooFewTasks = "本关任务不足，无法开始";
const char* const kBadTask = "本关任务数据有误，无法开始";

}  // namespace

LevelProblems G1Problems(const G1_Data* record) {
    if (!record) {
        return {{kTooFewTasks, "no level record"}};
    }
    LevelProblems out;
    const size_t tasks = record->listStep.size();
    if (tasks < static_cast<size_t>(kTaskCount)) {
        out.push_back({kTooFewTasks, "has " + std::to_string(tasks) + " tasks (play needs 7)"});
    }
    // Tasks past the seventh are not looked at. A record with three tasks gives one entry for the
    // shortage plus those for its three tasks, numbered from 1.
    for (size_t t = 0; t < tasks && t < static_cast<size_t>(kTaskCount); ++t) {
        const std::string where = "task " + std::to_string(t + 1) + ": ";
        const G1_Data::_data* task = record->listStep[t];
        if (!task) {
            out.push_back({kBadTask, where + "missing"});
            continue;
        }
        // One task may add several entries, and g1TaskProblem still runs after a negative count.
        for (size_t k = 0; k < task->units.size() && k < 4; ++k) {
            if (task->units[k] < 0) {
                out.push_back({kBadTask, where + "unit count " + std::to_string(k) + " is negative"});
            }
        }
        const std::string problem = g1TaskProblem(*task);
        if (!problem.empty()) {
            out.push_back({kBadTask, where + problem});
        }
    }
    return out;
}
