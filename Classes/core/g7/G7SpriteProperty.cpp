/*
 * Keeps a symbol's letters in step with its indices and compares symbols by their numbers alone.
 * Values outside the lists are pulled to the nearest end, so make(7, -1, 5, 0) gives shape 4,
 * colour 0 and variant 3, the image "game7/f_r_3.png".
 */
#include "core/g7/G7SpriteProperty.h"

#include <algorithm>

namespace {

int clampIndex(int index, int count) { return std::min(std::max(index, 0), count - 1); }

}  // namespace

G7SpriteProperty G7SpriteProperty::make(int shapeIndex, int colorIndex, int variant, int rotation) {
    G7SpriteProperty p;
    p.setShape(shapeIndex);
    p.setColor(colorIndex);
    // Variants count from 1, unlike the two indices, so clampIndex does not fit here.
    p.variant = std::min(std::max(variant, 1), kG7VariantCount);
    p.rotation = rotation;
    return p;
}

void G7SpriteProperty::setShape(int index) {
    shapeIndex = clampIndex(index, kG7ShapeCount);
    shape = std::string(1, kG7Shapes[shapeIndex]);
}

void G7SpriteProperty::setColor(int index) {
    colorIndex = clampIndex(index, kG7ColorCount);
    color = std::string(1, kG7Colors[colorIndex]);
}

std::string G7SpriteProperty::imageName() const {
    return "game7/" + shape + "_" + color + "_" + std::to_string(variant) + ".png";
}

bool sameSymbol(const G7SpriteProperty& a, const G7SpriteProperty& b) {
    // Rotation counts too: one image spinning at -60 and at 60 is two different symbols.
    return a.shapeIndex == b.shapeIndex && a.colorIndex == b.colorIndex && a.variant == b.variant &&
           a.rotation == b.rotation;
}

bool checkVectorHaveVector(const std::vector<G7SpriteProperty>& list, const G7SpriteProperty& p) {
    return std::any_of(list.begin(), list.end(), [&](const G7SpriteProperty& q) { return sameSymbol(q, p); });
}
