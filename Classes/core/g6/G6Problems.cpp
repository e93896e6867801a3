/*
 * Checks a level record and pairs each reason for the player with a detail text for the log. A
 * missing or empty record returns at once with a single reason; otherwise the reasons are gathered
 * in task order, so the first one belongs to the task count or the earliest faulty task.
 */
#include "core/g6/G6Problems.h"

#include <string>

#include "core/g6/G6Grid.h"

namespace {

std::string shownFor(size_t index, const char* what) {
    // Indexes count from 0, the texts from 1.
    return "本关第" + std::to_string(index + 1) + "个任务" + what + "，无法开始";
}

std::string taskName(size_t index) { return "task " + std::to_string(index + 1) + ": "; }

}  // namespace

LevelProblems G6Problems(const G6_Data* record) {
    const char* const kMissing = "本关数据缺失，无法开始";
    if (!record || record->stage == 0) return {{kMissing, "no level entry for this gate"}};
    if (record->listStep.empty()) return {{kMissing, "no tasks: nothing to play"}};
    LevelProblems out;
    const size_t count = record->listStep.size();
    // A wrong count does not stop the check; the tasks present are still examined.
    if (count != static_cast<size_t>(g6::kTaskCount)) {
        out.push_back({"本关任务数量不是" + std::to_string(g6::kTaskCount) + "个，无法开始",
                       std::to_string(count) + " tasks (the result card counts 7)"});
    }
    for (size_t t = 0; t < count; ++t) {
        const G6_Data::_data* task = record->listStep[t];
        if (!task) {
            out.push_back({shownFor(t, "数据缺失"), taskName(t) + "missing"});
            // Skips the field checks, which would read through the null pointer.
            continue;
        }
        if (task->size < g6::kMinBoardSize || task->size > g6::kMaxBoardSize) {
            out.push_back({shownFor(t, "的棋盘大小有误"),
                           taskName(t) + "board size " + std::to_string(task->size) + " is outside 2..7"});
        }
        // These checks are independent, so one task can add up to three reasons.
        if (task->d_max < 3) {
            out.push_back({shownFor(t, "的路线太短"),
                           taskName(t) + "d_max " + std::to_string(task->d_max) + ": a trace needs three blocks"});
        }
        if (task->bomb < 0) {
            out.push_back({shownFor(t, "的炸弹数量有误"),
                           taskName(t) + "bomb count " + std::to_string(task->bomb) + " is negative"});
        }
    }
    return out;
}
