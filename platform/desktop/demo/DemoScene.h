#pragma once
// The demo's one scene (see DemoApp.h for what it shows).

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Scene;
}  // namespace engine

namespace demo {

class DemoLayer : public engine::Layer {
public:
    // A scene holding a DemoLayer, autoreleased; null if an image or the font is missing.
    static engine::Scene* createScene();
    static DemoLayer* create();
    bool init() override;
    const char* typeName() const override { return "DemoLayer"; }

    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;
    // Shows how often the app went to the background.
    void setBackgroundCount(int count);

private:
    DemoLayer() = default;
    bool addSprites();
    bool addTexts();
    bool addPanelAndTimers();
    bool addButton();

    int m_taps = 0;
    int m_backs = 0;
    engine::Label* m_tapLabel = nullptr;         // child
    engine::Label* m_backLabel = nullptr;        // child
    engine::Label* m_backgroundLabel = nullptr;  // child
};

}  // namespace demo
