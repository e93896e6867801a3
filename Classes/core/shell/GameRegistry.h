#pragma once
// What the shell knows of each game, in one row per game id (1..10), filled in GameRegistry.cpp
// for all ten games: how its level is made and checked, whether a restart reads the level again,
// and how the result card's next-gate button opens the next panel. The title comes from the
// game's play-frame row (gameTitle), which the map, the ready panel and the result card share.
// An id outside 1..10 (or a test's override without a factory) has a null factory, and the ready
// panel says the game cannot be started.

#include "data/LevelProblem.h"

namespace engine {
class Layer;
}
class DataParse;

// Creates the game's layer for `gate` (autoreleased, not yet added anywhere) from the record that
// the ready panel just loaded into `data`, or returns null when it cannot be built.
using GameLayerFactory = engine::Layer* (*)(DataParse& data, int gate);

// Every reason the record just loaded into `data` cannot be played (none: it can); the game's
// G<N>Problems applied to its record. The ready panel shows the first and refuses to start.
using GameProblemsCheck = LevelProblems (*)(const DataParse& data);

// How the next gate's panel opens from a result card: after the map came back, or after the map
// came back and was drawn once more from the progress the reply just changed.
enum class NextGateKind { PanelOnMap, RedrawThenPanel };

struct GameRegistryEntry {
    GameLayerFactory create = nullptr;
    GameProblemsCheck problems = nullptr;
    // A restart reads the gate's level again (game 5: every load moves its stored map window on).
    bool reloadOnRestart = false;
    NextGateKind nextGate = NextGateKind::PanelOnMap;
};

// The row of `gameId`, or an empty row (both null) for an id outside 1..10.
const GameRegistryEntry& gameRegistryEntry(int gameId);

// The row of `gameId` with another factory (tests and tools that pin a level's draws).
GameRegistryEntry gameRowWithFactory(int gameId, GameLayerFactory create);

// The game's title on the map and the result card, and the one its ready panel shows ("" for an
// id outside 1..10).
const char* gameTitle(int gameId);
const char* gamePanelTitle(int gameId);

// Replaces one row while it lives (tests and tools that need a stand-in game); not nestable for
// the same game id.
class GameRegistryOverride {
public:
    GameRegistryOverride(int gameId, GameRegistryEntry entry);
    ~GameRegistryOverride();
    GameRegistryOverride(const GameRegistryOverride&) = delete;
    GameRegistryOverride& operator=(const GameRegistryOverride&) = delete;

private:
    int m_gameId;
};
