#pragma once
// Game 6's hidden path: a start block on the board's edge and a random walk from it.
//
// The walk (createBombLine) appends a block, gives it weight 0 and, until the path is long
// enough, continues from one of its fresh neighbours (weight above 5, not on the path). A
// neighbour that would make the last three blocks run on straight is dropped first, so the path
// never runs four blocks straight. Several candidates share a hundred equally and one is drawn;
// every candidate not taken gets weight 5 and can never join the path later, so the path never
// comes back next to itself. The walk stops early when no candidate is left (boxed in): the path
// is then shorter than asked, and its last block is the end. Every step takes a block that was
// not on the path, so the walk goes at most n x n deep.
//
// All draws are lrand48().

#include <functional>
#include <vector>

#include "core/g6/G6Grid.h"

namespace g6 {

using G6Path = std::vector<G6Cell*>;
// Called after each block joins the path, with the weights as they stand (the layer logs them).
using StepObserver = std::function<void(const G6Grid&, const G6Cell&)>;

// The start block for the draws: side = sideDraw mod 4, k = kDraw mod n; side 0 the left column
// (col 0, row k), 1 the right column, 2 the bottom row (col k, row 0), 3 the top row. Null on an
// empty grid.
G6Cell* startBlockFor(G6Grid& grid, long sideDraw, long kDraw);

// Draws side and k with lrand48() and returns startBlockFor them; `side` and `k` receive them.
G6Cell* drawStartBlock(G6Grid& grid, int* side = nullptr, int* k = nullptr);

// The route walk from `block` until `path` holds dMax blocks or the walk is boxed in.
void createBombLine(G6Grid& grid, G6Cell* block, G6Path& path, int dMax, const StepObserver& onStep = {});

// Every path block becomes kind Path and, walking the path in order, each neighbour still Empty
// at that moment counts one more path contact. Returns the last block (the end), null for an
// empty path.
G6Cell* markPath(G6Grid& grid, const G6Path& path);

}  // namespace g6
