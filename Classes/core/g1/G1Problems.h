#pragma once
// Why game 1 cannot play a level record: fewer than seven tasks, or a task the board builder
// cannot use (see g1TaskProblem). Pure: reads the record only.

#include "data/GameData.h"
#include "data/LevelProblem.h"

LevelProblems G1Problems(const G1_Data* record);
