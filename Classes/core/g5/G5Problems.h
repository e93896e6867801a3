#pragma once
// Whether a game-5 level record can be played: the ready panel shows the first reason and
// refuses the gate; the content checker reports all of them.

#include "core/g5/G5Rules.h"
#include "data/GameData.h"
#include "data/LevelProblem.h"

// The cell a code stands for on the board ("null" is an empty cell).
g5::Cell g5CellOf(const G5_Data::_data* cell);

// The first four cells of the first four rows of `map` (cells past a short row stay empty).
g5::Board g5BoardOf(const G5_Data::Map& map);

// Every reason one board cannot be played: a board has four rows of four cells of known codes,
// two end pipes and an empty cell.
LevelProblems g5BoardProblems(const G5_Data::Map& map);

// Why the record's clock cannot run: a time limit of at least one second.
LevelProblems g5ClockProblems(const G5_Data& record);

// Every reason the record cannot be played (its four boards and its clock); none: playable.
LevelProblems G5Problems(const G5_Data* record);
