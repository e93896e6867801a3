/*
 * Tests a level record field by field and collects the problems found, so one call can report
 * several. It returns early where the later tests would have nothing sensible to work on.
 */
#include "core/g7/G7Problems.h"

#include <string>

#include "core/g7/G7Rules.h"
#include "data/GameData.h"

LevelProblems G7Problems(const G7_Data* record) {
    if (!record || record->mapnumber == 0) return {{"本关数据缺失，无法开始", "no level entry for this gate"}};
    LevelProblems out;
    const auto str = [](int v) { return std::to_string(v); };
    if (record->task < 1)
        out.push_back({"本关没有题目，无法开始", "task is " + str(record->task) + ": nothing to play"});
    // With task 0 the range is empty, so any aim is reported as well.
    if (record->aim < 1 || record->aim > record->task) {
        out.push_back({"本关过关题数与题目数量不符，无法开始",
                       "aim " + str(record->aim) + " is outside 1..task " + str(record->task)});
    }
    if (record->time <= 0) {
        out.push_back({"本关时间设置有误，无法开始", "time " + str(record->time) + ": the level ends at once"});
    }
    // 0 looks marks an unknown type; the later test on kinds skips it, so the type is reported
    // once.
    const int looks = g7::distinctLooks(record->map_type);
    if (looks == 0) {
        out.push_back(
            {"本关题型未知，无法开始", "map_type " + str(record->map_type) + " is not a question variant (1, 2 or 3)"});
    }
    if (record->units_kind < 1) {
        out.push_back({"本关没有干扰符号，无法开始", "units_kind " + str(record->units_kind) + ": no distractors"});
        return out;
    }
    // The target and every kind must differ, or the generator would retry without end.
    if (looks != 0 && record->units_kind > looks - 1) {
        // One look is kept for the target: with 10 looks, 9 kinds pass and 10 are refused.
        out.push_back({"本关干扰符号种类过多，无法开始", "units_kind " + str(record->units_kind) + ": only " +
                                                             str(looks) +
                                                             " distinct symbols for the kinds and the target"});
    }
    // units_number counts the target too, so 54 symbols just fill the grid and 55 are refused.
    if (record->units_number > g7::kGridPlaces) {
        out.push_back(
            {"本关符号数量" + str(record->units_number) + "超过棋盘的" + str(g7::kGridPlaces) + "个位置，无法开始",
             "units_number " + str(record->units_number) + " exceeds the " + str(g7::kGridPlaces) + " board places"});
        return out;
    }
    // Every kind needs a twin, or the target is not the only symbol without one.
    const int fewest = g7::fewestCopies(record->units_number, record->units_kind);
    if (fewest < 2) {
        // The player's line shows 0 for a negative count, while the log keeps the raw number.
        const int shown = fewest < 0 ? 0 : fewest;
        out.push_back({"本关" + str(record->units_number) + "个符号分给" + str(record->units_kind) +
                           "种干扰符号，可能有一种只有" + str(shown) + "个，无法开始",
                       "units_number " + str(record->units_number) + " over " + str(record->units_kind) +
                           " kinds can leave a kind with " + str(fewest) + " copies (needs 2)"});
    }
    return out;
}
