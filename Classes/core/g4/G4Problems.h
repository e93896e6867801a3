#pragma once
// Why game 4 cannot play a level record: every reason, the first one for the ready panel. Pure:
// it reads the record and replays each distinct question shape the level asks for on private
// seeded streams, with the game's own bounded generator (so a shape whose loops cannot finish,
// such as one colour for three class-1 options, is refused before play).

#include "data/LevelProblem.h"

class G4_Data;

// Streams each distinct question shape is replayed on at the ready panel.
constexpr int kG4PanelSeeds = 40;

LevelProblems G4Problems(const G4_Data* record, int seeds = kG4PanelSeeds);
