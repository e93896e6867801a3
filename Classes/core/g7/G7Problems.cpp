#include "core/g7/G7Problems.h"

#include <string>

#include "core/g7/G7Rules.h"
#include "data/GameData.h"

std::vector<std::string> G7Problems(const G7_Data& record) {
    std::vector<std::string> out;
    if (record.mapnumber == 0) {
        out.push_back("本关数据缺失，无法开始");
        return out;
    }
    if (record.task < 1) out.push_back("本关没有题目，无法开始");
    if (record.aim < 1 || record.aim > record.task) out.push_back("本关过关题数与题目数量不符，无法开始");
    if (record.time <= 0) out.push_back("本关时间设置有误，无法开始");
    const int looks = g7::distinctLooks(record.map_type);
    if (looks == 0) out.push_back("本关题型未知，无法开始");
    if (record.units_kind < 1) {
        out.push_back("本关没有干扰符号，无法开始");
        return out;
    }
    // The target and every kind must differ, or the generator would retry without end.
    if (looks != 0 && record.units_kind > looks - 1) out.push_back("本关干扰符号种类过多，无法开始");
    if (record.units_number > g7::kGridPlaces) {
        out.push_back("本关符号数量" + std::to_string(record.units_number) + "超过棋盘的" +
                      std::to_string(g7::kGridPlaces) + "个位置，无法开始");
        return out;
    }
    // Every kind needs a twin, or the target is not the only symbol without one.
    const int fewest = g7::fewestCopies(record.units_number, record.units_kind);
    if (fewest < 2)
        out.push_back("本关" + std::to_string(record.units_number) + "个符号分给" + std::to_string(record.units_kind) +
                      "种干扰符号，可能有一种只有" + std::to_string(fewest < 0 ? 0 : fewest) + "个，无法开始");
    return out;
}
