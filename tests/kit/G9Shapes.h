#pragma once
// Game 9's map shape from its six numbers, as the level file gives them.

#include "core/g9/G9MapBuilder.h"

namespace mgtest {

inline g9::MapShape g9Shape(int cols, int rows, int units, int cap, int bace, int target) {
    g9::MapShape s;
    s.cols = cols;
    s.rows = rows;
    s.unitsNumber = units;
    s.capLength = cap;
    s.baceMap = bace;
    s.targetMap = target;
    return s;
}

}  // namespace mgtest
