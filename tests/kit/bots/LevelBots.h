#pragma once
// Every game's bot behind one signature: play the level that was just started (right after the
// ready panel's start button) to full score and return once its request has gone to the host.
// Each entry adapts its game's own bot (G<N>Bot.*): the way it is called, its seed pinning, the
// part of the scene it looks at.

#include <cstddef>
#include <functional>

#include "core/shell/GameRegistry.h"
#include "tests/kit/Check.h"
#include "tests/kit/GameSession.h"

namespace mgtest {

// How many end-of-level requests the host has received so far.
using RequestCount = std::function<size_t()>;

// Plays the running level of gate `gate` to full score; passes once `requests` has grown by one,
// fails with the reason otherwise.
using LevelBot = Check (*)(GameSession& session, int gate, const RequestCount& requests);

struct LevelBotEntry {
    LevelBot play = nullptr;
    // After start(), before gate 1 is opened: what the game's bot needs pinned for the whole run.
    void (*prepare)(GameSession& session) = nullptr;
    // Replaces the game's layer factory for the run (a seed pinned per gate); null: the game's own.
    GameLayerFactory create = nullptr;
};

// The entry of game `gameId`; every game 1..10 has a bot, an id outside them gets an empty entry.
const LevelBotEntry& levelBot(int gameId);

}  // namespace mgtest
