#include "core/g5/G5Block.h"

G5Block* G5Block::create(const std::string& file) {
    auto* block = new G5Block();
    if (!block->initWithFile(file)) {
        delete block;
        return nullptr;
    }
    block->autorelease();
    return block;
}

bool G5Block::initWithFile(const std::string& file) { return engine::Sprite::initWithFile(file); }
