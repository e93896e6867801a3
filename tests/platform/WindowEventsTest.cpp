// A window's SDL events reach the game as a player means them: mouse as finger, Escape and
// Backspace as back, minimise/restore as background/foreground, resize keeping the exact fit.

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/Glue.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/kit/HeadlessApp.h"
#include "WindowEvents.h"
#include "demo/DemoApp.h"

namespace {

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event keyUp(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event windowEvent(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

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
    void send(const SDL_Event& e, bool takeInput = true) { player::applyWindowEvent(e, state, takeInput); }
    void click(int x, int y) {
        send(mouseButton(SDL_MOUSEBUTTONDOWN, x, y));
        app.frames(1);
        send(mouseButton(SDL_MOUSEBUTTONUP, x, y));
    }

    // The demo's button is at design (540, 300): window pixel (270, 517) in 375 x 667.
    mgtest::HeadlessApp app{[] { return std::make_unique<demo::DemoApp>(); }, 375, 667, demo::resourceDir()};
    player::WindowInputState state;
};

TEST_F(WindowEvents, LeftClickIsATapAndOtherButtonsAreNot) {
    click(270, 517);
    EXPECT_TRUE(app.hasLabel("点击：1"));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 517, SDL_BUTTON_RIGHT));
    send(mouseButton(SDL_MOUSEBUTTONUP, 270, 517, SDL_BUTTON_RIGHT));
    EXPECT_TRUE(app.hasLabel("点击：1"));
    // Motion without a button held is no touch; a drag off the button cancels its tap.
    send(mouseMotion(270, 517));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 517));
    send(mouseMotion(50, 50));
    send(mouseButton(SDL_MOUSEBUTTONUP, 50, 50));
    EXPECT_TRUE(app.hasLabel("点击：1"));
    EXPECT_FALSE(state.mouseDown);
}

TEST_F(WindowEvents, EscapeBackspaceAndAcBackAreTheBackKey) {
    send(keyUp(SDLK_ESCAPE));
    send(keyUp(SDLK_BACKSPACE));
    send(keyUp(SDLK_AC_BACK));
    send(keyUp(SDLK_a));
    EXPECT_TRUE(app.hasLabel("返回：3"));
}

TEST_F(WindowEvents, AScriptedWindowIgnoresTheMouseButStillCloses) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 517), false);
    send(mouseButton(SDL_MOUSEBUTTONUP, 270, 517), false);
    send(keyUp(SDLK_ESCAPE), false);
    EXPECT_TRUE(app.hasLabel("点击：0"));
    EXPECT_TRUE(app.hasLabel("返回：0"));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send(quit, false);
    EXPECT_TRUE(state.closed);
}

TEST_F(WindowEvents, MinimiseAndRestoreAreBackgroundAndForeground) {
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(app.hasLabel("后台：1"));
    send(windowEvent(SDL_WINDOWEVENT_RESTORED));
    auto* demoApp = static_cast<demo::DemoApp*>(app.application());
    EXPECT_EQ(demoApp->foregroundCount(), 1);
}

TEST_F(WindowEvents, AfterAResizeClicksLandOnTheSameDesignPoints) {
    send(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 750, 1334));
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
    SDL_Event targetsReset{}, deviceReset{};
    targetsReset.type = SDL_RENDER_TARGETS_RESET;
    deviceReset.type = SDL_RENDER_DEVICE_RESET;
    struct Case {
        const char* what;
        SDL_Event event;
        bool draws;
        bool deviceLost;
    };
    const Case cases[] = {
        {"uncovered", windowEvent(SDL_WINDOWEVENT_EXPOSED), true, false},
        {"resized", windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 400, 700), true, false},
        {"render targets reset", targetsReset, true, false},
        {"render device reset", deviceReset, true, true},
        {"moved", windowEvent(SDL_WINDOWEVENT_MOVED, 10, 10), false, false},
        {"focus gained", windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), false, false},
    };
    for (const Case& c : cases) {
        player::WindowInputState state;
        player::applyWindowEvent(c.event, state, true);
        EXPECT_EQ(engine::glue::frame(dt), c.draws) << c.what;
        EXPECT_EQ(state.deviceLost, c.deviceLost) << c.what;
        EXPECT_FALSE(engine::glue::frame(dt)) << "the frame after " << c.what;
    }
}

}  // namespace
