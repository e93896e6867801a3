/*
 * Loads a block's image; the board code fills in its cell.
 */
#include "core/g9/G9Block.h"

#include "util/SpriteFile.h"

G9Block* G9Block::create(const std::string& file) { return createFromFile<G9Block>(file); }
