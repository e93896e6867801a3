#pragma once
// Why game 3 cannot play a level record: no level entry or no cards, fewer than two colours to
// draw from, an unknown question kind, or a pass count above the cards. Pure: reads the record.

#include "data/GameData.h"
#include "data/LevelProblem.h"

LevelProblems G3Problems(const G3_Data* record);
