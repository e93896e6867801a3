#pragma once
// Plays one gate as one simulated person, from the map to the map: the game's preparation, the
// ready panel, the game's layer, the grade (the request's, or the result card's where the game
// sends none), the level's length, and back to the map.

#include <string>

#include "tests/kit/GameSession.h"
#include "tools/difficulty/Assumptions.h"

namespace sim {

struct LevelResult {
    int stars = -1;            // 0 failed, 1 passed, 3 full score; -1 when the level did not end
    double seconds = 0.0;      // game time from the start button to the result
    int score = -1;            // the game's count where the layer reports one (Level::score)
    double deadSeconds = 0.0;  // Level::deadSeconds
    std::string fault;         // what went wrong in the simulation ("" when nothing did)
    bool backOnMap = false;
};

// Person `player` of the run whose assumed constants are `assumed`: the same seed in every variant,
// so variants differ by their constants, not by their dice.
LevelResult playLevelOnce(mgtest::GameSession& session, int gameId, int gate, int player, const Assumptions& assumed);

// The same person at every gate of every game: the skill of player number `player`.
double playerSkill(int player);

}  // namespace sim
