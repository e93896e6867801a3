/*
 * Swaps a block's picture halfway through a horizontal squeeze, so it looks like a card turning
 * over. createFlip chains the squeeze, a callback and the widening; the callbacks read kind or
 * shownKind when they run, so a caller may set those fields after building the flip.
 */
#include "core/g6/G6Block.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "util/SpriteFile.h"

using namespace engine;

namespace {

const float kFlipHalf = 0.3f;
const float kEdgeOn = 0.1f;

}  // namespace

G6Block* G6Block::create(const std::string& file) { return createFromFile<G6Block>(file); }

// Empty, like a value outside the enum, ends at the plain face.
std::string G6Block::faceOf(G6_Data::BlockType kind) {
    switch (kind) {
    case G6_Data::Bomb:
        return "game6/bomb.png";
    case G6_Data::Path:
        return "game6/result.png";
    case G6_Data::Empty:
        break;
    }
    return "game6/normal.png";
}

std::string G6Block::getTextureByType(G6_Data::BlockType kind, bool trodden) {
    if (kind == G6_Data::Bomb) return trodden ? "game6/bomb_an.png" : "game6/boom.png";
    return faceOf(kind);
}

void G6Block::showRealyView(Node* node) {
    // The cast gives null for a null node or another class, and the callback then does nothing.
    auto* block = dynamic_cast<G6Block*>(node);
    if (!block) return;
    block->setTexture(faceOf(block->kind));
    block->setScaleX(kEdgeOn);
}

void G6Block::showTempView(Node* node) {
    auto* block = dynamic_cast<G6Block*>(node);
    if (!block) return;
    block->setTexture(faceOf(block->shownKind));
    block->setScaleX(kEdgeOn);
}

ActionInterval* G6Block::createContract() { return ScaleTo::create(kFlipHalf, kEdgeOn, 1.f); }

ActionInterval* G6Block::createOutspread() { return ScaleTo::create(kFlipHalf, 1.f); }

FiniteTimeAction* G6Block::createFlip(const std::function<void(Node*)>& middle) {
    // An empty function is not wrapped in a callback; the flip still takes 0.6 s.
    if (!middle) return Sequence::create(createContract(), createOutspread(), nullptr);
    return Sequence::create(createContract(), CallFuncN::create(middle), createOutspread(), nullptr);
}
