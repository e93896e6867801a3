#pragma once
// Whether a game-7 level record can be played: every reason it cannot (none: playable), each with
// the short Chinese line the ready panel shows (the first one) and the words the run log and the
// content checker write. A pure function of the record; no engine dependency.

#include "data/LevelProblem.h"

class G7_Data;

LevelProblems G7Problems(const G7_Data* record);
