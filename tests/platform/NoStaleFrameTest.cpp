// The engine's own scenes in the "no stale frame" mode: every frame the engine skips is drawn
// anyway and compared with the last drawn picture. Actions of every kind, labels, progress timers,
// nine-slices, menus, a resize and the background all run through the real glue; not one skipped
// frame may differ. And the mode itself: a node that changes its look behind the engine's back
// is caught and named.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "demo/DemoApp.h"
#include "engine/Engine.h"
#include "engine/platform/Glue.h"
#include "engine/render/DrawList.h"
#include "tests/kit/HeadlessApp.h"

namespace {

using namespace engine;

// Builds its scene with `build` once the engine has launched.
class SceneApp : public Application {
public:
    explicit SceneApp(std::function<bool(Scene*)> build) : m_build(std::move(build)) {}
    bool applicationDidFinishLaunching() override {
        Director::getInstance()->getView()->setDesignResolutionSize(750, 1334);
        Scene* scene = Scene::create();
        if (!scene || !m_build(scene)) return false;
        Director::getInstance()->runWithScene(scene);
        return true;
    }

private:
    std::function<bool(Scene*)> m_build;
};

mgtest::HeadlessApp::Factory sceneApp(std::function<bool(Scene*)> build) {
    return [build] { return std::make_unique<SceneApp>(build); };
}

Sprite* sprite(Node* parent, const char* image, float x, float y) {
    Sprite* s = Sprite::create(image);
    if (!s) return nullptr;
    s->setPosition(x, y);
    parent->addChild(s);
    return s;
}

// One sprite per action kind, each starting at its own moment, with idle spells in between.
bool buildActions(Scene* scene) {
    LayerColor* back = LayerColor::create(Color4B(30, 30, 60, 255));
    scene->addChild(back);
    Sprite* mover = sprite(back, "demo/box.png", 100, 1200);
    Sprite* scaler = sprite(back, "demo/disc.png", 300, 1200);
    Sprite* fader = sprite(back, "demo/ring.png", 500, 1200);
    Sprite* spinner = sprite(back, "demo/box.png", 650, 1200);
    Sprite* blinker = sprite(back, "demo/disc.png", 100, 1000);
    Sprite* doomed = sprite(back, "demo/ring.png", 300, 1000);
    Sprite* bouncer = sprite(back, "demo/box.png", 500, 1000);
    Sprite* twin = sprite(back, "demo/disc.png", 650, 1000);
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("demo/bar_fill.png"));
    ProgressTimer* radial = ProgressTimer::create(Sprite::create("demo/ring.png"));
    if (!mover || !scaler || !fader || !spinner || !blinker || !doomed || !bouncer || !twin || !bar || !radial)
        return false;
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPosition(375, 700);
    back->addChild(bar);
    radial->setPosition(375, 500);
    back->addChild(radial);

    auto later = [](float delay, FiniteTimeAction* action) {
        return Sequence::create(DelayTime::create(delay), action, nullptr);
    };
    mover->runAction(later(
        0.3f, Sequence::create(MoveTo::create(0.4f, Vec2(150, 1150)), MoveBy::create(0.3f, Vec2(-50, 50)), nullptr)));
    scaler->runAction(later(0.8f, Sequence::create(ScaleTo::create(0.3f, 1.5f), ScaleBy::create(0.3f, 0.5f), nullptr)));
    fader->runAction(
        later(1.2f, Sequence::create(FadeOut::create(0.2f), FadeIn::create(0.2f), FadeTo::create(0.2f, 120), nullptr)));
    spinner->runAction(later(1.6f, Sequence::create(RotateTo::create(0.3f, 90), RotateBy::create(0.3f, -45), nullptr)));
    blinker->runAction(later(2.0f, Sequence::create(Hide::create(), DelayTime::create(0.3f), Show::create(), nullptr)));
    doomed->runAction(later(2.4f, RemoveSelf::create()));
    bouncer->runAction(later(2.6f, Repeat::create(Sequence::create(MoveBy::create(0.1f, Vec2(0, 20)),
                                                                   MoveBy::create(0.1f, Vec2(0, -20)), nullptr),
                                                  3)));
    twin->runAction(later(3.2f, Spawn::create(MoveBy::create(0.3f, Vec2(-40, 0)), FadeTo::create(0.3f, 60), nullptr)));
    bar->runAction(later(3.6f, ProgressFromTo::create(0.5f, 0, 100)));
    radial->runAction(later(4.2f, ProgressFromTo::create(0.5f, 100, 30)));
    // Call-backs that change something, and one that changes nothing.
    back->runAction(later(4.8f, CallFunc::create([twin] { twin->setColor(Color3B(255, 0, 0)); })));
    back->runAction(later(5.0f, CallFuncN::create([](Node* n) { n->setOpacity(200); })));
    back->runAction(later(5.2f, CallFunc::create([] {})));
    // Forever: a slow blink with long still spells between.
    Sprite* beacon = sprite(back, "demo/disc.png", 650, 300);
    if (!beacon) return false;
    beacon->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.7f), Hide::create(), DelayTime::create(0.7f), Show::create(), nullptr)));
    return true;
}

// Labels, nine-slices and timers changed by scheduled callbacks, then left alone.
bool buildTexts(Scene* scene) {
    LayerColor* back = LayerColor::create(Color4B(240, 240, 230, 255));
    Label* counter = Label::createWithSystemFont("0", "Thonburi", 40);
    Label* wrapped = Label::createWithSystemFont("一二三四五六七八九十", "Thonburi", 30, Size(200, 0));
    Scale9Sprite* panel = Scale9Sprite::create("demo/panel.png", Rect(12, 12, 24, 24));
    if (!back || !counter || !wrapped || !panel) return false;
    scene->addChild(back);
    counter->setPosition(375, 1100);
    counter->setTextColor(Color3B(0, 0, 0));
    back->addChild(counter);
    wrapped->setPosition(375, 800);
    wrapped->setTextColor(Color3B(0, 0, 120));
    back->addChild(wrapped);
    panel->setContentSize(Size(200, 100));
    panel->setPosition(375, 400);
    back->addChild(panel);
    auto ticks = std::make_shared<int>(0);
    counter->schedule(
        [=](float) {
            int t = ++*ticks;
            if (t <= 8) counter->setString(std::to_string(t * 7));
            if (t == 3) wrapped->setDimensions(300, 0);
            if (t == 4) wrapped->setHorizontalAlignment(TextHAlignment::RIGHT);
            if (t == 5) panel->setContentSize(Size(320, 160));
            if (t == 6) panel->setCapInsets(Rect(4, 4, 40, 40));
            if (t == 7) counter->setSystemFontSize(60);
            if (t == 8) wrapped->setString("完");
        },
        0.25f, "tick");
    return true;
}

// Runs `seconds` in the comparison mode: no skipped frame may differ, some frames must have been
// skipped (else nothing was compared) and more than the first drawn (else nothing moved).
::testing::AssertionResult runsWithoutStaleFrames(mgtest::HeadlessApp& app, float seconds) {
    if (!app.checkStaleFrames().start()) return ::testing::AssertionFailure() << "the app did not start";
    app.advance(seconds);
    const mgtest::StaleFrameCheck* check = app.staleFrameCheck();
    if (!check) return ::testing::AssertionFailure() << "no comparison ran";
    if (const mgtest::Check fresh = app.noStaleFrames(); !fresh) return ::testing::AssertionFailure() << fresh.why();
    if (check->comparedFrames() == 0)
        return ::testing::AssertionFailure() << "no frame was skipped, so nothing was compared";
    if (check->drawnFrames() <= 1) return ::testing::AssertionFailure() << "nothing moved";
    return ::testing::AssertionSuccess();
}

TEST(NoStaleFrame, ActionsOfEveryKind) {
    mgtest::HeadlessApp app(sceneApp(buildActions), 375, 667, demo::resourceDir());
    EXPECT_TRUE(runsWithoutStaleFrames(app, 7.f));
}

TEST(NoStaleFrame, LabelsNineSlicesAndTimers) {
    mgtest::HeadlessApp app(sceneApp(buildTexts), 375, 667, demo::resourceDir());
    EXPECT_TRUE(runsWithoutStaleFrames(app, 3.f));
}

TEST(NoStaleFrame, TheDemoThroughTapsResizeAndTheBackground) {
    mgtest::HeadlessApp app([] { return std::make_unique<demo::DemoApp>(); }, 375, 667, demo::resourceDir());
    ASSERT_TRUE(app.checkStaleFrames().start());
    app.advance(1.f);
    app.tap(540, 300);  // the button: pressed image, then the count
    app.advance(0.5f);
    app.down(540, 300);
    app.move(700, 1300);  // slides off: the button lets go
    app.up(700, 1300);
    app.advance(0.5f);
    engine::glue::resize(300, 700);  // the fit changes: a new picture
    EXPECT_TRUE(engine::glue::frame(mgtest::HeadlessApp::kFrame));
    app.advance(0.5f);
    app.background();
    app.advance(0.5f);
    app.foreground();
    app.advance(1.f);
    EXPECT_TRUE(app.noStaleFrames());
    EXPECT_GT(app.staleFrameCheck()->comparedFrames() + app.staleFrameCheck()->drawnFrames(), 0);
}

// Looks after its own colour and tells the engine nothing: a missed invalidation on purpose.
class SneakyNode : public Node {
public:
    static SneakyNode* create() {
        auto* n = new SneakyNode();
        n->init();
        n->autorelease();
        return n;
    }
    const char* typeName() const override { return "SneakyNode"; }
    void draw(DrawList& list, const AffineTransform& world, uint8_t opacity, const Color3B&) override {
        const float corners[8] = {world.tx,       world.ty,       world.tx + 100, world.ty,
                                  world.tx + 100, world.ty + 100, world.tx,       world.ty + 100};
        list.addQuad(nullptr, corners, 0, 0, 1, 1, red, 0, 0, opacity);
    }
    uint8_t red = 40;
};

TEST(NoStaleFrame, AChangeTheEngineWasNotToldOfIsCaughtAndNamed) {
    SneakyNode* sneaky = nullptr;
    mgtest::HeadlessApp app(sceneApp([&sneaky](Scene* scene) {
                                sneaky = SneakyNode::create();
                                sneaky->setPosition(300, 600);
                                scene->addChild(sneaky);
                                return true;
                            }),
                            375, 667);
    ASSERT_TRUE(app.checkStaleFrames().start());
    app.frames(5);
    EXPECT_TRUE(app.noStaleFrames()) << "nothing changed yet";
    sneaky->red = 250;
    app.frames(1);
    const mgtest::Check fresh = app.noStaleFrames();
    ASSERT_FALSE(fresh) << "the stale frame went unnoticed";
    EXPECT_NE(fresh.why().find("SneakyNode"), std::string::npos) << fresh.why();
    EXPECT_NE(fresh.why().find("pixels differ"), std::string::npos) << fresh.why();
    app.frames(5);
    EXPECT_EQ(app.staleFrameCheck()->staleFrames(), 1) << "one miss is reported once";
}

}  // namespace
