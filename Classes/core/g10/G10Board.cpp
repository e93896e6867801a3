/*
 * Turns what G10Grid decides on cells into moving nodes, and keeps new blocks coming. Each frame
 * update() runs a gravity pass; every fall it returns becomes a move action that ends in
 * onLanded(), where the grid judges the landing and the board then spawns the next block, removes
 * an arrow block or ends the level. New blocks pass through makeBlock() and registerBlock(), and
 * only the latter puts them into m_blocks and the grid. Selecting a block moves it from m_blocks
 * to m_selectedBlocks, while its grid cells stay taken until removeBlock(). Once m_gameOver is
 * set, no block is registered and no fall starts.
 */
#include "core/g10/G10Board.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/g10/G10Rules.h"
#include "core/g10/G10Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "util/GameLog.h"

using namespace engine;
using namespace g10;

namespace {

// The height uses kSpawnPitch, whereas startFall() places landing rows by kCellPitch, so a
// creation row is not drawn on the scale of the resting rows.
Vec2 creationPoint(SpriteType type, int col, int row) {
    const float x = kCellPitch * static_cast<float>(col) + (type == GroupBlock ? kGroupOffsetX : 0.f);
    return Vec2(x, kSpawnPitch * static_cast<float>(row));
}

void eraseFrom(std::vector<G10Sprite*>& list, G10Sprite* block) {
    list.erase(std::remove(list.begin(), list.end(), block), list.end());
}

}  // namespace

G10Board* G10Board::create(const G10BoardConfig& config, G10BoardListener* listener) {
    auto* board = new G10Board();
    if (!board->initBoard(config, listener)) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

bool G10Board::initBoard(const G10BoardConfig& config, G10BoardListener* listener) {
    if (!Node::init()) return false;
    m_config = config;
    m_listener = listener;
    setPosition(kBoardX, kBoardY);
    return true;
}

G10Board::~G10Board() {
    // Gives back only the references the two lists took in registerBlock(); a block is in one list
    // at a time, so none is released twice.
    for (G10Sprite* b : m_blocks) b->release();
    for (G10Sprite* b : m_selectedBlocks) b->release();
}

// The downcast holds because only G10Sprite pointers are written to the grid, by registerBlock()
// and changeSpriteArray().
G10Sprite* G10Board::blockAt(int col, int row) const { return static_cast<G10Sprite*>(m_grid.at(col, row)); }

void G10Board::changeSpriteArray(int col, int row, G10Sprite* block) { m_grid.set(col, row, block); }

float G10Board::timePerRow() const { return g10::timePerRow(m_config.speedStart, m_config.speedEnd, m_spawnCount); }

void G10Board::createQuestion() {
    m_grid.clear();
    int heights[kCols];
    int tallest = 0;
    int marked = 0;
    for (int col = 0; col < kCols; ++col) {
        heights[col] = getRandomNum(4, 7);
        // The strict comparison keeps the first of equal heights: 5, 7, 4, 7 marks column 1. Fall
        // time grows with height, so no unmarked block has a longer fall than the marked one,
        // whose landing starts the spawn chain.
        if (heights[col] > tallest) {
            tallest = heights[col];
            marked = col;
        }
    }
    for (int col = 0; col < kCols; ++col) createBlock(heights[col], col, col == marked);
    startGravity();
}

void G10Board::startGravity() {
    if (!m_gameOver) scheduleUpdate();
}

void G10Board::createQuestion1() { createBlock(kSpawnRow, static_cast<int>(lrand48() % kCols), true); }

void G10Board::createQuestion2() {
    const int col = static_cast<int>(lrand48() % kCols);
    if (getRandomNum(0, 1) == 0)
        createBlock(kSpawnRow, col, true);
    else
        createBlockGrounp(kGroupSpawnRow, col, true);
}

void G10Board::createQuestion3() {
    const int col = static_cast<int>(lrand48() % kCols);
    switch (getRandomNum(0, 3)) {
    case 0:
        createBlock(kSpawnRow, col, true);
        break;
    case 1:
        createBlockGrounp(kSpawnRow, col, true);
        break;
    case 2:
        createArrowBlock(kSpawnRow, col, true);
        break;
    default:
        createStopBlock(kSpawnRow, col, true);
        break;
    }
}

void G10Board::newBolck(float) {
    if (m_gameOver) return;
    if (m_listener && m_listener->boardPaused()) {
        // The spawn is not counted yet; update() calls again after the pause, so waiting does not
        // affect the fall speed that timePerRow() derives from m_spawnCount.
        m_spawnPending = true;
        return;
    }
    m_spawnPending = false;
    m_spawnCount += 1;
    switch (m_config.mapType) {
    case 1:
        createQuestion1();
        break;
    case 2:
        createQuestion2();
        break;
    case 3:
        createQuestion3();
        break;
    default:
        break;
    }
}

G10Sprite* G10Board::createBlock(int row, int col, bool spawnNext) {
    G10Sprite* block = makeBlock(NumberBlock, row, col, spawnNext);
    if (block) block->createLabel(static_cast<int>(lrand48() % 9 + 1), 0, OpNone);
    return block;
}

G10Sprite* G10Board::createBlockGrounp(int row, int col, bool spawnNext) {
    // A group needs a column to its right. With 7 columns a draw of 5 stays and covers 5 and 6,
    // while 6 has no neighbour and becomes 4.
    if (col >= kCols - 1) col = kCols - 3;
    G10Sprite* block = makeBlock(GroupBlock, row, col, spawnNext);
    if (block) {
        GroupOperands g = drawGroupOperands();
        block->createLabel(g.a, g.b, g.op);
    }
    return block;
}

G10Sprite* G10Board::createArrowBlock(int row, int col, bool spawnNext) {
    G10Sprite* block = makeBlock(ArrowBlock, row, col, spawnNext);
    if (!block) return nullptr;
    Sprite* arrow = Sprite::create("game10/zusai_1.png");
    // A missing picture costs only the looks: the block already exists, will fall, and still
    // carries its spawn mark.
    if (arrow) {
        const Size s = block->getContentSize();
        arrow->setPosition(0.5f * s.width, 0.5f * s.height);
        block->addChild(arrow);
    } else {
        GAME_LOG("arrow image missing");
    }
    return block;
}

G10Sprite* G10Board::createStopBlock(int row, int col, bool spawnNext) {
    return makeBlock(StopBlock, row, col, spawnNext);
}

G10Sprite* G10Board::makeBlock(SpriteType type, int row, int col, bool spawnNext) {
    G10Sprite* block = G10Sprite::create(type);
    if (!block) return nullptr;  // logged by the sprite
    block->setPosition(creationPoint(type, col, row));
    addChild(block);
    block->m_col = col;
    block->m_row = row;
    block->m_spawnNext = spawnNext;
    // The first fill must be in the grid before gravity starts, so it registers at once. Later
    // blocks are visible during the delay but are in neither the grid nor a list, so they cannot
    // fall or be picked.
    if (m_initialFill) {
        registerBlock(block);
    } else {
        block->runAction(Sequence::create(DelayTime::create(kRegisterDelay),
                                          CallFunc::create([this, block]() { registerBlock(block); }), nullptr));
    }
    return block;
}

void G10Board::registerBlock(G10Sprite* block) {
    if (m_gameOver) return;
    if (!m_grid.enter(block)) {
        // The cell it was made for is taken: its column can take no more blocks.
        GAME_LOG("no room for a new block in column " + std::to_string(block->m_col));
        endLevel();
        return;
    }
    // This reference belongs to the list. It follows the block into m_selectedBlocks and back, and
    // is released in removeBlock() or the destructor.
    block->retain();
    m_blocks.push_back(block);
}

void G10Board::update(float) {
    if (m_spawnPending && !(m_listener && m_listener->boardPaused())) newBolck(0.f);
    allBlockMove();
}

void G10Board::allBlockMove() {
    if (m_moveBusy) return;
    m_moveBusy = true;
    G10PassResult pass = m_grid.gravityPass(m_gameOver);
    if (pass.badKinds > 0) GAME_LOG("Error Type...");
    // The grid already holds these blocks at their destinations and has set m_moving, which only
    // land() clears. A fall that was not started here would leave its block stuck as moving.
    for (const G10Fall& fall : pass.falls) startFall(fall);
    m_moveBusy = false;
    if (pass.overflow) {
        GAME_LOG("a block has no room left below it");
        endLevel();
    }
}

void G10Board::startFall(const G10Fall& fall) {
    auto* block = static_cast<G10Sprite*>(fall.block);
    // The pace is fixed when the fall starts: 7 rows at 0.5 s per row take 3.5 s, even if further
    // spawns shorten the row time meanwhile.
    const float seconds = timePerRow() * static_cast<float>(fall.rows);
    const int col = fall.col;
    const int row = fall.toRow;
    block->runAction(
        Sequence::create(MoveTo::create(seconds, Vec2(block->getPositionX(), kCellPitch * static_cast<float>(row))),
                         CallFunc::create([this, block, col, row]() { onLanded(block, col, row); }), nullptr));
}

void G10Board::onLanded(G10Sprite* block, int col, int row) {
    const G10Landing landing = m_grid.land(block, col, row, m_gameOver);
    // Returns before the spawn step, so a landing that overflows a column makes no further block.
    if (landing.overflow) {
        endLevel();
        return;
    }
    // land() has already cleared the mark, so when a marked arrow block is removed on the next
    // line, removeBlock() does not spawn a second time.
    if (landing.spawnDue) spawnDue();
    if (landing.removeArrow) removeBlock(block);
    if (m_listener && !m_gameOver && m_reportLandings) m_listener->boardLanded();
}

void G10Board::spawnDue() {
    m_initialFill = false;
    newBolck(0.f);
}

// Takes a block out of the grid, its list and the scene. The cells are emptied first, so blocks
// above can fall on the next pass, and the new spawn comes last, when the old block is completely
// gone. A block found in neither list is not released for one, which keeps the reference count
// balanced.
void G10Board::removeBlock(G10Sprite* block) {
    m_grid.remove(block);
    const bool marked = block->m_spawnNext;
    block->m_spawnNext = false;
    // Keep it alive until it has left the lists and the tree.
    block->retain();
    const auto inList = [block](const std::vector<G10Sprite*>& list) {
        return std::find(list.begin(), list.end(), block) != list.end();
    };
    if (inList(m_blocks)) {
        eraseFrom(m_blocks, block);
        block->release();
    }
    if (inList(m_selectedBlocks)) {
        eraseFrom(m_selectedBlocks, block);
        block->release();
    }
    block->removeFromParent();
    block->release();
    if (marked) spawnDue();
}

void G10Board::endLevel() {
    if (m_gameOver) return;
    // Set before the listener is called, so the listener already sees gameOver() as true and a
    // nested call returns at the top.
    m_gameOver = true;
    m_spawnPending = false;
    unscheduleUpdate();
    if (m_listener) m_listener->boardOverflowed();
}

std::vector<int> G10Board::settledValues() const {
    std::vector<int> values;
    for (const G10Sprite* b : m_blocks) {
        if (!b->m_moving && b->m_touchable && !b->m_selected) values.push_back(b->m_result);
    }
    return values;
}

std::vector<int> G10Board::boardValues() const {
    std::vector<int> values;
    for (const std::vector<G10Sprite*>* list : {&m_blocks, &m_selectedBlocks}) {
        for (const G10Sprite* b : *list) {
            if (b->m_touchable) values.push_back(b->m_result);
        }
    }
    return values;
}

int G10Board::drawTarget(int mapType) const { return g10::nextTargetFor(mapType, boardValues()); }

bool G10Board::canMakeTarget(int target) const { return g10::canMake(boardValues(), target); }

G10Sprite* G10Board::hitIn(const std::vector<G10Sprite*>& list, const Vec2& world, bool needTouchable) const {
    for (G10Sprite* b : list) {
        // A moving block cannot be picked or deselected, as its cell is already its destination
        // while its picture is still on the way.
        if (b->m_moving || (needTouchable && !b->m_touchable)) continue;
        Rect box = b->getBoundingBox();
        // Only the corner is converted, the size stays in board units; the test therefore relies
        // on the board not being scaled or rotated on screen.
        box.origin = convertToWorldSpace(box.origin);
        if (box.containsPoint(world)) return b;
    }
    return nullptr;
}

bool G10Board::cancelTouchTarget(const Vec2& world) {
    G10Sprite* b = hitIn(m_selectedBlocks, world, false);
    if (!b) return false;
    b->m_selected = false;
    b->m_colorState = ColorNormal;
    // Erasing does not release, so the pointer stays valid for the push. The block goes to the end
    // of m_blocks, not to its former place.
    eraseFrom(m_selectedBlocks, b);
    m_blocks.push_back(b);  // the list's reference moves with it
    return true;
}

bool G10Board::isTouchTarget(const Vec2& world) {
    G10Sprite* b = hitIn(m_blocks, world, true);
    if (!b) return false;
    b->m_selected = true;
    // The list's reference moves along here too, so there is neither a retain nor a release.
    eraseFrom(m_blocks, b);
    m_selectedBlocks.push_back(b);
    b->m_colorState = ColorSelected;
    return true;
}

int G10Board::selectionSum() const {
    int sum = 0;
    for (const G10Sprite* b : m_selectedBlocks) sum += b->getResult();
    return sum;
}

void G10Board::clearSelection() {
    // Works on a copy because removeBlock() erases from m_selectedBlocks, which would invalidate a
    // loop over the list itself.
    const std::vector<G10Sprite*> selected = m_selectedBlocks;
    for (G10Sprite* b : selected) removeBlock(b);
}
