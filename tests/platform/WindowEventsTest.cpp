// A window's SDL events reach the game as a player means them: mouse as finger, Escape and
// Backspace as back, minimise/restore as background/foreground, resize keeping the exact fit.

#include <gtest/gtest.h>

#include "demo/DemoApp.h"
#include "tests/kit/HeadlessApp.h"
#include "tests/kit/WindowInput.h"

namespace {

using mgtest::WindowKey;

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

}  // namespace
