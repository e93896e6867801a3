#pragma once
// The board of game 5: the layer that holds the board image and the tiles of the board in play,
// with the 4 x 4 grid of tiles ([row][col], null for an empty cell). It builds a board from rows
// of cell records, finds the tile under a point, starts slides, walks the pipe path and lights
// it, and changes to the next board (the old one slides out to the left while the new one slides
// in from the right). What the player may do when, and the clock, belong to the play layer.
//
// Ownership: the scene graph owns the board layer, the board image and the tiles (children of
// this layer); the grid, m_boardBg and the end pipes are non-owning references. The cell records
// belong to the level record, which outlives the layer.

#include <functional>

#include "core/g5/G5Block.h"
#include "core/g5/G5Rules.h"
#include "data/GameData.h"
#include "engine/scene/Layer.h"

class G5Board : public engine::Layer {
public:
    static G5Board* create();
    const char* typeName() const override { return "G5Board"; }

    // Builds a board from the first four cells of the first four rows of `rows` on a new grid:
    // "game5/bg.png" at the grid centre, a tile per cell that is not "null" (a code containing
    // "a" is the start pipe, then the end pipe). The previous board's nodes are left alone.
    void createBlock(const G5_Data::Map& rows);

    // The tile of the first cell in row-major order whose centre is within the hit box, or null.
    G5Block* findBlockByPoint(const engine::Vec2& point) const;

    // Whether any tile of the grid still runs an action.
    bool anyBlockMoving() const;

    // The slide a swipe from `start` to `end` asks of `block`: when its target cell is on the
    // board and empty, the grid changes at once and the tile moves there in 0.3 s, then
    // `settled` runs. False (nothing moves) otherwise.
    bool moveBlock(G5Block* block, const engine::Vec2& start, const engine::Vec2& end,
                   const std::function<void()>& settled);

    // The path walk from the start pipe; when it reaches the end pipe every tile on the path
    // shows its lit image ("game5/<code>_1.png"). True when connected.
    bool calcMoveResult();

    // The board change: every tile and the board image move by (-750, 0) in 0.3 s and remove
    // themselves; the next board is built from `next`, shifted right by 750, and moves by
    // (-750, 0) in 0.3 s.
    void switchBoard(const G5_Data::Map& next);

    // The grid as the rules see it.
    g5::Board rules() const;

    G5Block* blockAt(int row, int col) const;
    G5Block* startBlock() const { return m_startBlock; }
    G5Block* endBlock() const { return m_endBlock; }
    engine::Sprite* boardBg() const { return m_boardBg; }

private:
    G5Board() = default;
    void slideAll(float dx, bool removeAfter);

    engine::Sprite* m_boardBg = nullptr;         // not owned
    G5Block* m_startBlock = nullptr;             // not owned
    G5Block* m_endBlock = nullptr;               // not owned
    G5Block* m_grid[g5::kSide][g5::kSide] = {};  // not owned
};
