// A window's SDL events reach the game as a player means them: mouse as finger, Escape and
// Backspace as back, minimise/restore as background/foreground, resize keeping the exact fit.

#include <gtest/gtest.h>

#include <functional>

#include "demo/DemoApp.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/Glue.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/kit/HeadlessApp.h"
#include "tests/kit/WindowInput.h"

namespace {

using mgtest::WindowKey;

// One coloured layer and nothing that moves.
class StillApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director::getInstance()->getView()->setDesignResolutionSize(750, 1334);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(engine::Color4B(10, 20, 30, 255)));
        engine::Director::getInstance()->runWithScene(scene);
        return true;
    }
};

class WindowEvents : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.start());
        app.frames(1);
    }
    void click(int x, int y) {
        input.leftDown(x, y);
        app.frames(1);
        input.leftUp(x, y);
    }

    // The demo's button is at design (540, 300): window pixel (270, 517) in 375 x 667.
    mgtest::HeadlessApp app{[] { return std::make_unique<demo::DemoApp>(); }, 375, 667, demo::resourceDir()};
    player::WindowInputState state;
    mgtest::WindowInput input{state};
};

TEST_F(WindowEvents, LeftClickIsATapAndOtherButtonsAreNot) {
    click(270, 517);
    EXPECT_TRUE(app.hasLabel("点击：1"));
    input.rightDown(270, 517);
    input.rightUp(270, 517);
    EXPECT_TRUE(app.hasLabel("点击：1"));
    // Motion without a button held is no touch; a drag off the button cancels its tap.
    input.motion(270, 517);
    input.leftDown(270, 517);
    input.motion(50, 50);
    input.leftUp(50, 50);
    EXPECT_TRUE(app.hasLabel("点击：1"));
    EXPECT_FALSE(state.mouseDown);
}

TEST_F(WindowEvents, EscapeBackspaceAndAcBackAreTheBackKey) {
    input.keyUp(WindowKey::Escape);
    input.keyUp(WindowKey::Backspace);
    input.keyUp(WindowKey::AndroidBack);
    input.keyUp(WindowKey::LetterA);
    EXPECT_TRUE(app.hasLabel("返回：3"));
}

TEST_F(WindowEvents, AScriptedWindowIgnoresTheMouseButStillCloses) {
    input.leftDown(270, 517, false);
    input.leftUp(270, 517, false);
    input.keyUp(WindowKey::Escape, false);
    EXPECT_TRUE(app.hasLabel("点击：0"));
    EXPECT_TRUE(app.hasLabel("返回：0"));
    input.quit(false);
    EXPECT_TRUE(state.closed);
}

TEST_F(WindowEvents, MinimiseAndRestoreAreBackgroundAndForeground) {
    input.minimise();
    EXPECT_TRUE(app.hasLabel("后台：1"));
    input.restore();
    auto* demoApp = static_cast<demo::DemoApp*>(app.application());
    EXPECT_EQ(demoApp->foregroundCount(), 1);
}

TEST_F(WindowEvents, AfterAResizeClicksLandOnTheSameDesignPoints) {
    input.resize(750, 1334);
    click(540, 1034);  // design (540, 300) at scale 1
    EXPECT_TRUE(app.hasLabel("点击：1"));
    click(270, 517);  // where the button was before: empty now
    EXPECT_TRUE(app.hasLabel("点击：1"));
}

// A window whose picture was lost or uncovered is drawn again though nothing changed; other window
// events leave a still screen alone.
TEST(WindowRedraw, LostOrUncoveredPicturesAreDrawnAgain) {
    mgtest::HeadlessApp still([] { return std::make_unique<StillApp>(); });
    ASSERT_TRUE(still.start());
    const float dt = mgtest::HeadlessApp::kFrame;
    engine::glue::frame(dt);
    ASSERT_FALSE(engine::glue::frame(dt)) << "the still scene drew again";
    struct Case {
        const char* what;
        std::function<void(mgtest::WindowInput&)> event;
        bool draws;
        bool deviceLost;
    };
    const Case cases[] = {
        {"uncovered", [](mgtest::WindowInput& in) { in.uncover(); }, true, false},
        {"resized", [](mgtest::WindowInput& in) { in.resize(400, 700); }, true, false},
        {"render targets reset", [](mgtest::WindowInput& in) { in.renderTargetsReset(); }, true, false},
        {"render device reset", [](mgtest::WindowInput& in) { in.renderDeviceReset(); }, true, true},
        {"moved", [](mgtest::WindowInput& in) { in.moveTo(10, 10); }, false, false},
        {"focus gained", [](mgtest::WindowInput& in) { in.focusGained(); }, false, false},
    };
    for (const Case& c : cases) {
        player::WindowInputState state;
        mgtest::WindowInput input{state};
        c.event(input);
        EXPECT_EQ(engine::glue::frame(dt), c.draws) << c.what;
        EXPECT_EQ(state.deviceLost, c.deviceLost) << c.what;
        EXPECT_FALSE(engine::glue::frame(dt)) << "the frame after " << c.what;
    }
}

}  // namespace
