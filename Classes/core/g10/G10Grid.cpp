#include "core/g10/G10Grid.h"

#include <algorithm>

namespace g10 {

namespace {

bool inGrid(int col, int row) { return col >= 0 && col < kCols && row >= 0 && row < kRows; }

bool knownKind(SpriteType t) { return t >= NumberBlock && t <= StopBlock; }

}  // namespace

G10BlockState* G10Grid::at(int col, int row) const { return inGrid(col, row) ? m_cells[col][row] : nullptr; }

void G10Grid::set(int col, int row, G10BlockState* block) {
    if (inGrid(col, row)) m_cells[col][row] = block;
}

void G10Grid::clear() {
    for (auto& column : m_cells) {
        for (auto& cell : column) cell = nullptr;
    }
}

bool G10Grid::enter(G10BlockState* block) {
    if (!block) return false;
    const int col = block->m_col;
    const int row = block->m_row;
    const int width = block->isGroup() ? 2 : 1;
    for (int i = 0; i < width; ++i) {
        if (!inGrid(col + i, row) || m_cells[col + i][row]) return false;
    }
    for (int i = 0; i < width; ++i) m_cells[col + i][row] = block;
    return true;
}

void G10Grid::remove(G10BlockState* block) {
    if (!block) return;
    for (auto& column : m_cells) {
        for (auto& cell : column) {
            if (cell == block) cell = nullptr;
        }
    }
}

int G10Grid::countUpTo(int col, int row) const {
    if (col < 0 || col >= kCols) return 0;
    int n = 0;
    for (int r = 0; r <= row && r < kRows; ++r) {
        if (m_cells[col][r]) ++n;
    }
    return n;
}

bool G10Grid::freeBelow(int col, int row) const {
    if (col < 0 || col >= kCols) return false;
    for (int r = 0; r < row && r < kRows; ++r) {
        if (!m_cells[col][r]) return true;
    }
    return false;
}

bool G10Grid::supportedAt(int col, int row, int width) const {
    if (row == 0) return true;
    // A group stands on either half; a single block needs its one cell.
    for (int i = 0; i < width; ++i) {
        const G10BlockState* below = at(col + i, row - 1);
        if (below && supported(below)) return true;
    }
    return false;
}

bool G10Grid::supported(const G10BlockState* b) const {
    // Where the grid holds it (a falling block: its destination).
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            if (m_cells[c][r] == b) return supportedAt(c, r, b->isGroup() ? 2 : 1);
        }
    }
    return false;
}

bool G10Grid::moveSingle(G10BlockState* b, int col, int from, int to) {
    if (at(col, to)) return false;
    m_cells[col][from] = nullptr;
    m_cells[col][to] = b;
    b->m_moving = true;
    return true;
}

bool G10Grid::moveGroup(G10BlockState* b, int from, int to) {
    const int left = b->m_col;
    if (!inGrid(left + 1, to) || at(left, to) || at(left + 1, to)) return false;
    m_cells[left][from] = nullptr;
    m_cells[left + 1][from] = nullptr;
    m_cells[left][to] = b;
    m_cells[left + 1][to] = b;
    b->m_moving = true;
    return true;
}

G10PassResult G10Grid::gravityPass(bool gameOver) {
    G10PassResult result;
    if (gameOver) return result;
    for (int c = 0; c < kCols; ++c) {
        int run = 0;
        for (int r = 0; r < kRows; ++r) {
            G10BlockState* b = m_cells[c][r];
            if (!b) {
                ++run;
                continue;
            }
            const bool leftHalf = b->isGroup() && c == b->m_col;
            // The left half's gap is taken afresh every pass: a stale gap could drop the block
            // onto a cell that has filled up since.
            if (leftHalf && !b->m_moving) b->m_leftGap = run;
            if (b->m_moving) {
                run = 0;
                continue;
            }
            if (run == 0) continue;
            if (!knownKind(b->m_spriteType)) {
                ++result.badKinds;
                run = 0;
                continue;
            }
            if (!b->isGroup()) {
                const int d = r - run;
                if (moveSingle(b, c, r, d)) result.falls.push_back({b, c, d, run});
                run = 0;
                continue;
            }
            if (leftHalf) {
                run = 0;
                continue;
            }
            // Right half: fall as far as both halves can.
            if (b->m_leftGap > 0) {
                const int n = std::min(run, b->m_leftGap);
                const int d = r - n;
                if (moveGroup(b, r, d)) result.falls.push_back({b, b->m_col, d, n});
            }
            run = 0;
        }
    }
    // A block above the resting rows that stands on blocks that will not move any more has no
    // way down: its column is full (even when a group block leaves a gap lower down).
    for (int r = kRestRows; r < kRows && !result.overflow; ++r) {
        for (int c = 0; c < kCols; ++c) {
            const G10BlockState* b = m_cells[c][r];
            if (b && !b->m_moving && supported(b)) {
                result.overflow = true;
                break;
            }
        }
    }
    return result;
}

G10Landing G10Grid::land(G10BlockState* block, int col, int row, bool gameOver) {
    G10Landing landing;
    if (!block) return landing;
    block->m_col = col;
    block->m_row = row;
    block->m_moving = false;
    block->m_leftGap = 0;
    if (gameOver) return landing;

    // Counted from the grid now, not when the fall began: blocks cleared below it meanwhile no
    // longer count. A group block fills both of its columns, so both are checked.
    bool full = row >= kRestRows || countUpTo(col, row) >= kRestRows;
    if (block->isGroup()) full = full || countUpTo(col + 1, row) >= kRestRows;
    if (full) {
        landing.overflow = true;
        return landing;
    }
    if (block->m_spawnNext) {
        block->m_spawnNext = false;
        landing.spawnDue = true;
    }
    if (block->m_spriteType == ArrowBlock && row == 0) {
        remove(block);
        landing.removeArrow = true;
    }
    return landing;
}

}  // namespace g10
