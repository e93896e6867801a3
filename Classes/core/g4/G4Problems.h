#pragma once
// Whether a game-4 level record can be played: every reason it cannot, the first one fit for the
// ready panel. Pure: it reads the record and replays each distinct question shape the level asks
// for on private seeded streams, with the game's own bounded generator.

#include <string>
#include <vector>

class G4_Data;

namespace g4 {

// Streams each distinct question shape is replayed on at the ready panel.
constexpr int kPanelSeeds = 40;

std::vector<std::string> G4Problems(const G4_Data& record, int seeds = kPanelSeeds);

}  // namespace g4
