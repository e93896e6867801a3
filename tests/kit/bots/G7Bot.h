#pragma once
// A player for game 7 that sees only what is on screen: the scene dump. It reads the symbols
// (their image, place and box), waits until every one has landed on a board place, looks at the
// board over a few frames to see which symbols spin (a spinning symbol's box changes size; the
// dump carries no angle, so the direction of a spin cannot be told) and picks the one symbol that
// has no twin: no other symbol with the same image that also spins, or also stands still.
// The target always stands still and differs from every distractor kind, and every kind comes at
// least twice, so the loner is the target.

#include <set>
#include <string>
#include <vector>

#include "engine/platform/DumpFormat.h"
#include "tests/kit/BotDriver.h"

namespace g7bot {

struct SeenSymbol {
    std::string image;  // "game7/r_g_2.png"
    float x = 0.f;      // anchor position (the centre), design points
    float y = 0.f;
    float boxW = 0.f;  // the box as drawn this frame
    float boxH = 0.f;
    bool atPlace = false;  // on one of the 54 board places
};

// The visible symbols of a parsed dump, in drawing order (answer marks are not symbols).
std::vector<SeenSymbol> readSymbols(const std::vector<engine::DumpNode>& nodes);

// True when there are symbols and every one stands on a board place.
bool allLanded(const std::vector<SeenSymbol>& symbols);

// Given the board seen in several frames (the same symbols on the same places, taken a few frames
// apart), the index (in the first frame) of the only symbol with no twin; -1 when the frames do
// not show one landed board, or when no single symbol or more than one is alone.
int findLoner(const std::vector<std::vector<SeenSymbol>>& frames);

struct LevelPlay {
    bool ok = false;     // the result card came up
    std::string error;   // why not
    int answered = 0;    // questions answered
    int marksRight = 0;  // right marks seen after the answers
    int framesRun = 0;
};

// Plays a level from its first question (the start countdown may still run) until the result
// card shows: for each question it waits for the symbols to land, looks at them over 17 frames,
// and taps the loner; for the questions in `wrongQuestions` (0-based) it taps a symbol that has
// a twin instead. Gives up after `timeLimit` seconds of game time.
LevelPlay playLevel(const mgtest::BotDriver& driver, const std::set<int>& wrongQuestions = {}, float timeLimit = 150.f);

}  // namespace g7bot
