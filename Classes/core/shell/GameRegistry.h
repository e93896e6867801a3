#pragma once
// How the map starts a level: one row per game id (1..10). Each game's own unit fills in its row
// in GameRegistry.cpp; a null factory means the game is not built yet, and its ready panel says so.

#include <string>

namespace engine {
class Layer;
}
class DataParse;

// Creates the game's layer (autoreleased, not yet added anywhere) from the record that the ready
// panel just loaded into `data`, or returns null when it cannot be built.
using GameLayerFactory = engine::Layer* (*)(DataParse& data);

// Returns "" when the loaded record can be played; otherwise a short Chinese message shown to the
// player on the ready panel (the check also writes the reason to the run log).
using GamePlayableCheck = std::string (*)(const DataParse& data);

struct GameRegistryEntry {
    GameLayerFactory create = nullptr;
    GamePlayableCheck playable = nullptr;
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
