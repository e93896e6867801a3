#include "core/g2/G2Problems.h"

#include <cmath>

#include "core/g2/G2Rules.h"
#include "data/GameData.h"

namespace {

std::string taskName(size_t t) { return "第" + std::to_string(t + 1) + "题"; }

bool allFinite(const std::vector<float>& values) {
    for (float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> G2Problems(const G2_Data& record) {
    std::vector<std::string> out;
    const auto& tasks = record.listStep;
    if (tasks.size() < static_cast<size_t>(g2::kTaskCount)) {
        out.push_back(tasks.empty() ? "本关数据缺失，无法开始"
                                    : "本关只有" + std::to_string(tasks.size()) + "题，需要6题，无法开始");
    }
    for (size_t t = 0; t < tasks.size() && t < static_cast<size_t>(g2::kTaskCount); ++t) {
        const G2_Data::_data* task = tasks[t];
        if (!task) {
            out.push_back(taskName(t) + "数据缺失，无法开始");
            continue;
        }
        if (task->first_units < 1) out.push_back(taskName(t) + "没有要关注的球，无法开始");
        if (task->second_units < 0) out.push_back(taskName(t) + "后加入的球数为负，无法开始");
        if (task->first_units >= 1 && task->second_units >= 0 &&
            task->first_units + task->second_units > g2::kMaxBalls) {
            out.push_back(taskName(t) + "的球多于" + std::to_string(g2::kMaxBalls) + "个，无法开始");
        }
        if (task->speed.empty()) {
            out.push_back(taskName(t) + "缺少速度，无法开始");
        } else {
            for (float v : task->speed) {
                if (!(v > 0.f) || !std::isfinite(v)) {
                    out.push_back(taskName(t) + "的速度不能让球滚动，无法开始");
                    break;
                }
            }
        }
        if (task->spin.size() < task->speed.size()) out.push_back(taskName(t) + "的旋转列表短于速度列表，无法开始");
        if (!allFinite(task->spin)) out.push_back(taskName(t) + "的旋转速度无效，无法开始");
    }
    return out;
}
