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

// Plays the running level of gate `gate` to full score; passes once `requests` has grown by one,
// fails with the reason otherwise.
using LevelBot = Check (*)(GameSession& session, int gate, const RequestCount& requests);

struct LevelBotEntry {
    LevelBot play = nullptr;
    // After start(), before gate 1 is opened: what the game's bot needs pinned for the whole run
    // (game 5's stored board window; `seed` as in LevelRun).
    void (*prepare)(GameSession& session, long seed) = nullptr;
    // Replaces the game's layer factory for the run: the games whose first draws come as the layer
    // is made take their seed there. Null: the game's own.
    GameLayerFactory create = nullptr;
    // The seed of gate g known to reach full score; null when the game has none.
    long (*ownSeed)(int gate) = nullptr;
    // Without a seed the game draws from the clock and its bot may miss: a run picks one
    // (runSeed) and names it.
    bool clockSeeded = false;
};

// The entry of game `gameId`; every game 1..10 has a bot, an id outside them gets an empty entry.
const LevelBotEntry& levelBot(int gameId);

// The seed a level of `run` is pinned to: the run's, else the entry's own (kOwnSeed: none).
long levelSeed(const LevelBotEntry& bot, const LevelRun& run);

// Presses the ready panel's start button with the level's draws pinned to levelSeed(): through the
// entry's factory, or on the new layer before its countdown ends. Then call bot.play.
Check startLevel(GameSession& session, const LevelBotEntry& bot, const LevelRun& run);

// The environment variable a clock-seeded run is replayed from.
inline constexpr const char* kBotSeedVariable = "MG_BOT_SEED";

// The base seed of one run of a clock-seeded game: MG_BOT_SEED when it holds a number, the clock
// otherwise. Gate g plays with base + g. The line to log ("game 7: seed 123 (replay with
// MG_BOT_SEED=123)") goes to `note`.
long runSeed(int gameId, std::string& note);

}  // namespace mgtest
