#pragma once
// One block of game 9 on either board: a sprite that knows its cell. The rule fields (col, row,
// moved) are the ones the fall rule of G9Grid reads and writes; `home` is where the sprite rests
// or is moving to on its board. Made through create(); the board sprite it is added to keeps it
// alive, and the boards' grids only point at it.

#include <string>

#include "engine/scene/Sprite.h"
#include "util/SpriteFile.h"

class G9Block : public engine::Sprite {
public:
    // An autoreleased block showing `file`, or null when the image cannot be read.
    static G9Block* create(const std::string& file) { return createFromFile<G9Block>(file); }

    using engine::Sprite::init;
    const char* typeName() const override { return "G9Block"; }

    int col = 0;
    int row = 0;
    bool assigned = false;
    engine::Vec2 home;
    bool moved = false;
    std::string text;  // the text of its group label
};
