#pragma once
// Why game 10 cannot play a level record: no level entry or no tasks, a pass count outside
// 1..task, or an unknown block generator. Pure: reads the record only.

#include "data/GameData.h"
#include "data/LevelProblem.h"

LevelProblems G10Problems(const G10_Data* record);
