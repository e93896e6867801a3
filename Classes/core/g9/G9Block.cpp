#include "core/g9/G9Block.h"

#include "util/GameLog.h"

G9Block* G9Block::create(const std::string& file) {
    auto* block = new G9Block();
    if (!block->initWithFile(file)) {
        GAME_LOG("block image missing: " + file);
        delete block;
        return nullptr;
    }
    block->autorelease();
    return block;
}

bool G9Block::initWithFile(const std::string& file) { return engine::Sprite::initWithFile(file); }
