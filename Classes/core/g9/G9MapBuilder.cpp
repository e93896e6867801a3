/*
 * Turns a map shape into two settled boards by drawing random groups and then taking some away.
 * buildMap() lets buildGroups() fill the target board, then alternates falls with random removals
 * on that same board and makes the player's copy on the way. Each random choice goes through
 * drawBelow(), so the seed and the order of calls fix the whole map: one draw more or less changes
 * what is drawn after it.
 */
#include "core/g9/G9MapBuilder.h"

#include <cstdio>
#include <cstdlib>

namespace g9 {

namespace {

// n must not be zero, since the remainder is undefined then; callers first rule out an empty pool,
// no candidates or no groups.
size_t drawBelow(size_t n) { return static_cast<size_t>(lrand48()) % n; }

}  // namespace

BlockState* BlockBoard::add(int col, int row) {
    m_blocks.push_back(std::make_unique<BlockState>());
    BlockState* b = m_blocks.back().get();
    b->col = col;
    b->row = row;
    grid.set(col, row, b);
    return b;
}

std::unique_ptr<BlockBoard> BlockBoard::copyGroups() const {
    auto copy = std::make_unique<BlockBoard>(grid.cols(), grid.rows());
    for (const Group<BlockState>& group : groups) {
        Group<BlockState> copied;
        for (const BlockState* b : group) {
            BlockState* c = copy->add(b->col, b->row);
            c->assigned = true;
            c->text = b->text;
            copied.push_back(c);
        }
        copy->groups.push_back(std::move(copied));
    }
    return copy;
}

BlockState* searchBlock(const BlockState* b, const Grid<BlockState>& grid) {
    const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // l, r, d, u
    BlockState* candidates[4];
    size_t n = 0;
    for (const auto& s : steps) {
        BlockState* c = grid.at(b->col + s[0], b->row + s[1]);
        if (c && !c->assigned) candidates[n++] = c;
    }
    if (n == 0) return nullptr;
    return candidates[drawBelow(n)];
}

std::string groupLabel(int col, int row, int group, int cap, int place) {
    char text[96];
    std::snprintf(text, sizeof text, "%d,%d\n%d-%d-%d", col, row, group, cap, place);
    return text;
}

bool buildGroups(const MapShape& shape, BuiltMap& out) {
    if (shape.cols < 1 || shape.rows < 1 || shape.capLength < 1) return false;
    out = BuiltMap();
    out.target = BlockBoard(shape.cols, shape.rows);
    BlockBoard& board = out.target;
    std::vector<BlockState*> pool;
    pool.reserve(static_cast<size_t>(shape.cols) * static_cast<size_t>(shape.rows));
    for (int i = 0; i < shape.cols; ++i) {
        for (int j = 0; j < shape.rows; ++j) pool.push_back(board.add(i, j));
    }

    const int k0 = shape.capLength;
    int cap = k0;
    int left = shape.unitsNumber;
    int formed = 0;
    while (left > 0 && !pool.empty()) {
        const size_t p = drawBelow(pool.size());
        BlockState* b = pool[p];
        if (b->assigned) {
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(p));
            continue;
        }
        ++formed;
        Group<BlockState> group;
        while (b) {
            b->assigned = true;
            group.push_back(b);
            // The search comes before the cap test, so a full group still spends a draw when it
            // has a free neighbour, and that neighbour stays unassigned. Testing the cap first
            // would shift the later draws.
            b = searchBlock(b, board.grid);
            if (static_cast<int>(group.size()) >= cap) break;
        }
        for (size_t t = 0; t < group.size(); ++t) {
            group[t]->text = groupLabel(group[t]->col, group[t]->row, formed, cap, static_cast<int>(t) + 1);
        }
        board.groups.push_back(std::move(group));
        --left;
        // With capLength 3 the caps run 3, 2, 1, 3; a group that ran out of neighbours early uses
        // up its cap all the same.
        if (--cap == 0) cap = k0;
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(p));
    }
    out.groupsFormed = formed;

    for (int i = 0; i < shape.cols; ++i) {
        for (int j = 0; j < shape.rows; ++j) {
            BlockState* b = board.grid.at(i, j);
            if (b && !b->assigned) {
                board.grid.set(i, j, nullptr);
                out.dropped.emplace_back(i, j);
            }
        }
    }
    return true;
}

bool buildMap(const MapShape& shape, BuiltMap& out) {
    if (!buildGroups(shape, out)) return false;
    BlockBoard& board = out.target;
    for (int k = 0; k < shape.targetMap; ++k) {
        onDown(board.groups, board.grid);
        // Copied after the fall and before this step's removal: with baceMap 2, targetMap 5 and
        // enough groups, the copy lacks two groups and the target ends up lacking five.
        if (k == shape.baceMap) out.play = board.copyGroups();
        if (board.groups.empty()) break;
        const size_t g = drawBelow(board.groups.size());
        const Group<BlockState>& gone = board.groups[g];
        // Cells are cleared by each block's current col and row, which moveDown() keeps in step
        // with the grid. This must precede the erase, after which gone no longer refers to this
        // group.
        for (auto it = gone.rbegin(); it != gone.rend(); ++it) board.grid.set((*it)->col, (*it)->row, nullptr);
        board.groups.erase(board.groups.begin() + static_cast<std::ptrdiff_t>(g));
    }
    onDown(board.groups, board.grid);
    return true;
}

}  // namespace g9
