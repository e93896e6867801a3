#pragma once
#include <array>
#include <string>

#include "tools/checklevels/Violations.h"

namespace levelcheck {

// One cell of a game-5 board as the play rules see it. Directions: 0 none, 1 up, 2 right,
// 3 down, 4 left.
struct PipeCell {
    bool empty = true;     // no tile ("null")
    bool movable = false;  // the player may slide it
    bool end = false;      // an end pipe (a code containing "a")
    int dirA = 0;
    int dirB = 0;
};

constexpr int kPipeSide = 4;
using PipeBoard = std::array<PipeCell, kPipeSide * kPipeSide>;  // row-major, row 0 on top

// Whether the path walk from the first end pipe (row-major) reaches the second.
bool pipesConnected(const PipeBoard& board);

// Fewest single-cell slides after which the end pipes are joined; 0 when they already are,
// -1 when no sequence of at most `maxSlides` does it (or the search passes `maxStates`).
int fewestSlides(const PipeBoard& board, int maxSlides, long maxStates = 2000000);

// What a board needs before any search: exactly two end pipes and at least one empty cell.
Reasons pipeBoardShape(const PipeBoard& board);

}  // namespace levelcheck
