/*
 * Lays a task's blocks out on a layer and animates them through actions: build() makes and places
 * them, coverAll() turns the marked ones back, and reveal() sends them off the board. These calls
 * start the actions and return at once, so the caller watches allStill() to learn when the motion
 * is over. A block that has shrunk away leaves the scene graph but stays in m_blocks until
 * clear(), and the picks are plain pointers into that list, so they are dropped together with it.
 */
#include "core/g1/G1Board.h"

#include <algorithm>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

namespace {

const char* const kPlainFace = "game1/normal.png";

// Grows a block in after `delay`: show, then scale to 1 in 0.3 s.
FiniteTimeAction* growIn(float delay) {
    return Sequence::create(DelayTime::create(delay), Show::create(), ScaleTo::create(0.3f, 1.f), nullptr);
}

// Shrinks a block away after `delay` and removes it.
FiniteTimeAction* shrinkAway(float delay) {
    // RemoveSelf takes the block out of the scene graph while m_blocks still holds it; blockAt()
    // recognises such a block by its missing parent.
    return Sequence::create(DelayTime::create(delay), ScaleTo::create(0.3f, 0.01f), RemoveSelf::create(), nullptr);
}

}  // namespace

G1Board* G1Board::create() { return engine::create<G1Board>(); }

G1Board::~G1Board() = default;

bool G1Board::build(const G1TaskPlan& plan, const G1Draw& draw) {
    clear();
    std::vector<Block*> made;
    made.reserve(plan.faces.size());
    // All blocks are made before the first one is added, so a failed image leaves the layer empty
    // instead of half filled.
    for (size_t k = 0; k < plan.faces.size(); ++k) {
        Block* block = Block::create(kPlainFace);
        if (!block) {
            break;
        }
        made.push_back(block);
    }
    if (made.empty() || made.size() != plan.faces.size()) {
        GAME_LOG("board not built: plain face missing");
        return false;
    }
    const Size face = made.front()->getContentSize();
    const G1Grid grid = g1Grid(face.width, face.height, plan.columns, plan.rows);
    size_t next = 0;
    for (int i = 0; i < plan.columns; ++i) {
        for (int j = 0; j < plan.rows; ++j) {
            Block* block = made[next++];
            block->setPosition(static_cast<float>(grid.x0 + i * grid.pitchX),
                               static_cast<float>(grid.y0 + j * grid.pitchY));
            block->col = i;
            block->row = j;
            block->disabled = false;
            block->color = plan.faces[static_cast<size_t>(i * plan.rows + j)];
            block->shownColor = G1_Data::Normal;
            block->setScale(0.1f);
            block->setVisible(false);
            addChild(block);
            m_blocks.push_back(block);

            // The mask 6 keeps two bits, so the lead is 0, 2, 4 or 6 tenths of a second. With lead
            // 2 a marked block waits 0.2 s, grows for 0.3 s, rests 0.4 + 0.5 s and flips for 0.6
            // s, which makes 2.0 s.
            const int lead = static_cast<int>(draw() & 6);
            const float delay = static_cast<float>(lead) / 10.f;
            if (block->color == G1_Data::Normal) {
                block->runAction(growIn(delay));
                continue;
            }
            // Every face is fully shown 2.0 s after the board was made, whatever its lead.
            block->runAction(Sequence::create(growIn(delay),
                                              DelayTime::create(static_cast<float>(6 - lead) * 0.1f + 0.5f),
                                              Block::createFlip(Block::showShowBlock), nullptr));
        }
    }
    return true;
}

void G1Board::coverAll() {
    for (size_t k = 0; k < m_blocks.size(); ++k) {
        Block* block = m_blocks[k];
        if (block->color == G1_Data::Normal) {
            continue;
        }
        // Set before the flip starts, because showMaskBlock reads shownColor when the flip reaches
        // its middle. The delay uses the list index, so skipped plain blocks still take up their
        // 0.03 s: index 9 starts at 0.30 s.
        block->shownColor = G1_Data::Normal;
        block->runAction(Sequence::create(DelayTime::create(static_cast<float>(k + 1) * 0.03f),
                                          Block::createFlip(Block::showMaskBlock), nullptr));
    }
}

void G1Board::showPickedFace(Block* block, bool right) {
    if (!block) {
        return;
    }
    if (right) {
        block->shownColor = block->color;
    }
    block->showFace(block->shownColor);
    if (!right) {
        const Size size = block->getContentSize();
        CREATE_SP(block, "main/error.png", Vec2(0.5f * size.width, 0.5f * size.height), 1.f);
    }
}

G1Board::Block* G1Board::blockAt(const Vec2& point) const {
    for (Block* block : m_blocks) {
        // A block that already left the board cannot be touched.
        Node* parent = block->getParent();
        if (!parent) {
            continue;
        }
        // The bounding box is in the parent's coordinates, so the world point is converted to that
        // space first.
        if (block->getBoundingBox().containsPoint(parent->convertToNodeSpace(point))) {
            return block;
        }
    }
    return nullptr;
}

bool G1Board::allStill() const {
    for (const Block* block : m_blocks) {
        if (block->getNumberOfRunningActions() > 0) {
            return false;
        }
    }
    return true;
}

void G1Board::reveal(bool allRight, const Block* wrong, G1Face asked, const G1Draw& draw) {
    for (Block* block : m_blocks) {
        // Drawn before the branches so that each block uses one draw whatever the outcome.
        const float r = static_cast<float>(draw() % 5);
        if (allRight) {
            block->runAction(shrinkAway(0.2f + 0.1f * r));
            continue;
        }
        block->shownColor = block->color;
        if (block->color == G1_Data::Normal || block == wrong) {
            // With r = 4 these start shrinking at 3.6 s; the blocks that flip first start at 0.6 +
            // 2.3 + 0.4 = 3.3 s, so for equal r the plain and wrong ones go last.
            block->runAction(shrinkAway(3.2f + 0.1f * r));
            continue;
        }
        block->removeAllChildren();
        // Only the kind that was asked turns face up; the rest turn over still covered.
        const bool faceUp = block->color == asked;
        block->runAction(Sequence::create(Block::createFlip(faceUp ? Block::showMaskBlock : nullptr),
                                          shrinkAway(2.3f + 0.1f * r), nullptr));
    }
}

void G1Board::pick(Block* block, bool right) {
    if (right) {
        m_picked.push_back(block);
    } else {
        m_wrong = block;
    }
}

bool G1Board::isPicked(const Block* block) const {
    return std::find(m_picked.begin(), m_picked.end(), block) != m_picked.end();
}

void G1Board::clear() {
    removeAllChildren();
    m_blocks.clear();
    m_picked.clear();
    m_wrong = nullptr;
}
