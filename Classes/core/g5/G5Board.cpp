/*
 * Keeps a grid of tile pointers in step with the sprites on screen and answers path questions from
 * it. createBlock fills the grid from cell records, moveBlock changes the grid first and animates
 * afterwards, and calcMoveResult turns the grid into plain cells through rules() and hands them to
 * g5::walkPath. Until createBlock has run the grid is empty and lookups find no tile. A board
 * change relies on the old nodes staying children until their own slide removes them.
 */
#include "core/g5/G5Board.h"

#include <string>

#include "core/g5/G5Problems.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "util/GameLog.h"

using engine::Vec2;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kChangeShift = 750.f;

}  // namespace

G5Board* G5Board::create() {
    auto* board = new G5Board();
    if (!board->init()) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

void G5Board::createBlock(const G5_Data::Map& rows) {
    m_startBlock = nullptr;
    m_endBlock = nullptr;
    m_boardBg = engine::Sprite::create("game5/bg.png");
    if (m_boardBg) {
        m_boardBg->setPosition(g5::kBoardX, g5::kBoardY);
        addChild(m_boardBg);
    } else {
        GAME_LOG("game5/bg.png missing");
    }
    // Only the pointers are cleared, so the tiles of a previous board can still be on screen,
    // sliding out.
    for (auto& row : m_grid) {
        for (G5Block*& cell : row) cell = nullptr;
    }
    for (size_t r = 0; r < rows.size() && r < static_cast<size_t>(g5::kSide); ++r) {
        for (size_t c = 0; c < rows[r].size() && c < static_cast<size_t>(g5::kSide); ++c) {
            G5_Data::_data* cell = rows[r][c];
            if (!cell || cell->code == "null") continue;
            G5Block* block = G5Block::create("game5/" + cell->code + ".png");
            if (!block) {
                // G5Problems refuses unknown codes; a missing image leaves the cell empty.
                GAME_LOG("no tile image for code " + cell->code);
                continue;
            }
            block->col = static_cast<int>(c);
            block->row = static_cast<int>(r);
            block->cellData = cell;
            block->setPosition(g5::cellX(block->col), g5::cellY(block->row));
            addChild(block);
            m_grid[r][c] = block;
            // Cells are read in row-major order, so the first code with an "a" becomes the start
            // and the second the end. A further one is an ordinary tile to the walk, because
            // rules() sets the end flag from these two pointers.
            if (cell->code.find('a') == std::string::npos) continue;
            if (!m_startBlock) {
                m_startBlock = block;
            } else if (!m_endBlock) {
                m_endBlock = block;
            }
        }
    }
}

G5Block* G5Board::findBlockByPoint(const Vec2& point) const {
    // The index is row-major: 6 is row 6 / 4 = 1, column 6 % 4 = 2.
    const int index = g5::cellAtPoint(point.x, point.y);
    if (index < 0) return nullptr;
    return m_grid[index / g5::kSide][index % g5::kSide];
}

// Looks at the current grid only, so after a board change the outgoing tiles do not count.
bool G5Board::anyBlockMoving() const {
    for (const auto& row : m_grid) {
        for (const G5Block* block : row) {
            if (block && block->getNumberOfRunningActions() > 0) return true;
        }
    }
    return false;
}

bool G5Board::moveBlock(G5Block* block, const Vec2& start, const Vec2& end, const std::function<void()>& settled) {
    if (!block) return false;
    const g5::Dir dir = g5::swipeDirection(start.x, start.y, end.x, end.y);
    int col = block->col;
    int row = block->row;
    // The offset mirrors the grid step in screen points. A tile in column 2 swiped left goes to
    // column 1, from x 431.5 to 279.5; a step down adds one to the row but subtracts 152 from y.
    Vec2 offset;
    switch (dir) {
    case g5::Left:
        --col;
        offset = Vec2(-g5::kPitch, 0.f);
        break;
    case g5::Right:
        ++col;
        offset = Vec2(g5::kPitch, 0.f);
        break;
    case g5::Down:
        ++row;
        offset = Vec2(0.f, -g5::kPitch);
        break;
    case g5::Up:
        --row;
        offset = Vec2(0.f, g5::kPitch);
        break;
    default:
        return false;
    }
    GAME_LOG(std::to_string(col) + " " + std::to_string(row));
    const bool onBoard = col >= 0 && col < g5::kSide && row >= 0 && row < g5::kSide;
    // onBoard comes first because the grid lookup after it would read outside the array for a
    // target such as column 4.
    if (!onBoard || m_grid[row][col] || !block->cellData || !block->cellData->movable) {
        GAME_LOG(std::to_string(col) + " " + std::to_string(row));
        return false;
    }
    // The old slot is cleared while block->row and block->col still name it; updating them earlier
    // would wipe the slot just filled. From here lookups find the tile at its target, although the
    // sprite is still sliding.
    m_grid[row][col] = block;
    m_grid[block->row][block->col] = nullptr;
    block->col = col;
    block->row = row;
    GAME_LOG(std::to_string(col) + " " + std::to_string(row));
    block->runAction(
        engine::Sequence::create(engine::MoveBy::create(kSlideSeconds, offset), engine::CallFunc::create(settled)));
    return true;
}

g5::Board G5Board::rules() const {
    g5::Board board;
    for (int r = 0; r < g5::kSide; ++r) {
        for (int c = 0; c < g5::kSide; ++c) {
            const G5Block* block = m_grid[r][c];
            g5::Cell cell = g5CellOf(block ? block->cellData : nullptr);
            // The end pipes are the tiles the board picked when it was built.
            cell.end = block && (block == m_startBlock || block == m_endBlock);
            board[static_cast<size_t>(g5::indexOf(r, c))] = cell;
        }
    }
    return board;
}

bool G5Board::calcMoveResult() {
    if (!m_startBlock || !m_endBlock) return false;
    const g5::Walk walk = g5::walkPath(rules());
    if (!walk.connected) return false;
    GAME_LOG("connected");
    for (int index : walk.cells) {
        G5Block* block = m_grid[index / g5::kSide][index % g5::kSide];
        // Nothing is lit on a partial path, since an unconnected walk has already returned.
        if (block && block->cellData) block->setTexture("game5/" + block->cellData->code + "_1.png");
    }
    return true;
}

void G5Board::slideAll(float dx, bool removeAfter) {
    auto slide = [&](engine::Node* node) {
        if (!node) return;
        auto* move = engine::MoveBy::create(kSlideSeconds, Vec2(dx, 0.f));
        if (removeAfter) {
            node->runAction(engine::Sequence::create(move, engine::RemoveSelf::create()));
        } else {
            node->runAction(move);
        }
    };
    slide(m_boardBg);
    for (auto& row : m_grid) {
        for (G5Block* block : row) slide(block);
    }
}

void G5Board::switchBoard(const G5_Data::Map& next) {
    // This has to come before createBlock, which overwrites the grid and m_boardBg that slideAll
    // uses to reach the old nodes.
    slideAll(-kChangeShift, true);
    createBlock(next);
    if (m_boardBg) m_boardBg->setPositionX(m_boardBg->getPosition().x + kChangeShift);
    for (auto& row : m_grid) {
        for (G5Block* block : row) {
            // The shift cancels the slide that follows: column 0 is placed at 127.5, starts from
            // 877.5 and ends at 127.5 again, where the hit test expects it.
            if (block) block->setPositionX(block->getPosition().x + kChangeShift);
        }
    }
    slideAll(-kChangeShift, false);
}

G5Block* G5Board::blockAt(int row, int col) const {
    if (row < 0 || row >= g5::kSide || col < 0 || col >= g5::kSide) return nullptr;
    return m_grid[row][col];
}
