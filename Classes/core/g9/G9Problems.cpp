#include "core/g9/G9Problems.h"

#include <algorithm>

#include "data/GameData.h"

namespace g9 {

int guaranteedGroups(int cols, int rows, int unitsNumber, int cap) {
    if (cols < 1 || rows < 1 || cap < 1) return 0;
    const long cells = long(cols) * rows;
    long mostTaken = 0;
    int groups = 0;
    int k = cap;
    while (groups < unitsNumber && mostTaken < cells) {
        ++groups;
        mostTaken += k;
        if (--k == 0) k = cap;
    }
    return groups;
}

}  // namespace g9

namespace {

std::string mapReason(size_t index, const char* what) {
    return "第" + std::to_string(index + 1) + "张地图" + what + "，无法开始";
}

// A map must give the player a board that differs from the target: the copy step bace_map is
// reached and at least one group is left to remove after it.
void addMapProblems(const G9_Data::_data& map, size_t index, std::vector<std::string>& out) {
    if (map.cols < 1 || map.rows < 1 || map.cols > g9::kMaxSide || map.rows > g9::kMaxSide) {
        out.push_back(mapReason(index, "尺寸有误"));
        return;
    }
    const int cap = static_cast<int>(map.units_size.size());
    if (cap < 1) {
        out.push_back(mapReason(index, "没有方块组大小"));
        return;
    }
    if (map.bace_map < 0 || map.bace_map >= map.target_map) {
        out.push_back(mapReason(index, "步数设置有误"));
        return;
    }
    if (g9::guaranteedGroups(map.cols, map.rows, map.units_number, cap) < map.bace_map + 1) {
        out.push_back(mapReason(index, "方块组不够"));
    }
}

}  // namespace

std::vector<std::string> G9Problems(const G9_Data& record) {
    std::vector<std::string> out;
    if (record.task < 1 || record.maps.empty()) {
        out.push_back("本关数据缺失，无法开始");
        return out;
    }
    if (record.target < 1 || record.target > record.task) out.push_back("本关目标与任务数量不符，无法开始");
    if (record.time < 1) out.push_back("本关时间设置有误，无法开始");
    if (static_cast<int>(record.maps.size()) < record.target) out.push_back("本关地图不足以过关，无法开始");
    const size_t played = std::min(record.maps.size(), static_cast<size_t>(record.task));
    for (size_t m = 0; m < played; ++m) {
        if (!record.maps[m]) {
            out.push_back(mapReason(m, "缺失"));
            continue;
        }
        addMapProblems(*record.maps[m], m, out);
    }
    return out;
}
