#pragma once
// The two boards of one game-9 map on screen: the small target board and the large play board,
// each a sprite that holds the blocks. createBlock() runs the board builder (G9MapBuilder) and
// puts a block where it says: on the target board what is left after every removal step, on the
// play board the copy made at step bace_map, which then drops in and gets its outline images.
// Taps take a group off the play board; the groups above fall with the fall rule (G9Grid), the
// grid at once and the pictures in 0.2 s.
//
// Owns nothing on screen: the board sprites (given by the layer) own the blocks; the grids and
// groups point at them and are cleared whenever a block leaves its board. Both board sprites
// must outlive this object's use of them (deleteBlocks() before they go).

#include <string>

#include "core/g9/G9Block.h"
#include "core/g9/G9Grid.h"
#include "core/g9/G9MapBuilder.h"
#include "engine/base/Geometry.h"
#include "engine/base/Vec2.h"

namespace engine {
class Sprite;
}

class G9Boards {
public:
    using Block = G9Block;

    static constexpr float kFallSeconds = 0.2f;
    static constexpr int kMoveTag = 90;   // the drop-in and fall moves of a block
    static constexpr int kLabelTag = 10;  // a block's group label
    static constexpr int kLabelSize = 60;

    // Builds the map on the two boards (whose blocks it replaces). The caller seeds the random
    // generator. False when the shape cannot be built or never reaches its copy step: then the
    // target board shows what was built and there is no play board.
    bool createBlock(const g9::MapShape& shape, engine::Sprite* targetBoard, engine::Sprite* playBoard);

    // Removes every block of both boards; the grids become empty (no play board), the groups are
    // kept as they are.
    void deleteBlocks();

    bool hasPlayBoard() const { return m_playGrid.cols() > 0; }
    // Whether a block of the play board is still moving.
    bool anyMoving() const;

    // The play-board block under a point of the layer that holds the boards; null outside the
    // board, outside the grid or on an empty cell.
    Block* blockAt(const engine::Vec2& point) const;
    // Takes b's group off the play board and lets the rest fall (animated). False when b is in
    // no group.
    bool clickBlock(const Block* b);
    g9::Verdict checkClickResult() const { return g9::judge(m_playGrid, m_targetGrid); }

    const g9::Grid<Block>& playGrid() const { return m_playGrid; }
    const g9::Grid<Block>& targetGrid() const { return m_targetGrid; }
    const g9::Groups<Block>& groups() const { return m_groups; }
    engine::Vec2 boardOrigin() const { return m_boardOrigin; }
    engine::Size cellSize() const { return m_cellSize; }

    // The fall rule on a board's grid, moving the pictures to their homes: in 0.2 s when
    // animate is set, at once otherwise.
    static void onDown(g9::Groups<Block> groups, g9::Grid<Block>& grid, float cell, bool animate);

private:
    Block* newBlock(engine::Sprite* board, int col, int row, float cell, const std::string& text);
    void copyShowBlock(const g9::BlockBoard& source, engine::Sprite* playBoard);
    void createDownAnimate();
    void createStroke();

    g9::Grid<Block> m_targetGrid;
    g9::Grid<Block> m_playGrid;
    g9::Groups<Block> m_groups;
    engine::Sprite* m_playBoard = nullptr;
    engine::Vec2 m_boardOrigin;
    engine::Size m_cellSize;
};
