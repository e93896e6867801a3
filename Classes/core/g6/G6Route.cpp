#include "core/g6/G6Route.h"

#include <algorithm>
#include <cstdlib>

namespace g6 {

G6Cell* startBlockFor(G6Grid& grid, long sideDraw, long kDraw) {
    const int n = grid.size();
    if (n < 1) return nullptr;
    const int side = static_cast<int>(sideDraw % 4);
    const int k = static_cast<int>(kDraw % n);
    switch (side) {
    case 0:
        return grid.at(0, k);
    case 1:
        return grid.at(n - 1, k);
    case 2:
        return grid.at(k, 0);
    default:
        return grid.at(k, n - 1);
    }
}

G6Cell* drawStartBlock(G6Grid& grid, int* side, int* k) {
    if (grid.size() < 1) return nullptr;
    const long sideDraw = lrand48();
    const long kDraw = lrand48();
    if (side) *side = static_cast<int>(sideDraw % 4);
    if (k) *k = static_cast<int>(kDraw % grid.size());
    return startBlockFor(grid, sideDraw, kDraw);
}

namespace {

bool onPath(const G6Path& path, const G6Cell* cell) { return std::find(path.begin(), path.end(), cell) != path.end(); }

// Drops the candidate that would continue a straight run of the path's last three blocks.
void dropStraight(const G6Path& path, std::vector<G6Cell*>& candidates) {
    if (path.size() < 3) return;
    const G6Cell& a = *path[path.size() - 3];
    const G6Cell& b = *path[path.size() - 2];
    const G6Cell& c = *path[path.size() - 1];
    const bool sameCol = a.col == b.col && b.col == c.col;
    const bool sameRow = a.row == b.row && b.row == c.row;
    if (!sameCol && !sameRow) return;
    for (auto it = candidates.begin(); it != candidates.end();) {
        if ((sameCol && (*it)->col == c.col) || (sameRow && (*it)->row == c.row)) {
            (*it)->weight = kPassedWeight;
            it = candidates.erase(it);
        } else {
            ++it;
        }
    }
}

// The weighted draw over the candidates: r in 0..99 loses each candidate's share of the hundred
// until it falls below 0. Rounding can leave r at 0 after the last share; the last one is taken.
size_t drawCandidate(const std::vector<G6Cell*>& candidates) {
    float sum = 0.f;
    for (const G6Cell* c : candidates) sum += static_cast<float>(c->weight);
    float r = static_cast<float>(lrand48() % 100);
    for (size_t i = 0; i < candidates.size(); ++i) {
        r -= static_cast<float>(candidates[i]->weight) * 100.f / sum;
        if (r < 0.f) return i;
    }
    return candidates.size() - 1;
}

}  // namespace

void createBombLine(G6Grid& grid, G6Cell* block, G6Path& path, int dMax, const StepObserver& onStep) {
    if (!block) return;
    path.push_back(block);
    block->weight = kPathWeight;
    if (onStep) onStep(grid, *block);
    // The second bound can only bite on a grid the walk did not come from.
    if (static_cast<int>(path.size()) >= dMax || static_cast<int>(path.size()) >= grid.cellCount()) return;

    std::vector<G6Cell*> candidates;
    for (G6Cell* n : grid.neighbours(*block)) {
        if (n->weight > kPassedWeight && !onPath(path, n)) candidates.push_back(n);
    }
    dropStraight(path, candidates);
    if (candidates.empty()) return;  // boxed in: the path ends here

    size_t chosen = 0;
    if (candidates.size() > 1) {
        chosen = drawCandidate(candidates);
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (i != chosen) candidates[i]->weight = kPassedWeight;
        }
    }
    createBombLine(grid, candidates[chosen], path, dMax, onStep);
}

G6Cell* markPath(G6Grid& grid, const G6Path& path) {
    for (G6Cell* p : path) {
        p->kind = G6_Data::Path;
        for (G6Cell* n : grid.neighbours(*p)) {
            if (n->kind == G6_Data::Empty) n->pathContacts += 1;
        }
    }
    return path.empty() ? nullptr : path.back();
}

}  // namespace g6
