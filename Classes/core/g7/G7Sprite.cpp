#include "core/g7/G7Sprite.h"

#include "engine/actions/Repeat.h"
#include "engine/actions/RotateTo.h"
#include "util/GameLog.h"

using namespace engine;

G7Sprite* G7Sprite::create(const G7SpriteProperty& property) {
    auto* symbol = new G7Sprite();
    symbol->m_property = property;
    if (!symbol->initWithFile(property.imageName())) {
        GAME_LOG("symbol image missing: " + property.imageName());
        delete symbol;
        return nullptr;
    }
    symbol->init();
    symbol->autorelease();
    return symbol;
}

bool G7Sprite::init() {
    if (!Sprite::init()) return false;
    if (m_property.rotation != 0) {
        runAction(RepeatForever::create(RotateBy::create(1.f, static_cast<float>(m_property.rotation))));
    }
    return true;
}
