/*
 * Stores the board as one flat, column-major array and works out where its blocks stand. Lookups
 * by column and row return null off the board, which lets neighbours probe all four sides without
 * edge checks of its own.
 */
#include "core/g6/G6Grid.h"

namespace g6 {

G6Grid::G6Grid(int n) : m_size(n > 0 ? n : 0) {
    m_cells.resize(static_cast<size_t>(m_size) * static_cast<size_t>(m_size));
    for (int col = 0; col < m_size; ++col) {
        for (int row = 0; row < m_size; ++row) {
            G6Cell& c = m_cells[static_cast<size_t>(col * m_size + row)];
            c.col = col;
            c.row = row;
        }
    }
}

G6Cell* G6Grid::at(int col, int row) {
    if (col < 0 || row < 0 || col >= m_size || row >= m_size) return nullptr;
    return &m_cells[static_cast<size_t>(col * m_size + row)];
}

const G6Cell* G6Grid::at(int col, int row) const {
    if (col < 0 || row < 0 || col >= m_size || row >= m_size) return nullptr;
    return &m_cells[static_cast<size_t>(col * m_size + row)];
}

std::vector<G6Cell*> G6Grid::neighbours(const G6Cell& c) {
    std::vector<G6Cell*> out;
    out.reserve(4);
    const int steps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const auto& s : steps) {
        if (G6Cell* n = at(c.col + s[0], c.row + s[1])) out.push_back(n);
    }
    return out;
}

namespace {

// First block's coordinate of a line of n blocks at `pitch` centred on `centre`.
int firstOf(int n, int pitch, int centre) {
    // Odd n puts the middle block on the centre: 7 blocks at pitch 95 around 375 start at 375 -
    // 285 = 90.
    if (n % 2 == 1) return static_cast<int>(centre - pitch * (n - 1) / 2.f);
    // Even n puts the centre between two blocks: 4 at pitch 95 give 375 - 47.5 - 95 = 232.5, cut
    // to 232.
    return static_cast<int>(centre - 0.5f * pitch - pitch * (n / 2 - 1));
}

}  // namespace

G6Layout boardLayout(int n, float blockW, float blockH) {
    G6Layout l;
    l.pitchX = static_cast<int>(blockW + kBlockGap);
    l.pitchY = static_cast<int>(blockH + kBlockGap);
    l.x0 = firstOf(n, l.pitchX, 375);
    l.y0 = firstOf(n, l.pitchY, 667);
    return l;
}

}  // namespace g6
