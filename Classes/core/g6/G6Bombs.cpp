/*
 * Turns empty cells around a marked path into bombs. One pass over the grid makes the forced bombs
 * and sorts the other empty cells by contact; the remaining budget is then split and drawn from
 * those lists. The pointers lead into the grid's own storage, so they hold only while the grid
 * lives and is not resized.
 */
#include "core/g6/G6Bombs.h"

#include <algorithm>
#include <cstdlib>

namespace g6 {

// Adding 4 before dividing by 5 rounds up: a budget of 3 gives 10 / 5 = 2, a budget of 1 gives 6 /
// 5 = 1.
int awayShare(int budget) { return budget > 0 ? (2 * budget + 4) / 5 : 0; }

namespace {

// Draws up to `count` blocks from `list` and makes them bombs; returns how many were placed.
int drawBombs(std::vector<G6Cell*>& list, int count, std::vector<G6Cell*>& bombs) {
    int placed = 0;
    while (placed < count && !list.empty()) {
        const size_t i = static_cast<size_t>(lrand48()) % list.size();
        G6Cell* cell = list[i];
        list.erase(list.begin() + static_cast<long>(i));
        cell->kind = G6_Data::Bomb;
        bombs.push_back(cell);
        ++placed;
    }
    return placed;
}

}  // namespace

std::vector<G6Cell*> placeBombs(G6Grid& grid, int budget, G6BombPlan* plan) {
    std::vector<G6Cell*> bombs;
    std::vector<G6Cell*> beside;
    std::vector<G6Cell*> away;
    int b = budget;
    int forced = 0;
    for (G6Cell& cell : grid.cells()) {
        if (cell.kind != G6_Data::Empty) continue;
        if (cell.pathContacts >= 2) {
            cell.kind = G6_Data::Bomb;
            bombs.push_back(&cell);
            ++forced;
            --b;
        } else if (cell.pathContacts == 1) {
            beside.push_back(&cell);
        } else {
            away.push_back(&cell);
        }
    }
    // More forced bombs than budget leave b negative; the rest then counts as zero.
    const int rest = std::max(b, 0);
    const int a = std::min(static_cast<int>(away.size()), awayShare(rest));
    const int s = rest - a;
    if (plan) {
        plan->forced = forced;
        plan->beside = s;
        plan->away = a;
    }
    const int besidePlaced = drawBombs(beside, s, bombs);
    // Budget 8 with 3 forced leaves 5: 2 away, 3 beside. If only 1 fits beside, 2 + 2 = 4 are
    // drawn here.
    drawBombs(away, a + (s - besidePlaced), bombs);
    return bombs;
}

}  // namespace g6
