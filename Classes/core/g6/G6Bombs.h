#pragma once
// Game 6's bombs around a marked path (markPath first).
//
// Every empty block touching two or more path blocks becomes a bomb at once, whatever the budget
// (each costs one). The remaining budget b goes in two parts: a = min(blocks away from the path,
// ceil(0.4 b)) away from it and s = b - a beside it (touching one path block), each drawn at
// random from its list (lrand48() mod the list size, the block leaves the list). Bombs meant for
// the side that run out go away from the path; when both lists run out the rest is not placed,
// so a budget larger than the free blocks places as many bombs as fit. A budget used up (or
// negative) places nothing more.

#include <vector>

#include "core/g6/G6Grid.h"

namespace g6 {

struct G6BombPlan {
    int forced = 0;  // blocks touching two path blocks
    int beside = 0;  // s: meant to touch one path block
    int away = 0;    // a: meant to touch none
};

// ceil(0.4 b) for b >= 0, in integers; 0 for b <= 0.
int awayShare(int budget);

// Places the bombs (kind Bomb) and returns them in placement order. `plan` receives the split.
std::vector<G6Cell*> placeBombs(G6Grid& grid, int budget, G6BombPlan* plan = nullptr);

}  // namespace g6
