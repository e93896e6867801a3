#pragma once
// One tile of game 5: a sprite drawn from "game5/<code>.png" that knows its cell and the cell
// record it was made from. Made only through create(); the scene graph (the board layer) keeps
// it alive, and the record (shared by the game layer) outlives it.

#include <string>

#include "data/GameData.h"
#include "engine/scene/Sprite.h"
#include "util/SpriteFile.h"

class G5Block : public engine::Sprite {
public:
    // An autoreleased tile drawn from `file`, or null when the image cannot be loaded.
    static G5Block* create(const std::string& file) { return createFromFile<G5Block>(file); }

    using engine::Sprite::init;
    const char* typeName() const override { return "G5Block"; }

    int col = 0;
    int row = 0;
    G5_Data::_data* cellData = nullptr;  // not owned
};
