#include "core/g8/G8Problems.h"

#include <initializer_list>

#include "data/GameData.h"

std::vector<std::string> G8Problems(const G8_Data& record) {
    std::vector<std::string> out;
    if (record.mapnumber == 0 || record.task <= 0) {
        out.push_back("本关数据缺失，无法开始");
    }
    // Any kind may draw from each of the four lists; an empty symbol makes a card nobody can judge.
    bool symbolsUsable = true;
    for (const std::vector<std::string>* list : {&record.odds, &record.evens, &record.vowels, &record.consonants}) {
        symbolsUsable = symbolsUsable && !list->empty();
        for (const std::string& symbol : *list) {
            symbolsUsable = symbolsUsable && !symbol.empty();
        }
    }
    if (!symbolsUsable) {
        out.push_back("数字或字母数据不足，无法开始");
    }
    if (record.task > 0 && record.target > record.task) {
        out.push_back("本关目标超过题目数量，无法开始");
    }
    if (record.mapnumber != 0 && record.time <= 0) {
        out.push_back("本关时间设置有误，无法开始");
    }
    return out;
}
