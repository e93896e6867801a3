/*
 * Checks a level record before play and gathers the reasons against it, each as a line to show and
 * a line to log. G9Problems() looks at the stage's counts and time, then hands the maps that would
 * be played to addMapProblems(). That compares the groups a map needs with the lower bound from
 * guaranteedGroups(), so unlucky draws cannot leave an accepted map short. Missing basics end the
 * check at once; other stage problems add up.
 */
#include "core/g9/G9Problems.h"

#include <algorithm>
#include <string>

namespace g9 {

// Counts the worst case, where each group fills its cap and uses up the cells fastest. On 3x3
// cells with cap 4 and 10 units, 4, then 7, then 9 cells are taken, so 3 groups are sure.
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

std::string str(long v) { return std::to_string(v); }

LevelProblem mapProblem(size_t index, const char* shown, const std::string& reason) {
    return {"第" + str(long(index) + 1) + "张地图" + shown + "，无法开始",
            "map " + str(long(index) + 1) + ": " + reason};
}

// A map must give the player a board that differs from the target: the copy step bace_map is
// reached and at least one group is left to remove after it.
void addMapProblems(const G9_Data::_data& map, size_t index, LevelProblems& out) {
    if (map.cols < 1 || map.rows < 1 || map.cols > g9::kMaxSide || map.rows > g9::kMaxSide) {
        out.push_back(mapProblem(
            index, "尺寸有误",
            "board " + str(map.cols) + "x" + str(map.rows) + " is outside 1.." + str(g9::kMaxSide) + " cells a side"));
        return;
    }
    const int cap = static_cast<int>(map.units_size.size());
    if (cap < 1) {
        out.push_back(mapProblem(index, "没有方块组大小", "units_size is empty: no group size"));
        return;
    }
    if (map.bace_map < 0 || map.bace_map >= map.target_map) {
        out.push_back(mapProblem(index, "步数设置有误",
                                 "bace_map " + str(map.bace_map) + " is not in 0..target_map-1 (target_map " +
                                     str(map.target_map) + "): the player's board is never copied"));
        return;
    }
    const int groups = g9::guaranteedGroups(map.cols, map.rows, map.units_number, cap);
    // A bace_map of 2 needs 3 groups: two go before the copy and one must remain for the player.
    // The sum cannot overflow, because bace_map is known to be below target_map by now.
    if (groups < map.bace_map + 1) {
        out.push_back(mapProblem(index, "方块组不够",
                                 "only " + str(groups) + " groups are sure to form; the play board needs " +
                                     str(map.bace_map + 1) + " (bace_map + 1)"));
    }
}

}  // namespace

LevelProblems G9Problems(const G9_Data* record) {
    const char* const kMissing = "本关数据缺失，无法开始";
    if (!record) return {{kMissing, "no level record"}};
    LevelProblems out;
    if (record->task < 1) return {{kMissing, "stage_task is " + str(record->task) + ": nothing to play"}};
    if (record->maps.empty()) return {{kMissing, "the stage lists no map that game9_1.json has"}};
    const char* const kBadTarget = "本关目标与任务数量不符，无法开始";
    if (record->target < 1)
        out.push_back({kBadTarget, "stage_taget is " + str(record->target) + ": the stage passes without play"});
    else if (record->target > record->task)
        out.push_back({kBadTarget, "stage_taget " + str(record->target) + " is above stage_task " + str(record->task)});
    if (record->time < 1)
        out.push_back({"本关时间设置有误，无法开始", "stage_time is " + str(record->time) + " seconds"});
    // Skipped for a target below 1, which is already reported. Null entries count as maps here and
    // get their own problem in the loop below.
    if (record->target > 0 && static_cast<long>(record->maps.size()) < record->target)
        out.push_back({"本关地图不足以过关，无法开始",
                       "only " + str(long(record->maps.size())) + " maps for a pass mark of " + str(record->target)});
    // Maps past the task count are not played, so they are not checked: with task 3 and 5 maps,
    // the loop stops after the third. task is at least 1 here, so the cast cannot wrap.
    const size_t played = std::min(record->maps.size(), static_cast<size_t>(record->task));
    for (size_t m = 0; m < played; ++m) {
        if (!record->maps[m]) {
            out.push_back(mapProblem(m, "缺失", "no map record"));
            continue;
        }
        addMapProblems(*record->maps[m], m, out);
    }
    return out;
}
