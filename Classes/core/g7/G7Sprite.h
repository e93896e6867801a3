#pragma once
// One symbol of game 7 on the board: its image from the property, and a spin of `rotation`
// degrees every second, forever, when the property spins. `right` marks the target.
// Made only through create(); the scene graph (the background) keeps it alive.

#include "core/g7/G7SpriteProperty.h"
#include "engine/scene/Sprite.h"

class G7Sprite : public engine::Sprite {
public:
    // An autoreleased symbol showing "game7/<shape>_<color>_<variant>.png", or null (and a log
    // line) when the image cannot be loaded.
    static G7Sprite* create(const G7SpriteProperty& property);

    // Starts the endless spin when the property spins; always true.
    bool init() override;
    virtual bool getRight() const { return m_right; }
    virtual void setRight(bool right) { m_right = right; }

    const G7SpriteProperty& property() const { return m_property; }
    const char* typeName() const override { return "G7Sprite"; }

private:
    G7SpriteProperty m_property;
    bool m_right = false;
};
