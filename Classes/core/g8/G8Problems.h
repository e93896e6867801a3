#pragma once
// Why game 8 cannot play a level record: no level entry or no cards, a symbol list that is empty
// or holds an empty symbol (every question kind can draw from all four lists), a pass count above
// the cards, or no time. Pure: reads the record only.

#include "data/GameData.h"
#include "data/LevelProblem.h"

LevelProblems G8Problems(const G8_Data* record);
