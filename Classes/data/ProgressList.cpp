/*
 * Turns comma-separated text into a list of ints through parseToInt, which is skipped for null or
 * empty text.
 */
#include "data/ProgressList.h"

#include "engine/base/Log.h"
#include "util/Function.h"

std::vector<int> readProgressList(const char* csv) {
    const char* text = csv ? csv : "";
    engine::log("%s %d : %s", "init", 134, text);
    std::vector<int> states;
    if (*text) {
        states = parseToInt(text, ",");
    }
    engine::log("%s %d size : %ld", "init", 143, static_cast<long>(states.size()));
    return states;
}
