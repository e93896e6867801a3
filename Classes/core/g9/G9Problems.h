#pragma once
// Why game 9 cannot play a level record: every reason, each with the Chinese line the ready panel
// shows (the first one) and the words the run log and the content checker write. Pure: it reads
// the record only.

#include "data/GameData.h"
#include "data/LevelProblem.h"

namespace g9 {

// Largest columns or rows a map may have: the board images hold 20 cells of 30 points.
constexpr int kMaxSide = 20;

// How many groups the builder forms whatever it draws on a cols x rows board, asked for
// unitsNumber groups with caps cycling cap, cap-1, .., 1: a group can always start while fewer
// blocks are taken than the board holds.
int guaranteedGroups(int cols, int rows, int unitsNumber, int cap);

}  // namespace g9

// None when the record can be played. A stage whose map list is shorter than its task count is
// playable (it ends after its last map) as long as it can still be passed.
LevelProblems G9Problems(const G9_Data* record);
