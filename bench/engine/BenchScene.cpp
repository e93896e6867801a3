/*
 * Builds a fixed, repeatable load for the frame benchmarks: sprites and labels are placed by index
 * arithmetic, with no random draws, so each start gives the same scene. The fallback font is set
 * before the labels are created, and the scene runs only once everything is built; a sprite or
 * label that fails ends the launch with false.
 */
#include "BenchScene.h"

#include <string>

#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/io/FontLookup.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/desktop/ContentFolder.h"

namespace bench {

using namespace engine;

const char* imageDir() { return MG_DEMO_RESOURCES; }

bool BenchApp::applicationDidFinishLaunching() {
    // The demo's images, the game's shipped font.
    FontLookup::getInstance()->setFallbackFile(player::builtinResourceDir() + "/" + FontLookup::kBundledFont);
    Director* director = Director::getInstance();
    director->getView()->setDesignResolutionSize(750, 1334);
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);

    const char* images[] = {"demo/box.png", "demo/disc.png", "demo/ring.png", "demo/panel.png", "demo/button.png"};
    // 200 consecutive sprites per image: sprite 999 takes index 4. kSprites must stay a multiple
    // of 5, or the last index passes the array.
    const int perImage = kSprites / 5;
    int actions = 0;
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = Sprite::create(images[i / perImage]);
        if (!sprite) return false;
        // Keeps x in 20..729 and y in 40..1289, inside the design screen.
        sprite->setPosition(static_cast<float>(20 + (i * 37) % 710), static_cast<float>(40 + (i * 53) % 1250));
        sprite->setScale(0.5f);
        sprite->setRotation(static_cast<float>(i % 4) * 10.f);
        layer->addChild(sprite);
        // Every fifth sprite moves (1000 / 200), the last being 995. kActions above kSprites would
        // make this a modulo by zero.
        if (actions < kActions && i % (kSprites / kActions) == 0) {
            sprite->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(0.5f, Vec2(30, 0)), MoveBy::create(0.5f, Vec2(-30, 0)))));
            ++actions;
        }
    }
    for (int i = 0; i < kLabels; ++i) {
        Label* label = Label::createWithSystemFont("第" + std::to_string(i + 1) + "关 得分", "Thonburi", 28);
        if (!label) return false;
        // Five columns by twenty rows: label 99 lands at (680, 1238).
        label->setPosition(static_cast<float>(80 + (i % 5) * 150), static_cast<float>(60 + (i / 5) * 62));
        layer->addChild(label);
    }
    director->runWithScene(scene);
    return true;
}

}  // namespace bench
