#include "core/g6/G6Problems.h"

#include "core/g6/G6Grid.h"
#include "data/GameData.h"

namespace {

std::string taskReason(size_t index, const char* what) {
    return "本关第" + std::to_string(index + 1) + "个任务" + what + "，无法开始";
}

}  // namespace

std::vector<std::string> G6Problems(const G6_Data& record) {
    std::vector<std::string> out;
    if (record.stage == 0 || record.listStep.empty()) {
        out.push_back("本关数据缺失，无法开始");
        return out;
    }
    if (record.listStep.size() != static_cast<size_t>(g6::kTaskCount)) {
        out.push_back("本关任务数量不是" + std::to_string(g6::kTaskCount) + "个，无法开始");
    }
    for (size_t t = 0; t < record.listStep.size(); ++t) {
        const G6_Data::_data* task = record.listStep[t];
        if (!task) {
            out.push_back(taskReason(t, "数据缺失"));
            continue;
        }
        if (task->size < g6::kMinBoardSize || task->size > g6::kMaxBoardSize) {
            out.push_back(taskReason(t, "的棋盘大小有误"));
        }
        if (task->d_max < 3) {
            out.push_back(taskReason(t, "的路线太短"));
        }
        if (task->bomb < 0) {
            out.push_back(taskReason(t, "的炸弹数量有误"));
        }
    }
    return out;
}
