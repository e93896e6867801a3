#pragma once
// How the map starts a level: one row per game id (1..10), filled in GameRegistry.cpp for all ten
// games. An id outside 1..10 (or a test's override without a factory) has a null factory, and the
// ready panel says the game cannot be started.

#include "data/LevelProblem.h"

namespace engine {
class Layer;
}
class DataParse;

// Creates the game's layer (autoreleased, not yet added anywhere) from the record that the ready
// panel just loaded into `data`, or returns null when it cannot be built.
using GameLayerFactory = engine::Layer* (*)(DataParse& data);

// Every reason the record just loaded into `data` cannot be played (none: it can); the game's
// G<N>Problems applied to its record. The ready panel shows the first and refuses to start.
using GameProblemsCheck = LevelProblems (*)(const DataParse& data);

struct GameRegistryEntry {
    GameLayerFactory create = nullptr;
    GameProblemsCheck problems = nullptr;
};

// The row of `gameId`, or an empty row (both null) for an id outside 1..10.
const GameRegistryEntry& gameRegistryEntry(int gameId);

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
