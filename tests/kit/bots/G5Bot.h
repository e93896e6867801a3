#pragma once
// A player for game 5 that sees only what is on screen: the scene dump. It reads the tiles of the
// board from their images and positions (what each picture's pipe openings are is what a player
// sees on it), and asks the rules unit's breadth-first search for the slides that join the end
// pipes.

#include <functional>
#include <string>
#include <vector>

#include "core/g5/G5Rules.h"
#include "engine/platform/DumpFormat.h"
#include "tests/kit/BotDriver.h"

namespace g5bot {

struct SeenBoard {
    bool boardShown = false;   // the board image stands where play takes place
    bool settled = false;      // every tile rests on a cell and none is off the grid
    int tiles = 0;             // tiles resting on the grid
    int lit = 0;               // tiles showing the lit image
    bool resultShown = false;  // the result card is on screen
    g5::Board board;
};

// The cell a tile image shows ("game5/c2.png" or lit "game5/c2_1.png"); false for any other image.
bool cellOfImage(const std::string& image, g5::Cell& cell, bool& lit);

// Reads the board from a parsed dump.
SeenBoard readBoard(const std::vector<engine::DumpNode>& nodes);

// A swipe that asks for `slide`: from the tile's centre 100 points the way it should go.
struct Swipe {
    float x1 = 0.f, y1 = 0.f, x2 = 0.f, y2 = 0.f;
};
Swipe swipeFor(const g5::Slide& slide);

// A swipe through real touches: down at (x1, y1), moves, up at (x2, y2). Returns the game time
// it took, in frames of 1/60 s.
using SwipeFn = std::function<int(const Swipe&)>;

struct LevelPlay {
    int slides = 0;       // swipes made
    int boards = 0;       // boards seen lit
    float seconds = 0.f;  // game time spent
    bool resultShown = false;
    bool stuck = false;  // a settled board the search could not solve
};

// Plays the running level from the dump: waits for a settled board, swipes the first slide of a
// shortest solution, looks again; until the result card shows or `maxSeconds` pass. With
// `untilLit` it stops as soon as a joined path lights up (for a screenshot of it).
LevelPlay playLevel(const mgtest::BotDriver& driver, const SwipeFn& swipe, float maxSeconds = 600.f,
                    bool untilLit = false);

}  // namespace g5bot
