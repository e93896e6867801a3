#pragma once
// Whether a game-2 level record can be played: every reason it cannot, with the short Chinese
// line the ready panel shows (the first one) and the words the run log and the content checker
// write. Pure: it reads the record only.

#include "data/GameData.h"
#include "data/LevelProblem.h"

// Empty when the record can be played. Play needs six tasks, each with a ball to follow, no
// negative count, at most g2::kMaxBalls balls, a speed list of finite speeds above 0 and a spin
// list of finite entries at least as long.
LevelProblems G2Problems(const G2_Data* record);
