/*
 * Loads the sprite, then stores the property before running init(), which reads the rotation to
 * decide whether to spin; with those two steps swapped every symbol would stay still.
 */
#include "core/g7/G7Sprite.h"

#include "engine/actions/Repeat.h"
#include "engine/actions/RotateTo.h"
#include "util/SpriteFile.h"

using namespace engine;

G7Sprite* G7Sprite::create(const G7SpriteProperty& property) {
    G7Sprite* symbol = createFromFile<G7Sprite>(property.imageName());
    if (!symbol) {
        return nullptr;
    }
    symbol->m_property = property;
    symbol->init();
    return symbol;
}

bool G7Sprite::init() {
    if (!Sprite::init()) return false;
    if (m_property.rotation != 0) {
        runAction(RepeatForever::create(RotateBy::create(1.f, static_cast<float>(m_property.rotation))));
    }
    return true;
}
