/*
 * Builds two boards from one map: a target board that stays as built, and a play board where a
 * click removes a whole group and the blocks above fall. createBlock clears the old boards, fills
 * the target and then the play grid, and starts the drop; from then on blockAt turns a point into
 * a block and clickBlock acts on it. The grids and groups hold plain pointers to sprites that the
 * board nodes keep alive, so a removed block must leave both.
 */
#include "core/g9/G9Boards.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/MoveTo.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

namespace {

const char* const kUnitImage = "game9/g9_unit.png";

Vec2 homeOf(int col, int row, float cell) {
    // Half a cell leads to the centre: column 2, row 0 with a cell of 60 gives (150, 30).
    return Vec2((static_cast<float>(col) + 0.5f) * cell, (static_cast<float>(row) + 0.5f) * cell);
}

void moveHome(G9Block* b, float seconds) {
    // A block can be sent off again while it is still falling. Stopping the earlier move keeps two
    // moves from pulling at one position, and the tag leaves other actions running.
    b->stopActionByTag(G9Boards::kMoveTag);
    auto* move = MoveTo::create(seconds, b->home);
    if (!move) return;
    move->setTag(G9Boards::kMoveTag);
    b->runAction(move);
}

}  // namespace

G9Boards::Block* G9Boards::newBlock(Sprite* board, int col, int row, float cell, const std::string& text) {
    Block* b = Block::create(kUnitImage);
    if (!b) return nullptr;
    const float unit = b->getContentSize().width;
    b->col = col;
    b->row = row;
    b->assigned = true;
    b->text = text;
    b->home = homeOf(col, row, cell);
    // An image 100 wide in a cell of 60 is scaled by 0.6; one without width keeps its scale, which
    // avoids dividing by zero.
    b->setScale(unit > 0.f ? cell / unit : 1.f);
    b->setPosition(b->home);
    board->addChild(b);
    // The unscaled size is right for the label, since the block's scale applies to its children as
    // well.
    const Size size = b->getContentSize();
    if (Label* label = CREATE_LB(b, text, kLabelSize, Vec2(0.5f * size.width, 0.5f * size.height), "Thonburi")) {
        label->setTag(kLabelTag);
    }
    return b;
}

bool G9Boards::createBlock(const g9::MapShape& shape, Sprite* targetBoard, Sprite* playBoard) {
    // Clearing comes first, so a map that cannot be built does not leave the previous one on show.
    deleteBlocks();
    if (!targetBoard || !playBoard) return false;
    g9::BuiltMap built;
    if (!g9::buildMap(shape, built)) {
        GAME_LOG("map cannot be built");
        return false;
    }
    for (const auto& cell : built.dropped) {
        char line[48];
        std::snprintf(line, sizeof line, "删除 : %d ,%d", cell.first, cell.second);
        GAME_LOG(line);
    }

    m_targetGrid = g9::Grid<Block>(shape.cols, shape.rows);
    const float targetCell = targetBoard->getContentSize().width / static_cast<float>(shape.cols);
    for (const auto& group : built.target.groups) {
        for (const g9::BlockState* s : group) {
            if (Block* b = newBlock(targetBoard, s->col, s->row, targetCell, s->text))
                m_targetGrid.set(s->col, s->row, b);
        }
    }
    if (!built.play) return false;
    copyShowBlock(*built.play, playBoard);
    createDownAnimate();
    createStroke();
    return true;
}

void G9Boards::copyShowBlock(const g9::BlockBoard& source, Sprite* playBoard) {
    m_playBoard = playBoard;
    const Size size = playBoard->getContentSize();
    const float cell = size.width / static_cast<float>(source.grid.cols());
    // The board's lower left corner in its parent's coordinates, which holds for a centred anchor
    // and an unscaled board. Points given to blockAt must use the same coordinates.
    m_boardOrigin = Vec2(playBoard->getPositionX() - 0.5f * size.width, playBoard->getPositionY() - 0.5f * size.height);
    m_cellSize = Size(cell, cell);
    m_playGrid = g9::Grid<Block>(source.grid.cols(), source.grid.rows());
    m_groups.clear();
    for (const auto& group : source.groups) {
        g9::Group<Block> copied;
        for (const g9::BlockState* s : group) {
            Block* b = newBlock(playBoard, s->col, s->row, cell, s->text);
            // A block without an image is left out of the grid and the group alike, so the two
            // keep agreeing.
            if (!b) continue;
            m_playGrid.set(s->col, s->row, b);
            copied.push_back(b);
        }
        if (!copied.empty()) m_groups.push_back(std::move(copied));
    }
}

void G9Boards::createDownAnimate() {
    for (int i = 0; i < m_playGrid.cols(); ++i) {
        for (int j = 0; j < m_playGrid.rows(); ++j) {
            Block* b = m_playGrid.at(i, j);
            if (!b) continue;
            // Columns further right fall from higher.
            b->setPositionY(b->getPositionY() + 100.f * static_cast<float>(i) + 100.f);
            // The moves all take the same time, so column 3, raised by 400, covers four times the
            // way of column 0, raised by 100. Home was not raised, so each block ends in its cell.
            moveHome(b, kFallSeconds);
        }
    }
}

void G9Boards::createStroke() {
    for (const auto& group : m_groups) {
        for (Block* b : group) {
            const std::string sides = g9::outlineName(m_playGrid, group, b);
            if (!sides.empty()) b->setTexture("game9/" + sides + ".png");
        }
    }
}

void G9Boards::deleteBlocks() {
    // Target blocks are in no group, so the grids are the way to reach every block. Each grid is
    // emptied only after its sprites have been removed.
    for (g9::Grid<Block>* grid : {&m_targetGrid, &m_playGrid}) {
        for (int i = 0; i < grid->cols(); ++i) {
            for (int j = 0; j < grid->rows(); ++j) {
                if (Block* b = grid->at(i, j)) b->removeFromParent();
            }
        }
        *grid = g9::Grid<Block>();
    }
    // The groups point at blocks that are gone.
    m_groups.clear();
    m_playBoard = nullptr;
}

bool G9Boards::anyMoving() const {
    for (int i = 0; i < m_playGrid.cols(); ++i) {
        for (int j = 0; j < m_playGrid.rows(); ++j) {
            const Block* b = m_playGrid.at(i, j);
            if (b && b->getNumberOfRunningActions() > 0) return true;
        }
    }
    return false;
}

G9Boards::Block* G9Boards::blockAt(const Vec2& point) const {
    if (!hasPlayBoard() || !m_playBoard || m_cellSize.width <= 0.f) return nullptr;
    const Size size = m_playBoard->getContentSize();
    const float x = point.x - m_boardOrigin.x;
    const float y = point.y - m_boardOrigin.y;
    // This must come before the casts below: truncation turns -0.4 of a cell into 0, and a tap
    // just left of the board would hit column 0.
    if (x < 0.f || y < 0.f || x > size.width || y > size.height) return nullptr;
    return m_playGrid.at(static_cast<int>(x / m_cellSize.width), static_cast<int>(y / m_cellSize.height));
}

bool G9Boards::clickBlock(const Block* b) {
    if (!b) return false;
    for (auto it = m_groups.begin(); it != m_groups.end(); ++it) {
        // Blocks are matched by cell and not by pointer, so any block with the same column and row
        // finds the group.
        const bool hit =
            std::any_of(it->begin(), it->end(), [b](const Block* m) { return m->col == b->col && m->row == b->row; });
        if (!hit) continue;
        for (Block* m : *it) {
            // The cell is cleared while the block can still be read, because removal may free it.
            // The clicked block is normally one of these, so b must not be used after this loop.
            m_playGrid.set(m->col, m->row, nullptr);
            m->removeFromParent();
        }
        // The group has to go before the fall rule runs, or the rule would follow pointers to
        // removed blocks. Erasing also invalidates the iterator, and the return below keeps the
        // loop from using it.
        m_groups.erase(it);
        onDown(m_groups, m_playGrid, m_cellSize.width, true);
        return true;
    }
    return false;
}

void G9Boards::onDown(g9::Groups<Block> groups, g9::Grid<Block>& grid, float cell, bool animate) {
    // The groups came in by value, so the rule works on its own list while m_groups stays as it
    // is. The blocks are shared through pointers, so changes to their cells show in both.
    g9::onDown(groups, grid);
    for (int i = 0; i < grid.cols(); ++i) {
        for (int j = 0; j < grid.rows(); ++j) {
            Block* b = grid.at(i, j);
            if (!b || !b->moved) continue;
            b->home = homeOf(i, j, cell);
            // Blocks that fell earlier run a move to where they already are.
            if (animate)
                moveHome(b, kFallSeconds);
            else
                b->setPositionY(b->home.y);
        }
    }
}
