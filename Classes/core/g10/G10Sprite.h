#pragma once
// One block of game 10: a number (1..9), a group of two cells with a small expression, an arrow
// block or a stop block. The sprite carries the rule fields the board reads (G10BlockState) and
// re-applies its tint every frame: yellow normally, blue while selected.
// Made only through create(); the scene graph (the board node) keeps it alive.

#include "core/g10/G10Grid.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Label;
}

class G10Sprite : public engine::Sprite, public g10::G10BlockState {
public:
    // An autoreleased block of `type`, or null when it cannot be built.
    static G10Sprite* create(g10::SpriteType type);

    using engine::Sprite::init;
    // Kind, image (none for an unknown kind), touchable flag, cleared marks, normal tint, value 0.
    virtual bool init(g10::SpriteType type);
    virtual int getResult() const { return m_result; }
    virtual void setResult(int value) { m_result = value; }
    virtual g10::SpriteType getSpriteType() const { return m_spriteType; }
    virtual void setSpriteType(g10::SpriteType type) { m_spriteType = type; }

    // The block's text and value: "a op b" and its result on a group block, "a" and a otherwise.
    void createLabel(int a, int b, g10::OperateType op);

    void update(float dt) override;
    const char* typeName() const override { return "G10Sprite"; }

    // The text shown on the block, null on arrow and stop blocks.
    engine::Label* label() const { return m_label; }

private:
    engine::Label* m_label = nullptr;
};
