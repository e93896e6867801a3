/*
 * Answers how a game's level is made, checked, restarted and followed by the next gate. Lookups go
 * through gameRegistryEntry, which prefers a row held by a live GameRegistryOverride to the fixed
 * table. The rows hold captureless lambdas as plain function pointers, and these read the record
 * out of DataParse when called, so the level must be parsed before a factory or a check runs.
 * Titles do not come from the rows but from the play-frame table.
 */
#include "core/shell/GameRegistry.h"

#include "core/frame/PlayFrameTable.h"
#include "core/g1/G1Problems.h"
#include "core/g1/G1_MemoryFight.h"
#include "core/g10/G10Problems.h"
#include "core/g10/G10_NumberStack.h"
#include "core/g2/G2Problems.h"
#include "core/g2/G2_ScrollBall.h"
#include "core/g3/G3Problems.h"
#include "core/g3/G3_ColorMixture.h"
#include "core/g4/G4Problems.h"
#include "core/g4/G4_StackDisk.h"
#include "core/g5/G5Problems.h"
#include "core/g5/G5_Plumber.h"
#include "core/g6/G6Problems.h"
#include "core/g6/G6_AvoidBomb.h"
#include "core/g7/G7Problems.h"
#include "core/g7/G7_SymbolRec.h"
#include "core/g8/G8Problems.h"
#include "core/g8/G8_NumberLetter.h"
#include "core/g9/G9Problems.h"
#include "core/g9/G9_BlockCrash.h"
#include "data/DataParse.h"
#include "util/GameIds.h"

namespace {

// Index 0 is unused so that row g belongs to game g. A row is the game's factory (its layer for
// the record the ready panel just loaded, on the gate given), its check (G<N>Problems of that
// record) and how it restarts and goes on; a game not built yet has an empty row, and its ready
// panel says so.
const GameRegistryEntry kRows[kGameCount + 1] = {
    {},  // (unused)
    // 1 G1_MemoryFight
    {[](DataParse& d, int gate) -> engine::Layer* { return G1_MemoryFight::create(d.record<G1_Data>(), gate); },
     [](const DataParse& d) { return G1Problems(d.record<G1_Data>().get()); }},
    // 2 G2_ScrollBall
    {[](DataParse& d, int gate) -> engine::Layer* { return G2_ScrollBall::create(d.record<G2_Data>(), gate); },
     [](const DataParse& d) { return G2Problems(d.record<G2_Data>().get()); }},
    // 3 G3_ColorMixture
    {[](DataParse& d, int gate) -> engine::Layer* { return G3_ColorMixture::create(d.record<G3_Data>(), gate); },
     [](const DataParse& d) { return G3Problems(d.record<G3_Data>().get()); }},
    // 4 G4_StackDisk
    {[](DataParse& d, int gate) -> engine::Layer* { return G4_StackDisk::create(d.record<G4_Data>(), gate); },
     [](const DataParse& d) { return G4Problems(d.record<G4_Data>().get()); }},
    // 5 G5_Plumber
    {.create = [](DataParse& d, int gate) -> engine::Layer* { return G5_Plumber::create(d.record<G5_Data>(), gate); },
     .problems = [](const DataParse& d) { return G5Problems(d.record<G5_Data>().get()); },
     .reloadOnRestart = true,
     .nextGate = NextGateKind::RedrawThenPanel},
    // 6 G6_AvoidBomb
    {[](DataParse& d, int gate) -> engine::Layer* { return G6_AvoidBomb::create(d.record<G6_Data>(), gate); },
     [](const DataParse& d) { return G6Problems(d.record<G6_Data>().get()); }},
    // 7 G7_SymbolRec
    {[](DataParse& d, int gate) -> engine::Layer* { return G7_SymbolRec::create(d.record<G7_Data>(), gate); },
     [](const DataParse& d) { return G7Problems(d.record<G7_Data>().get()); }},
    // 8 G8_NumberLetter
    {[](DataParse& d, int gate) -> engine::Layer* { return G8_NumberLetter::create(d.record<G8_Data>(), gate); },
     [](const DataParse& d) { return G8Problems(d.record<G8_Data>().get()); }},
    // 9 G9_BlockCrash
    {[](DataParse& d, int gate) -> engine::Layer* { return G9_BlockCrash::create(d.record<G9_Data>(), gate); },
     [](const DataParse& d) { return G9Problems(d.record<G9_Data>().get()); }},
    // 10 G10_NumberStack
    {[](DataParse& d, int gate) -> engine::Layer* { return G10_NumberStack::create(d.record<G10_Data>(), gate); },
     [](const DataParse& d) { return G10Problems(d.record<G10_Data>().get()); }},
};

// A static object, because gameRegistryEntry returns a reference and needs something that outlives
// the call.
const GameRegistryEntry kNone{};

// Rows replaced by a live GameRegistryOverride.
GameRegistryEntry s_override[kGameCount + 1];
// A separate flag per game, since an override may itself have a null factory and so cannot be
// recognised by its content.
bool s_overridden[kGameCount + 1] = {};

}  // namespace

const GameRegistryEntry& gameRegistryEntry(int gameId) {
    // Tested before both arrays are indexed by the id.
    if (!isGameId(gameId)) {
        return kNone;
    }
    // The reference points into the override slot, which is emptied when the override ends; a
    // caller that keeps it past that point would find null functions.
    if (s_overridden[gameId]) {
        return s_override[gameId];
    }
    return kRows[gameId];
}

GameRegistryEntry gameRowWithFactory(int gameId, GameLayerFactory create) {
    // Works on a copy, so the table stays as it is. The copy starts from the row now in force, so
    // the check, reload flag and next-gate kind of a live override carry over.
    GameRegistryEntry row = gameRegistryEntry(gameId);
    row.create = create;
    return row;
}

const char* gameTitle(int gameId) { return frame::playFrameValues(gameId).title; }

const char* gamePanelTitle(int gameId) { return frame::panelTitleOf(frame::playFrameValues(gameId)); }

GameRegistryOverride::GameRegistryOverride(int gameId, GameRegistryEntry entry) : m_gameId(gameId) {
    // An id without a row makes an object that does nothing; the destructor repeats the test on
    // the stored id for the same reason.
    if (!isGameId(gameId)) {
        return;
    }
    s_override[gameId] = entry;
    s_overridden[gameId] = true;
}

GameRegistryOverride::~GameRegistryOverride() {
    if (!isGameId(m_gameId)) {
        return;
    }
    // Brings back the built-in row, not an earlier override: with two live on game 3, the first to
    // end would uncover the built-in row for both.
    s_overridden[m_gameId] = false;
    s_override[m_gameId] = {};
}
