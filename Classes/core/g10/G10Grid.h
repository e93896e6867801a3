#pragma once
// The 7 x 12 occupancy grid of game 10 and the rules that move blocks on it, kept free of nodes
// so the board can animate what the rules decide.
//
// Each cell points at the block that rests there or will rest there: a falling block is entered
// at its destination when its fall starts, so the grid always shows where things end up. A group
// block fills two neighbouring cells of one row.
//
// Gravity pass: each column is scanned bottom-up counting the free cells met since the last
// occupied one (run). A resting block with run > 0 below it falls that far. A group block may only
// fall as far as both of its halves can: its left column records the gap under the left half, its
// right column moves it by the smaller of the two gaps. The pass only starts falls; the board times
// them and calls land() when each one ends.

#include <vector>

#include "core/g10/G10Types.h"

namespace g10 {

// The part of a block the rules read and write (the sprite adds looks on top).
struct G10BlockState {
    int m_col = 0;  // cell column (a group block: its left column)
    int m_row = 0;  // cell row, updated when a fall ends
    bool m_moving = false;
    bool m_spawnNext = false;  // the next block is spawned when this one lands
    bool m_selected = false;
    bool m_touchable = true;
    int m_colorState = ColorNormal;
    int m_leftGap = 0;  // group blocks: free cells under the left half in the current pass
    int m_result = 0;
    SpriteType m_spriteType = NumberBlock;

    bool isGroup() const { return m_spriteType == GroupBlock; }
};

// A fall the pass started: the board moves `block` to `toRow` in `rows` row-times.
struct G10Fall {
    G10BlockState* block;
    int col;  // the block's (left) column
    int toRow;
    int rows;
};

struct G10PassResult {
    std::vector<G10Fall> falls;
    bool overflow = false;  // a block above the resting rows can never come down
    int badKinds = 0;       // blocks of an unknown kind met (not moved)
};

// What a landing means for the level.
struct G10Landing {
    bool overflow = false;     // the block is the tenth of a column (or above the resting rows)
    bool spawnDue = false;     // it carried the spawn mark (now cleared)
    bool removeArrow = false;  // an arrow block reached row 0; its cell is already empty
};

class G10Grid {
public:
    G10BlockState* at(int col, int row) const;
    // Writes one cell; out-of-range cells are ignored.
    void set(int col, int row, G10BlockState* block);
    void clear();

    // Enters a block into its cell(s) at (m_col, m_row). False, and nothing written, when a cell
    // is outside the grid or already taken.
    bool enter(G10BlockState* block);
    // Empties every cell that points at the block (a falling block sits at its destination, not
    // at m_row, until it lands).
    void remove(G10BlockState* block);

    // Occupied cells of `col` in rows 0..row.
    int countUpTo(int col, int row) const;
    // Whether `col` has a free cell below `row`.
    bool freeBelow(int col, int row) const;

    // One gravity pass (does nothing once gameOver is set).
    G10PassResult gravityPass(bool gameOver);

    // The end of a fall to (col, row). After the level ended only the block's own fields change.
    G10Landing land(G10BlockState* block, int col, int row, bool gameOver);

private:
    bool moveSingle(G10BlockState* b, int col, int from, int to);
    bool moveGroup(G10BlockState* b, int from, int to);
    // Whether a block stands where it will stay: on the floor, or on blocks that do (a group block
    // on either half).
    bool supported(const G10BlockState* b) const;
    bool supportedAt(int col, int row, int width) const;

    G10BlockState* m_cells[kCols][kRows] = {};
};

}  // namespace g10
