// The node makers of Function.h.
#include "util/Function.h"

#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "util/GameLog.h"

using namespace engine;

// Callers must check for null before using the sprite, since a failed image load is logged and not
// fatal.
Sprite* CREATE_SP(Node* parent, const std::string& image, const Vec2& position, float scale) {
    Sprite* sprite = Sprite::create(image);
    if (!sprite) {
        GAME_LOG("sprite not created: " + image);
        return nullptr;
    }
    sprite->setPosition(position);
    sprite->setScale(scale);
    if (parent) parent->addChild(sprite);
    return sprite;
}

Label* CREATE_LB(Node* parent, const std::string& text, int fontSize, const Vec2& position,
                 const std::string& fontName) {
    Label* label = Label::createWithSystemFont(text, fontName, static_cast<float>(fontSize));
    // The log names the font, not the text, so search for the font name when a label is missing.
    if (!label) {
        GAME_LOG("label not created in font " + fontName);
        return nullptr;
    }
    label->setPosition(position);
    if (parent) parent->addChild(label);
    return label;
}

namespace {

// Shared by both menu item makers, which differ only in the opacity of the pressed image.
MenuItemSprite* makeItem(const std::string& image, const Vec2& position, const std::function<void(Ref*)>& callback,
                         int tag, uint8_t pressedOpacity) {
    // Two separate sprites of one image are needed, because the opacity set below on the pressed
    // one must not dim the normal one.
    Sprite* normal = Sprite::create(image);
    Sprite* pressed = Sprite::create(image);
    if (!normal || !pressed) {
        GAME_LOG("menu item image not created: " + image);
        return nullptr;
    }
    pressed->setOpacity(pressedOpacity);
    MenuItemSprite* item = MenuItemSprite::create(normal, pressed, callback);
    if (!item) return nullptr;
    item->setPosition(position);
    // -1 means "leave the tag alone", so it cannot be requested as a tag here.
    if (tag != -1) item->setTag(tag);
    return item;
}

}  // namespace

MenuItemSprite* CREATE_MISP(const std::string& image, const Vec2& position, const std::function<void(Ref*)>& callback,
                            int tag) {
    // 178 of 255 is about 70 percent opacity, which shows the press by letting the background
    // through.
    return makeItem(image, position, callback, tag, 178);
}

MenuItemSprite* createSameImageItem(const std::string& image, const Vec2& position,
                                    const std::function<void(Ref*)>& callback, int tag) {
    // 255 is fully opaque, so pressing the item does not change its look.
    return makeItem(image, position, callback, tag, 255);
}
