/*
 * Builds a block in two steps: create() sets up its kind, image and rule fields, then
 * createLabel() gives it a text and a value according to that kind. From then on the scheduled
 * update turns m_colorState into a tint, so other code changes the colour by setting that field.
 */
#include "core/g10/G10Sprite.h"

#include <string>

#include "core/g10/G10Rules.h"
#include "engine/scene/Label.h"
#include "util/GameLog.h"

using namespace engine;
using namespace g10;

namespace {

const char* imageOf(SpriteType type) {
    switch (type) {
    case NumberBlock:
        return "game10/shuzi.png";
    case GroupBlock:
        return "game10/shuzizu.png";
    case ArrowBlock:
    case StopBlock:
        return "game10/zusai_0.png";
    }
    return nullptr;
}

}  // namespace

G10Sprite* G10Sprite::create(SpriteType type) {
    auto* block = new G10Sprite();
    if (!block->init(type)) {
        // Not yet handed to the autorelease pool, so it is deleted directly.
        delete block;
        return nullptr;
    }
    block->autorelease();
    return block;
}

bool G10Sprite::init(SpriteType type) {
    const char* image = imageOf(type);
    if (image ? !Sprite::initWithFile(image) : !Sprite::init()) {
        GAME_LOG(std::string("block image missing: ") + (image ? image : "(none)"));
        return false;
    }
    m_spriteType = type;
    m_touchable = type != ArrowBlock && type != StopBlock;
    m_moving = false;
    m_spawnNext = false;
    m_selected = false;
    m_leftGap = 0;
    m_colorState = ColorNormal;
    m_result = 0;
    update(0.f);  // tinted from its first frame on, not only after its first update
    scheduleUpdate();
    return true;
}

// Needs the kind set by init(): 7, 2 and OpDiv give a group block the value 3, other kinds the
// value 7. The value is stored before the label is made, so it stands even if that fails.
void G10Sprite::createLabel(int a, int b, OperateType op) {
    std::string text;
    if (m_spriteType == GroupBlock) {
        text = groupText(a, b, op);
        m_result = groupValue(a, b, op);
    } else {
        text = std::to_string(a);
        m_result = a;
    }
    Label* label = Label::createWithSystemFont(text, "Arial", 40);
    if (!label) {
        GAME_LOG("block label could not be made");
        return;
    }
    label->setTextColor(Color3B::BLACK);
    const Size s = getContentSize();
    label->setPosition(0.5f * s.width, 0.5f * s.height);
    addChild(label);
    m_label = label;
}

// Any other colour state keeps the last tint.
void G10Sprite::update(float) {
    if (m_colorState == ColorSelected) {
        setColor(Color3B(0, 0, 255));
    } else if (m_colorState == ColorNormal) {
        setColor(Color3B(255, 255, 0));
    }
}
