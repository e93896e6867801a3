#pragma once
// Game 6's board without nodes: an n x n grid of cells holding what the route walk, the bomb
// placement and the trace read and write, and the geometry that centres the board on the screen.
// Cells are stored column by column (index col * n + row), the order the blocks are created in.

#include <vector>

#include "data/GameData.h"

namespace g6 {

constexpr int kFreshWeight = 10;  // a block the route walk has not come near
constexpr int kPassedWeight = 5;  // passed over by the walk: never taken later
constexpr int kPathWeight = 0;    // on the path
constexpr int kBlockGap = 5;      // points between two blocks
constexpr int kMinBoardSize = 2;
constexpr int kMaxBoardSize = 7;  // 7 blocks of 90 points and their gaps fill 660 of 750 points

struct G6Cell {
    int col = 0;
    int row = 0;
    int weight = kFreshWeight;
    int pathContacts = 0;  // path blocks next to this one
    G6_Data::BlockType kind = G6_Data::Empty;
};

class G6Grid {
public:
    // An n x n grid of fresh empty cells; a size below 1 gives an empty grid.
    explicit G6Grid(int n);

    int size() const { return m_size; }
    int cellCount() const { return static_cast<int>(m_cells.size()); }
    // Null off the board.
    G6Cell* at(int col, int row);
    const G6Cell* at(int col, int row) const;
    int indexOf(const G6Cell& cell) const { return cell.col * m_size + cell.row; }
    G6Cell& cell(int index) { return m_cells[static_cast<size_t>(index)]; }
    const G6Cell& cell(int index) const { return m_cells[static_cast<size_t>(index)]; }
    std::vector<G6Cell>& cells() { return m_cells; }
    const std::vector<G6Cell>& cells() const { return m_cells; }

    // The neighbours on the board in the walk's order: row - 1, row + 1, col - 1, col + 1.
    std::vector<G6Cell*> neighbours(const G6Cell& cell);

private:
    int m_size = 0;
    std::vector<G6Cell> m_cells;
};

// Where block (col, row) stands: (x0 + col * pitchX, y0 + row * pitchY), row 0 at the bottom.
struct G6Layout {
    int pitchX = 0;
    int pitchY = 0;
    int x0 = 0;
    int y0 = 0;

    float x(int col) const { return static_cast<float>(x0 + col * pitchX); }
    float y(int row) const { return static_cast<float>(y0 + row * pitchY); }
};

// The board of n x n blocks of w x h points centred on (375, 667) with the 5-point gap.
G6Layout boardLayout(int n, float blockW, float blockH);

}  // namespace g6
