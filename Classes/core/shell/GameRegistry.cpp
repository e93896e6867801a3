#include "core/shell/GameRegistry.h"

#include "core/g10/G10_NumberStack.h"
#include "core/g1/G1_MemoryFight.h"
#include "core/g3/G3_ColorMixture.h"

namespace {

// Index 0 is unused so that row g belongs to game g.
// Each game's colleague replaces its { nullptr, nullptr } with { factory, check }.
const GameRegistryEntry kRows[11] = {
    {},                    // (unused)
    {createMemoryFight, checkMemoryFightPlayable},    // 1 G1_MemoryFight
    {nullptr, nullptr},    // 2 G2_ScrollBall
    {createColorMixture, checkColorMixturePlayable},  // 3 G3_ColorMixture
    {nullptr, nullptr},    // 4 G4_StackDisk
    {nullptr, nullptr},    // 5 G5_Plumber
    {nullptr, nullptr},    // 6 G6_AvoidBomb
    {nullptr, nullptr},    // 7 G7_SymbolRec
    {nullptr, nullptr},    // 8 G8_NumberLetter
    {nullptr, nullptr},    // 9 G9_BlockCrash
    {createNumberStack, checkNumberStackPlayable},  // 10 G10_NumberStack
};

const GameRegistryEntry kNone{};

// Rows replaced by a live GameRegistryOverride.
GameRegistryEntry s_override[11];
bool s_overridden[11] = {};

}  // namespace

const GameRegistryEntry& gameRegistryEntry(int gameId) {
    if (gameId < 1 || gameId > 10) return kNone;
    if (s_overridden[gameId]) return s_override[gameId];
    return kRows[gameId];
}

GameRegistryOverride::GameRegistryOverride(int gameId, GameRegistryEntry entry) : m_gameId(gameId) {
    if (gameId < 1 || gameId > 10) return;
    s_override[gameId] = entry;
    s_overridden[gameId] = true;
}

GameRegistryOverride::~GameRegistryOverride() {
    if (m_gameId < 1 || m_gameId > 10) return;
    s_overridden[m_gameId] = false;
    s_override[m_gameId] = {};
}
