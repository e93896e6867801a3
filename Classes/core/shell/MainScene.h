#pragma once
// The one layer of the one scene: it holds the level-select map, and the ready panels and game
// layers are added next to it. The scene graph owns the map; m_selectMap is a plain reference.

#include "engine/scene/Layer.h"

class SelectMap;

class MainScene : public engine::Layer {
public:
    // Autoreleased; null when init fails.
    static MainScene* create();

    bool init() override;
    const char* typeName() const override { return "MainScene"; }

    // Game id of this launch (1..10); the host overwrites it before the map is built.
    static int s_gameId;

private:
    SelectMap* m_selectMap = nullptr;
};
