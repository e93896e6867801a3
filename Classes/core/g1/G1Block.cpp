/*
 * Gives a block its face images and the actions that turn it over. A flip narrows the block almost
 * edge-on, runs a middle step that can swap the image while little of it shows, and widens it
 * again; showShowBlock() and showMaskBlock() have the signature that step needs.
 */
#include "core/g1/G1Block.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "util/SpriteFile.h"

using namespace engine;

namespace {

// Seconds for each half, so a whole flip takes 0.6 s.
const float kFlipHalf = 0.3f;
const float kEdgeOn = 0.1f;

}  // namespace

G1Block* G1Block::create(const std::string& file) { return createFromFile<G1Block>(file); }

std::string G1Block::getTextureByColor(G1_Data::BlockColor color) {
    switch (color) {
    case G1_Data::Green:
        return "game1/green.png";
    case G1_Data::Blue:
        return "game1/blue.png";
    case G1_Data::Circle:
        return "game1/yuan.png";
    case G1_Data::Triangle:
        return "game1/sanjiao.png";
    case G1_Data::GreenCircle:
        return "game1/greenround.png";
    case G1_Data::GreenTriangle:
        return "game1/greenth.png";
    case G1_Data::Normal:
        return "game1/normal.png";
    }
    return "";
}

// Returns false and keeps the current texture when the color has no image name.
bool G1Block::showFace(G1_Data::BlockColor face) {
    const std::string image = getTextureByColor(face);
    if (image.empty()) {
        return false;
    }
    return setTexture(image);
}

// Works on the node passed in, and ignores null or a node of another class. Setting the scale to
// edge-on lets a widening that follows start from there.
void G1Block::showShowBlock(Node* node) {
    auto* block = dynamic_cast<G1Block*>(node);
    if (!block) {
        return;
    }
    block->showFace(block->color);
    block->setScaleX(kEdgeOn);
}

// Same step with shownColor as the face instead of color.
void G1Block::showMaskBlock(Node* node) {
    auto* block = dynamic_cast<G1Block*>(node);
    if (!block) {
        return;
    }
    block->showFace(block->shownColor);
    block->setScaleX(kEdgeOn);
}

// Narrows x only and brings y to 1; createOutspread() takes both axes to 1.
ActionInterval* G1Block::createContract() { return ScaleTo::create(kFlipHalf, kEdgeOn, 1.f); }

ActionInterval* G1Block::createOutspread() { return ScaleTo::create(kFlipHalf, 1.f); }

FiniteTimeAction* G1Block::createFlip(const std::function<void(Node*)>& middle) {
    // An empty function cannot be called, so the middle step is left out and the block turns
    // without changing its face.
    if (!middle) {
        return Sequence::create(createContract(), createOutspread(), nullptr);
    }
    return Sequence::create(createContract(), CallFuncN::create(middle), createOutspread(), nullptr);
}
