#pragma once
// Every game's bot behind one signature: play the level that was just started (right after the
// ready panel's start button) to full score and return once its request has gone to the host.
// Each entry adapts its game's own bot (G<N>Bot.*): the way it is called, its seed pinning, the
// part of the scene it looks at.

#include <cstddef>
#include <functional>
#include <string>

#include "core/shell/GameRegistry.h"
#include "tests/kit/Check.h"
#include "tests/kit/GameSession.h"

namespace mgtest {

// How many end-of-level requests the host has received so far.
using RequestCount = std::function<size_t()>;

// A level's draws left to the entry: a seed per gate known to reach full score where the game has
// one, the clock where it has not.
constexpr long kOwnSeed = -1;

// One level to play: its gate and the seed its draws are pinned to.
struct LevelRun {
    int gate = 1;
    long seed = kOwnSeed;
};

// Plays the running level of `run.gate` to full score; passes once `requests` has grown by one,
// fails with the reason otherwise.
using LevelBot = Check (*)(GameSession& session, const LevelRun& run, const RequestCount& requests);

struct LevelBotEntry {
    LevelBot play = nullptr;
    // After start(), before a gate is opened: what the game's bot needs pinned (`seed` as in
    // LevelRun; game 5's stored board window, game 8's card draws).
    void (*prepare)(GameSession& session, long seed) = nullptr;
    // Replaces the game's layer factory for the run (a seed pinned per gate); null: the game's own.
    GameLayerFactory create = nullptr;
    // The game draws from the clock unless a seed is given: a run picks one (runSeed) and logs it.
    bool clockSeeded = false;
    // The kit can pin this game's draws to a given seed (false: the seed is ignored).
    bool seedable = true;
};

// The entry of game `gameId` (1..10); a null play when that game has no bot yet.
const LevelBotEntry& levelBot(int gameId);

// The environment variable a clock-seeded run is replayed from.
inline constexpr const char* kBotSeedVariable = "MG_BOT_SEED";

// The base seed of one run of a clock-seeded game: MG_BOT_SEED when it holds a number, the clock
// otherwise. Gate g plays with base + g. The line to log ("game 7: seed 123 (replay with
// MG_BOT_SEED=123)") goes to `note`.
long runSeed(int gameId, std::string& note);

}  // namespace mgtest
