/*
 * Makes a tile from an image; its creator fills the cell fields.
 */
#include "core/g5/G5Block.h"

#include "util/SpriteFile.h"

G5Block* G5Block::create(const std::string& file) { return createFromFile<G5Block>(file); }
