#pragma once
// Game 9's boards as the rules see them: a grid of cols x rows cells, each null or a block, and
// the groups the blocks form. The same rules run on the builder's plain blocks and on the play
// board's sprites, so they are templates over the block type; a block type B needs the fields
// `int col`, `int row` and `bool moved`.
//
// Fall rule: passes repeat until one moves nothing. In a pass each group, in list order, falls
// one row when every member stands above row 0 on an empty cell or on a member of its own group.
// A group resting on any block of another group stays, whatever its other members hang over.

#include <algorithm>
#include <string>
#include <vector>

namespace g9 {

template <class B>
using Group = std::vector<B*>;
template <class B>
using Groups = std::vector<Group<B>>;

// cols x rows cells of non-owning block pointers; cell (i, j) is column i (0 = left), row j
// (0 = bottom). Reads outside the grid give null, writes there are ignored.
template <class B>
class Grid {
public:
    Grid() = default;
    Grid(int cols, int rows)
        : m_cols(std::max(cols, 0)),
          m_rows(std::max(rows, 0)),
          m_cells(static_cast<size_t>(m_cols) * static_cast<size_t>(m_rows), nullptr) {}

    int cols() const { return m_cols; }
    int rows() const { return m_rows; }
    bool inside(int i, int j) const { return i >= 0 && j >= 0 && i < m_cols && j < m_rows; }
    B* at(int i, int j) const { return inside(i, j) ? m_cells[index(i, j)] : nullptr; }
    void set(int i, int j, B* b) {
        if (inside(i, j)) m_cells[index(i, j)] = b;
    }
    int occupied() const {
        return static_cast<int>(std::count_if(m_cells.begin(), m_cells.end(), [](B* b) { return b != nullptr; }));
    }

private:
    size_t index(int i, int j) const {
        return static_cast<size_t>(i) * static_cast<size_t>(m_rows) + static_cast<size_t>(j);
    }

    int m_cols = 0;
    int m_rows = 0;
    std::vector<B*> m_cells;
};

template <class B>
bool isMember(const Group<B>& group, const B* b) {
    return b && std::find(group.begin(), group.end(), b) != group.end();
}

// Whether the group can move down one row on the grid.
template <class B>
bool canFall(const Group<B>& group, const Grid<B>& grid) {
    if (group.empty()) return false;
    for (const B* b : group) {
        if (b->row <= 0) return false;
        const B* below = grid.at(b->col, b->row - 1);
        if (below && !isMember(group, below)) return false;
    }
    return true;
}

// Moves every member down one row, scanning the grid by column, then row upwards, so a lower
// member has left its cell before the one above it moves in.
template <class B>
void moveDown(const Group<B>& group, Grid<B>& grid) {
    for (int i = 0; i < grid.cols(); ++i) {
        for (int j = 1; j < grid.rows(); ++j) {
            B* b = grid.at(i, j);
            if (!isMember(group, b)) continue;
            grid.set(i, j, nullptr);
            grid.set(i, j - 1, b);
            b->row = j - 1;
            b->moved = true;
        }
    }
}

// The fall rule (the groups are taken by value, as the board hands over a copy). Returns the
// number of one-row moves made. Every pass that moves lowers some block, so there are at most
// rows x blocks passes.
template <class B>
int onDown(Groups<B> groups, Grid<B>& grid) {
    int moves = 0;
    for (bool movedAny = true; movedAny;) {
        movedAny = false;
        for (const Group<B>& group : groups) {
            if (!canFall(group, grid)) continue;
            moveDown(group, grid);
            movedAny = true;
            ++moves;
        }
    }
    return moves;
}

// What a tap left on the play board, measured against the target.
enum class Verdict {
    Solved,  // the same cells are occupied
    Failed,  // they differ and fewer blocks are left than the target holds
    GoOn     // they differ, and enough blocks are left to go on
};

template <class P, class T>
Verdict judge(const Grid<P>& play, const Grid<T>& target) {
    bool differ = play.cols() != target.cols() || play.rows() != target.rows();
    for (int i = 0; i < play.cols() && !differ; ++i) {
        for (int j = 0; j < play.rows() && !differ; ++j) {
            differ = (play.at(i, j) != nullptr) != (target.at(i, j) != nullptr);
        }
    }
    if (!differ) return Verdict::Solved;
    return play.occupied() < target.occupied() ? Verdict::Failed : Verdict::GoOn;
}

// The outline name of a group member: the sides ("l", "r", "u", "d", in that order) on which a
// member of the same group is its neighbour on the grid; "" when there is none.
template <class B>
std::string outlineName(const Grid<B>& grid, const Group<B>& group, const B* b) {
    struct Side {
        char name;
        int di;
        int dj;
    };
    static const Side kSides[4] = {{'l', -1, 0}, {'r', 1, 0}, {'u', 0, 1}, {'d', 0, -1}};
    std::string out;
    for (const Side& s : kSides) {
        if (isMember(group, grid.at(b->col + s.di, b->row + s.dj))) out += s.name;
    }
    return out;
}

}  // namespace g9
