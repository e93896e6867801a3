/*
 * Builds the demo scene and keeps its counters on show. createScene() wraps a layer from create(),
 * whose init() adds the sprites, labels, panel, timers and menu step by step; a step that fails
 * makes the whole scene fail. After that the layer only reacts: a tap, a released back key or a
 * call to setBackgroundCount() rewrites the label of its counter. Those handlers use the label
 * pointers unchecked, which holds because init() succeeds only when all three exist.
 */
#include "DemoScene.h"

#include <string>

#include "DemoApp.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace demo {

using namespace engine;

namespace {

constexpr const char* kFont = "Thonburi";

// Joins caption and number with a full-width colon: ("点击", 3) gives "点击：3". Anything that searches
// for the text must use the same colon.
std::string counterText(const char* what, int n) { return std::string(what) + "：" + std::to_string(n); }

Label* makeLabel(Node* parent, const std::string& text, float size, const Vec2& at, int tag) {
    Label* label = Label::createWithSystemFont(text, kFont, size);
    if (!label) return nullptr;
    label->setPosition(at);
    label->setTag(tag);
    parent->addChild(label);
    return label;
}

// Takes the result of Sprite::create() directly: a null sprite comes back as null, so one check in
// the caller covers both the loading and the placing.
Sprite* makeSprite(Node* parent, Sprite* sprite, const Vec2& at, int tag) {
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    sprite->setTag(tag);
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

Scene* DemoLayer::createScene() {
    Scene* scene = Scene::create();
    DemoLayer* layer = DemoLayer::create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

DemoLayer* DemoLayer::create() {
    DemoLayer* layer = new DemoLayer();
    if (!layer->init()) {
        // Deleted by hand because autorelease() has not been called yet; after that call the pool
        // owns the release, and a delete would free the layer twice.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool DemoLayer::init() {
    if (!Layer::init()) return false;
    LayerColor* background = LayerColor::create(Color4B(20, 24, 48, 255));
    if (!background) return false;
    // Order -1 keeps the background behind the pieces, which are added without an order.
    addChild(background, -1);
    // Stops at the first piece that fails. addTexts() comes before addButton(), so the tap label
    // is set before the button that writes to it exists.
    if (!addSprites() || !addTexts() || !addPanelAndTimers() || !addButton()) {
        log("DEMO: a piece of the scene is missing (images under %s)", resourceDir().c_str());
        return false;
    }
    setKeyboardEnabled(true);
    return true;
}

bool DemoLayer::addSprites() {
    if (!makeSprite(this, Sprite::create("demo/box.png"), Vec2(120, 1100), kTagBox)) return false;
    // The two sheet sprites cut neighbouring 64 x 64 squares from one image, the second starting
    // at x = 64.
    if (!makeSprite(this, Sprite::create("demo/sheet.png", Rect(0, 0, 64, 64)), Vec2(280, 1100), kTagSheetLeft))
        return false;
    if (!makeSprite(this, Sprite::create("demo/sheet.png", Rect(64, 0, 64, 64)), Vec2(440, 1100), kTagSheetRight))
        return false;
    Sprite* disc = makeSprite(this, Sprite::create("demo/disc.png"), Vec2(580, 1100), kTagDisc);
    if (!disc) return false;
    // Moves back and forth forever: something on screen that actions drive.
    disc->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(1.0f, Vec2(100, 0)), MoveBy::create(1.0f, Vec2(-100, 0)))));
    return true;
}

bool DemoLayer::addTexts() {
    if (!makeLabel(this, "引擎演示", 56, Vec2(375, 1250), kTagTitle)) return false;
    Label* hello = makeLabel(this, "你好，世界", 64, Vec2(375, 880), kTagRotatedLabel);
    if (!hello) return false;
    hello->setTextColor(Color3B(255, 255, 0));
    hello->setRotation(30);
    // These three are kept as members because their text changes later; the parent holds the
    // labels, the members only point to them.
    m_tapLabel = makeLabel(this, counterText("点击", 0), 36, Vec2(170, 1010), kTagTapCount);
    m_backLabel = makeLabel(this, counterText("返回", 0), 36, Vec2(375, 1010), kTagBackCount);
    m_backgroundLabel = makeLabel(this, counterText("后台", 0), 36, Vec2(580, 1010), kTagBackgroundCount);
    return m_tapLabel && m_backLabel && m_backgroundLabel;
}

bool DemoLayer::addPanelAndTimers() {
    // The rectangle marks the part that stretches: 24 x 24, starting 12 in from the corner. The
    // edges around it keep their thickness when the panel grows to 500 x 180.
    Scale9Sprite* panel = Scale9Sprite::create("demo/panel.png", Rect(12, 12, 24, 24));
    if (!panel) return false;
    panel->setContentSize(Size(500, 180));
    panel->setPosition(375, 650);
    panel->setTag(kTagPanel);
    addChild(panel);

    // Added before the bar at the same position, so the fill is drawn over its track.
    if (!makeSprite(this, Sprite::create("demo/bar_track.png"), Vec2(375, 480), kTagBarTrack)) return false;
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("demo/bar_fill.png"));
    if (!bar) return false;
    bar->setType(ProgressTimer::Type::BAR);
    // Midpoint x = 0 anchors the fill at the left edge, and the change rate (1, 0) lets only the
    // width follow the percentage: 50 shows the left half at full height.
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(50);
    bar->setPosition(375, 480);
    bar->setTag(kTagBar);
    addChild(bar);

    ProgressTimer* radial = ProgressTimer::create(Sprite::create("demo/ring.png"));
    if (!radial) return false;
    radial->setType(ProgressTimer::Type::RADIAL);
    radial->setPercentage(75);
    radial->setPosition(200, 260);
    radial->setTag(kTagRadial);
    addChild(radial);
    return true;
}

bool DemoLayer::addButton() {
    // Builds either button with its three state images and puts the caption on it as a child, so
    // the text moves with the button. Returns null if any part is missing.
    auto item = [](const char* caption, const MenuItem::Callback& callback) -> MenuItemSprite* {
        MenuItemSprite* button =
            MenuItemSprite::create(Sprite::create("demo/button.png"), Sprite::create("demo/button_pressed.png"),
                                   Sprite::create("demo/button_disabled.png"), callback);
        if (!button) return nullptr;
        Label* text = Label::createWithSystemFont(caption, kFont, 40);
        if (!text) return nullptr;
        text->setPosition(120, 40);
        button->addChild(text);
        return button;
    };
    // The callback keeps a plain `this`, so the item must not outlive the layer; it hangs below it
    // through the menu.
    MenuItemSprite* tap = item("点我", [this](Ref*) {
        ++m_taps;
        m_tapLabel->setString(counterText("点击", m_taps));
    });
    // Its callback only logs, which would show up if the disabled item ever reacted to a tap.
    MenuItemSprite* off = item("停用", [](Ref*) { log("DEMO: a disabled button fired"); });
    if (!tap || !off) return false;
    tap->setPosition(540, 300);
    tap->setTag(kTagButton);
    off->setPosition(540, 180);
    off->setEnabled(false);
    // The null pointer ends the variable-length list of items and must stay last.
    Menu* menu = Menu::create(tap, off, nullptr);
    if (!menu) return false;
    menu->setTag(kTagMenu);
    addChild(menu);
    return true;
}

void DemoLayer::onKeyReleased(KeyCode key, Event*) {
    if (key != KeyCode::Back) return;
    ++m_backs;
    m_backLabel->setString(counterText("返回", m_backs));
}

// The total comes from DemoApp, so the label shows the application's count and not one kept by
// this layer.
void DemoLayer::setBackgroundCount(int count) { m_backgroundLabel->setString(counterText("后台", count)); }

}  // namespace demo
