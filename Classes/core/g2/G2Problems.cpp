/*
 * Checks a level record before play and collects its faults, each as a line for the player and a
 * reason for the log. G2Problems() looks at the record as a whole, then hands each of the first
 * six tasks to taskProblems(). Faults are gathered rather than stopping at the first, so one pass
 * lists them for all six tasks.
 */
#include "core/g2/G2Problems.h"

#include <cmath>
#include <string>

#include "core/g2/G2Rules.h"

namespace {

std::string taskShown(size_t t) { return "第" + std::to_string(t + 1) + "题"; }
std::string taskReason(size_t t) { return "task " + std::to_string(t + 1) + ": "; }

bool allFinite(const std::vector<float>& values) {
    for (float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

// The problems of one task (t is 0-based).
void taskProblems(const G2_Data::_data& task, size_t t, LevelProblems& out) {
    const std::string shown = taskShown(t);
    const std::string reason = taskReason(t);
    if (task.first_units < 1) {
        out.push_back({shown + "没有要关注的球，无法开始",
                       reason + "first_units " + std::to_string(task.first_units) + ": no ball to follow"});
    }
    if (task.second_units < 0) {
        out.push_back({shown + "后加入的球数为负，无法开始",
                       reason + "second_units " + std::to_string(task.second_units) + " is negative"});
    }
    // The sum is tested only when both counts are valid, so a bad count is not reported twice.
    // With a limit of 24, counts of 20 and 5 are refused.
    if (task.first_units >= 1 && task.second_units >= 0 && task.first_units + task.second_units > g2::kMaxBalls) {
        out.push_back({shown + "的球多于" + std::to_string(g2::kMaxBalls) + "个，无法开始",
                       reason + std::to_string(task.first_units + task.second_units) + " balls, more than " +
                           std::to_string(g2::kMaxBalls) + " fit the field"});
    }
    if (task.speed.empty()) {
        out.push_back({shown + "缺少速度，无法开始", reason + "speed list is empty"});
    } else {
        for (float v : task.speed) {
            // The negated comparison also catches NaN; infinity is above 0 and needs the second
            // test.
            if (!(v > 0.f) || !std::isfinite(v)) {
                out.push_back({shown + "的速度不能让球滚动，无法开始",
                               reason + "speed " + std::to_string(v) + " does not move a ball"});
                // One bad speed is enough to refuse the task, so the list gives at most one
                // problem.
                break;
            }
        }
    }
    if (task.spin.size() < task.speed.size()) {
        out.push_back({shown + "的旋转列表短于速度列表，无法开始",
                       reason + "spin list (" + std::to_string(task.spin.size()) + ") is shorter than speed list (" +
                           std::to_string(task.speed.size()) + ")"});
    }
    if (!allFinite(task.spin))
        out.push_back({shown + "的旋转速度无效，无法开始", reason + "a spin entry is not a number"});
}

}  // namespace

LevelProblems G2Problems(const G2_Data* record) {
    const char* const kMissing = "本关数据缺失，无法开始";
    // Without a record or tasks there is nothing further to examine.
    if (!record || record->listStep.empty()) return {{kMissing, "no tasks for this gate"}};
    LevelProblems out;
    const auto& tasks = record->listStep;
    if (tasks.size() < static_cast<size_t>(g2::kTaskCount)) {
        out.push_back({"本关只有" + std::to_string(tasks.size()) + "题，需要6题，无法开始",
                       "has " + std::to_string(tasks.size()) + " tasks (play needs 6)"});
    }
    // A short list still has its present tasks checked, and tasks beyond the sixth are not read.
    for (size_t t = 0; t < tasks.size() && t < static_cast<size_t>(g2::kTaskCount); ++t) {
        if (!tasks[t]) {
            out.push_back({taskShown(t) + "数据缺失，无法开始", taskReason(t) + "missing"});
            continue;
        }
        taskProblems(*tasks[t], t, out);
    }
    return out;
}
