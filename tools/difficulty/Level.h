#pragma once
// One simulated level: the session it runs in, the gate, the person playing and the seed the
// game's own draws are pinned to. Each game's layer (SimG<N>.cpp) plays the level that was just
// started, through its test-kit bot with a person's hand (Hand.h), and leaves the rest to the
// runner (LevelRun.h): reading the grade, timing, going back to the map.

#include <string>

#include "tests/kit/GameSession.h"
#include "tools/difficulty/HumanModel.h"

namespace sim {

struct Level {
    mgtest::GameSession& session;
    Player& player;
    int gate = 0;
    long seed = 0;
    // The grade as the game's own rule gives it from what the layer saw, where that is known
    // better than the request says (-1: take the request's or the result card's).
    int stars = -1;
    // The game's own count where it has one that thresholds are set on (game 10: targets cleared),
    // -1 otherwise.
    int score = -1;
    // Game 10: the longest a target stood that no selection of the resting blocks could make.
    double deadSeconds = 0.0;
};

// True once the running level has ended (or no level runs): what a person sees as the end.
bool levelOver();

// Plays the running level; "" when the bot got through it, its fault otherwise.
using PlayLevel = std::string (*)(Level& level);

// Before the gate is opened: what the game needs set for this level (-1 seed: nothing).
using PrepareLevel = void (*)(Level& level);

struct GameSim {
    PlayLevel play = nullptr;
    PrepareLevel prepare = nullptr;
};

// The layer of game `gameId` (1..10).
const GameSim& gameSim(int gameId);

}  // namespace sim
