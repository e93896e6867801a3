/*
 * Keeps one board as two parallel lists, grid cells for the rules and sprites for the screen,
 * joined by a shared index. Creation fills both; layPath lets the route walk, the path marking and
 * the bomb placement work on the cells, then copies the outcome to the sprites. Most steps run as
 * actions on the blocks, so anyBlockMoving tells when such a step is over. The exit runs on the
 * board itself and reports through its callback instead.
 */
#include "core/g6/G6Board.h"

#include <cstdlib>
#include <string>

#include "core/g6/G6Block.h"
#include "core/g6/G6Bombs.h"
#include "core/g6/G6Trace.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "util/GameLog.h"

using namespace engine;

namespace {

const char* const kBlockImage = "game1/normal.png";
const float kLaterDelay = 0.8f;
const float kGrowTime = 0.3f;
const float kSlide = 750.f;
const float kSlideTime = 0.3f;
const float kBombWait = 0.3f;
const float kBombShown = 2.f;
const uint8_t kTracedOpacity = 155;

// printBlock: the weights row by row from the top, each row joined by ",".
void printBlock(const g6::G6Grid& grid) {
    // Row 0 stands at the bottom of the screen, so counting down prints the board the way it is
    // seen.
    for (int row = grid.size() - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < grid.size(); ++col) {
            if (col) line += ",";
            line += std::to_string(grid.at(col, row)->weight);
        }
        GAME_LOG(line);
    }
}

// Middle of a flip that shows `image`.
std::function<void(Node*)> showImage(const std::string& image) {
    // The path is captured by value because the action calls this long after the caller's
    // temporary string is gone.
    return [image](Node* node) {
        auto* block = dynamic_cast<G6Block*>(node);
        if (!block) return;
        block->setTexture(image);
        block->setScaleX(0.1f);
    };
}

}  // namespace

G6Board* G6Board::create(const G6_Data::_data& task, bool later) {
    auto* board = new G6Board();
    if (!board->initBoard(task, later)) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

bool G6Board::initBoard(const G6_Data::_data& task, bool later) {
    if (!Layer::init()) return false;
    // The size is checked before the grid and the layout are built from it.
    if (task.size < g6::kMinBoardSize || task.size > g6::kMaxBoardSize) {
        GAME_LOG("board size " + std::to_string(task.size) + " refused");
        return false;
    }
    m_task = task;
    m_grid = g6::G6Grid(task.size);
    const int n = task.size;
    // This block is never added to the board; it only supplies the image size that the layout
    // needs before the first real block can be placed.
    G6Block* probe = G6Block::create(kBlockImage);
    if (!probe) return false;
    const Size face = probe->getContentSize();
    const g6::G6Layout layout = g6::boardLayout(n, face.width, face.height);
    // Columns must stay the outer loop: the push order then equals col * n + row, the index by
    // which syncBlocks, cellAt and the grid find the same block. With n = 4, column 2, row 1 is
    // block 9.
    for (int col = 0; col < n; ++col) {
        for (int row = 0; row < n; ++row) {
            G6Block* block = G6Block::create(kBlockImage);
            if (!block) return false;
            block->col = col;
            block->row = row;
            // A later board starts 750 points to the right of its final place, exactly the
            // distance the slide below takes back.
            block->setPosition(layout.x(col) + (later ? kSlide : 0.f), layout.y(row));
            // The mask keeps bits 1 and 2, so L is 0, 2, 4 or 6 and the delay 0, 0.2, 0.4 or 0.6
            // s. A later board adds 0.8 s, so its slowest block is busy for 0.6 + 0.8 + 0.3 = 1.7
            // s.
            const int L = static_cast<int>(lrand48() & 6);
            const float delay = static_cast<float>(L) / 10.f + (later ? kLaterDelay : 0.f);
            // The blocks already stand at scale 1: the growth only keeps them busy a moment.
            block->runAction(
                Sequence::create(DelayTime::create(delay), Show::create(), ScaleTo::create(kGrowTime, 1.f), nullptr));
            // Runs beside the sequence above and ends after 0.3 s, while that one is still in its
            // delay of at least 0.8 s.
            if (later) block->runAction(MoveBy::create(kSlideTime, Vec2(-kSlide, 0.f)));
            m_blocks.push_back(block);
            addChild(block);
        }
    }
    return true;
}

void G6Board::layPath(const g6::StepObserver& onStep) {
    // The walk puts at least the start block into m_path, so a second call stops here and cannot
    // lay another path over the first.
    if (m_blocks.empty() || !m_path.empty()) return;
    int side = 0, k = 0;
    g6::G6Cell* start = g6::drawStartBlock(m_grid, &side, &k);
    GAME_LOG(std::to_string(side) + " " + std::to_string(k));
    g6::createBombLine(m_grid, start, m_path, m_task.d_max, [&onStep](const g6::G6Grid& grid, const g6::G6Cell& cell) {
        if (GameLog::shareLog()->accepts(kLogDebug)) {
            GAME_LOG("find " + std::to_string(cell.col) + " " + std::to_string(cell.row));
            printBlock(grid);
        }
        if (onStep) onStep(grid, cell);
    });
    // Marking has to come between the walk and the bombs: placeBombs sorts the cells by the kinds
    // and contact counts written here.
    g6::G6Cell* end = g6::markPath(m_grid, m_path);
    g6::G6BombPlan plan;
    const std::vector<g6::G6Cell*> bombs = g6::placeBombs(m_grid, m_task.bomb, &plan);
    GAME_LOG(std::to_string(plan.beside) + " " + std::to_string(plan.away));
    if (static_cast<int>(bombs.size()) < m_task.bomb) {
        GAME_LOG("only " + std::to_string(bombs.size()) + " of " + std::to_string(m_task.bomb) + " bombs fit");
    }
    // The flips started below read the sprite's kind, so the copy has to be made first.
    syncBlocks();
    m_startBlock = start ? m_blocks[static_cast<size_t>(m_grid.indexOf(*start))] : nullptr;
    m_endBlock = end ? m_blocks[static_cast<size_t>(m_grid.indexOf(*end))] : nullptr;
    for (const g6::G6Cell* cell : bombs) {
        G6Block* block = m_blocks[static_cast<size_t>(m_grid.indexOf(*cell))];
        // The display lasts 0.3 + 0.6 + 2 + 0.6 = 3.5 s. The second flip returns to the plain face
        // because shownKind is still Empty.
        block->runAction(Sequence::create(DelayTime::create(kBombWait), G6Block::createFlip(G6Block::showRealyView),
                                          DelayTime::create(kBombShown), G6Block::createFlip(G6Block::showTempView),
                                          nullptr));
    }
}

// The copy goes one way, from cells to sprites; a change to a block's fields does not reach the
// grid.
void G6Board::syncBlocks() {
    for (size_t i = 0; i < m_blocks.size(); ++i) {
        const g6::G6Cell& cell = m_grid.cell(static_cast<int>(i));
        m_blocks[i]->weight = cell.weight;
        m_blocks[i]->pathContacts = cell.pathContacts;
        m_blocks[i]->kind = cell.kind;
    }
}

// Looks at the blocks only, so an action on the board itself, such as the slide out, does not
// count.
bool G6Board::anyBlockMoving() const {
    for (const G6Block* b : m_blocks) {
        if (b->getNumberOfRunningActions() > 0) return true;
    }
    return false;
}

G6Block* G6Board::findBlockByPoint(const Vec2& world) const {
    for (G6Block* b : m_blocks) {
        if (b->getBoundingBoxInWorld().containsPoint(world)) return b;
    }
    return nullptr;
}

// Null and a block of another board both give kNoBlock.
int G6Board::indexOf(const G6Block* block) const {
    if (!block) return g6::kNoBlock;
    for (size_t i = 0; i < m_blocks.size(); ++i) {
        if (m_blocks[i] == block) return static_cast<int>(i);
    }
    return g6::kNoBlock;
}

G6Block* G6Board::cellAt(int col, int row) const {
    const int n = m_grid.size();
    if (col < 0 || row < 0 || col >= n || row >= n) return nullptr;
    return m_blocks[static_cast<size_t>(col * n + row)];
}

void G6Board::showEndPath() {
    for (G6Block* end : {m_startBlock, m_endBlock}) {
        if (!end) continue;
        // Set before the flip, since showTempView reads shownKind when the flip reaches its
        // middle.
        end->shownKind = G6_Data::Path;
        end->runAction(G6Block::createFlip(G6Block::showTempView));
    }
}

// Rewrites every block, so one that has just left the trace gets its full opacity back without
// being tracked.
void G6Board::refershOpacity(const g6::G6Trace& trace) {
    for (size_t i = 0; i < m_blocks.size(); ++i) {
        const bool in = trace.contains(static_cast<int>(i));
        m_blocks[i]->inTrace = in;
        m_blocks[i]->setOpacity(in ? kTracedOpacity : 255);
    }
}

// Resets only the blocks the trace still lists, so it has to be called before the trace is
// emptied.
void G6Board::clearTraceLook(const g6::G6Trace& trace) {
    for (int index : trace.blocks()) {
        if (index < 0 || index >= static_cast<int>(m_blocks.size())) continue;
        m_blocks[static_cast<size_t>(index)]->setOpacity(255);
        m_blocks[static_cast<size_t>(index)]->inTrace = false;
    }
}

bool G6Board::showAllBomb(const g6::G6Trace& trace) {
    // The verdict comes from the grid and the trace, but the choice of face below uses inTrace, so
    // refershOpacity must have run for this trace and clearTraceLook must not have.
    const bool right = !trace.hitsBomb(m_grid);
    for (G6Block* b : m_blocks) {
        if (b->kind != G6_Data::Bomb) continue;
        if (right) {
            b->runAction(
                Sequence::create(G6Block::createFlip(G6Block::showRealyView), DelayTime::create(1.4f), nullptr));
        } else if (b->inTrace) {
            // On a wrong trace the bombs it ran over turn first and the others 0.6 s later. Both
            // end together: 0.6 + 2 = 2.6 s here and 0.6 + 0.6 + 1.4 = 2.6 s below. The closing
            // delay keeps anyBlockMoving true while the faces are shown.
            b->runAction(Sequence::create(G6Block::createFlip(showImage(G6Block::getTextureByType(b->kind, true))),
                                          DelayTime::create(2.f), nullptr));
        } else {
            b->runAction(Sequence::create(DelayTime::create(0.6f),
                                          G6Block::createFlip(showImage(G6Block::getTextureByType(b->kind, false))),
                                          DelayTime::create(1.4f), nullptr));
        }
    }
    return right;
}

void G6Board::switchNewGame(const std::function<void()>& next) {
    // Once per board: while it slides the blocks are still again, and a second slide would run
    // the next step twice.
    if (m_leaving) return;
    m_leaving = true;
    for (G6Block* b : m_blocks) {
        // Cleared first so that the flip shows the plain face, also on the two ends that were
        // marked as path.
        b->shownKind = G6_Data::Empty;
        if (b->kind != G6_Data::Empty) b->runAction(G6Block::createFlip(G6Block::showTempView));
    }
    // The 0.6 s wait matches the length of the flips, so the slide starts when the faces are
    // closed. The next step runs before RemoveSelf, while this board is still in the scene, 0.9 s
    // after the call.
    runAction(Sequence::create(DelayTime::create(0.6f), MoveBy::create(kSlideTime, Vec2(-kSlide, 0.f)),
                               CallFunc::create([next]() {
                                   if (next) next();
                               }),
                               RemoveSelf::create(), nullptr));
}
