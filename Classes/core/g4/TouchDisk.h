#pragma once
// The touch area of one option: the size of "game4/blue_1_R.png", drawing nothing itself; the
// option's rings are its children. It knows whether it is the right answer.
//
// Our nodes pass their opacity on to their children, so the area stays fully opaque and simply
// skips its own drawing (a transparent area with visible rings). Made only through create();
// the scene graph keeps it alive.

#include "engine/scene/Sprite.h"
#include "util/SpriteFile.h"

class TouchDisk : public engine::Sprite {
public:
    // An autoreleased area, or null when its image cannot be loaded.
    static TouchDisk* create() { return createFromFile<TouchDisk>("game4/blue_1_R.png"); }

    bool init() override { return true; }
    const char* typeName() const override { return "TouchDisk"; }
    void draw(engine::DrawList&, const engine::AffineTransform&, uint8_t, const engine::Color3B&) override {}

    bool getRight() const { return m_right; }
    void setRight(bool right) { m_right = right; }

private:
    bool m_right = false;
};
