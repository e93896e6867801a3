// The platform glue every host drives: start-up checks, window pixels to design points,
// restarting in one process, the ended flag.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "demo/DemoApp.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/View.h"
#include "engine/input/EventListener.h"
#include "engine/io/FileUtils.h"
#include "engine/io/FontLookup.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/Glue.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/kit/HeadlessApp.h"

namespace {

// Records where touches land in design points; the back key ends the app.
class ProbeApp : public engine::Application {
public:
    std::vector<engine::Vec2> touches;
    bool launchResult = true;

    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        director->getView()->setDesignResolutionSize(750, 1334);
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            touches.push_back(t->getLocation());
            return true;
        };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event*) { touches.push_back(t->getLocation()); };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [](engine::KeyCode key, engine::Event*) {
            if (key == engine::KeyCode::Back) engine::Director::getInstance()->end();
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, layer);
        director->runWithScene(scene);
        return launchResult;
    }
};

// A factory of ProbeApp that tells `probe` which one it made (the app owns it).
mgtest::HeadlessApp::Factory probeFactory(ProbeApp*& probe) {
    return [&probe] {
        auto a = std::make_unique<ProbeApp>();
        probe = a.get();
        return a;
    };
}

TEST(Glue, RefusesToStartWithoutAnApplicationOrTwice) {
    engine::GlueConfig config;
    EXPECT_FALSE(engine::glue::start(config));  // no Application exists

    ProbeApp app;
    config.windowWidth = 0;
    EXPECT_FALSE(engine::glue::start(config));
    config.windowWidth = 375;
    ASSERT_TRUE(engine::glue::start(config));
    EXPECT_FALSE(engine::glue::start(config));
    engine::glue::shutdown();
}

TEST(Glue, WindowPixelsBecomeDesignPointsThroughExactFit) {
    ProbeApp* probe = nullptr;
    mgtest::HeadlessApp app(probeFactory(probe), 375, 1000);
    ASSERT_TRUE(app.start());
    app.frames(1);
    // Top-left pixel origin, y down; x stretched by 2, y by 1.334.
    engine::glue::touch(0, 0, 0, 0);
    engine::glue::touch(2, 0, 187.5f, 1000);
    ASSERT_EQ(probe->touches.size(), 2u);
    EXPECT_FLOAT_EQ(probe->touches[0].x, 0);
    EXPECT_FLOAT_EQ(probe->touches[0].y, 1334);
    EXPECT_FLOAT_EQ(probe->touches[1].x, 375);
    EXPECT_FLOAT_EQ(probe->touches[1].y, 0);

    // After a resize the same design point sits at a new pixel.
    engine::glue::resize(750, 500);
    engine::glue::touch(0, 1, 750, 250);
    ASSERT_EQ(probe->touches.size(), 3u);
    EXPECT_FLOAT_EQ(probe->touches[2].x, 750);
    EXPECT_FLOAT_EQ(probe->touches[2].y, 667);
    float wx = 0, wy = 0;
    engine::glue::designToWindow(375, 667, wx, wy);
    EXPECT_FLOAT_EQ(wx, 375);
    EXPECT_FLOAT_EQ(wy, 250);

    // Bad input is dropped, not delivered.
    engine::glue::touch(7, 2, 10, 10);
    engine::glue::touchDesign(0, 3, std::nanf(""), 10);
    EXPECT_EQ(probe->touches.size(), 3u);
}

// A real screen cannot start a touch off its edges; the map parked at x = -750 must not be hit by
// one. A touch that began on the screen still ends wherever the finger leaves it.
TEST(Glue, TouchesBeginningOutsideTheScreenAreIgnored) {
    ProbeApp* probe = nullptr;
    mgtest::HeadlessApp app(probeFactory(probe));
    ASSERT_TRUE(app.start());
    app.frames(1);
    struct Case {
        float x, y;
    };
    for (const Case& c :
         {Case{-1.f, 600.f}, Case{-375.f, 900.f}, Case{751.f, 10.f}, Case{10.f, -0.5f}, Case{10.f, 1334.5f}}) {
        engine::glue::touchDesign(0, 5, c.x, c.y);
        engine::glue::touchDesign(2, 5, c.x, c.y);
    }
    EXPECT_TRUE(probe->touches.empty()) << "a touch that began off the screen was delivered";
    EXPECT_FALSE(engine::glue::insideScreen(-0.1f, 5.f));
    EXPECT_TRUE(engine::glue::insideScreen(750.f, 1334.f));

    engine::glue::touchDesign(0, 6, 740.f, 600.f);
    engine::glue::touchDesign(2, 6, 800.f, 600.f);
    ASSERT_EQ(probe->touches.size(), 2u);
    EXPECT_FLOAT_EQ(probe->touches[1].x, 800.f);
}

TEST(Glue, BackKeyCanEndTheAppAndNothingRunsAfterwards) {
    ProbeApp* probe = nullptr;
    mgtest::HeadlessApp app(probeFactory(probe));
    ASSERT_TRUE(app.start());
    EXPECT_FALSE(engine::glue::ended());
    app.keyBack();
    EXPECT_TRUE(engine::glue::ended());
    unsigned frames = engine::Director::getInstance()->getTotalFrames();
    app.frames(10);
    app.tap(10, 10);
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), frames);
    EXPECT_TRUE(probe->touches.empty());
}

// What a host rendering on demand relies on: frames say whether they drew, and the forced cases
// (first frame, back from the background, resize, a lost picture) draw though nothing in the
// scene changed.
TEST(Glue, FramesDrawOnlyANewPictureAndSayWhenTheyDid) {
    const float kNever = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(engine::glue::frame(1.f / 60)) << "a frame before start";
    EXPECT_EQ(engine::glue::secondsUntilWork(), kNever) << "before start";
    mgtest::HeadlessApp app([] { return std::make_unique<ProbeApp>(); });
    ASSERT_TRUE(app.start());
    const float dt = mgtest::HeadlessApp::kFrame;
    EXPECT_TRUE(engine::glue::frame(dt)) << "the first frame";
    EXPECT_FALSE(engine::glue::frame(dt)) << "a still scene";
    EXPECT_EQ(engine::glue::secondsUntilWork(), kNever) << "nothing scheduled on the probe";
    struct Case {
        const char* what;
        std::function<void()> cause;
        bool draws;
    };
    const Case cases[] = {
        {"a touch that changes nothing", [] { engine::glue::touchDesign(0, 0, 10, 10); }, false},
        {"its release", [] { engine::glue::touchDesign(2, 0, 10, 10); }, false},
        {"a resize", [] { engine::glue::resize(300, 600); }, true},
        {"the same size again", [] { engine::glue::resize(300, 600); }, true},
        {"a lost picture", [] { engine::glue::forceRedraw(); }, true},
        {"back from the background",
         [dt] {
             engine::glue::pause();
             EXPECT_FALSE(engine::glue::frame(dt)) << "a frame in the background";
             EXPECT_EQ(engine::glue::secondsUntilWork(), std::numeric_limits<float>::infinity());
             engine::glue::resume();
         },
         true},
        {"a new node", [] { engine::Director::getInstance()->getRunningScene()->addChild(engine::Node::create()); },
         true},
    };
    for (const Case& c : cases) {
        c.cause();
        EXPECT_EQ(engine::glue::frame(dt), c.draws) << c.what;
        EXPECT_FALSE(engine::glue::frame(dt)) << "the frame after " << c.what;
    }
    engine::glue::setDrawEveryFrame(true);
    EXPECT_TRUE(engine::glue::frame(dt)) << "drawing every frame";
    engine::glue::setDrawEveryFrame(false);
    EXPECT_FALSE(engine::glue::frame(dt));
}

// While the app is in the background neither touches nor the back key reach it; once it is back,
// both do.
TEST(Glue, InputInTheBackgroundReachesNothing) {
    ProbeApp* probe = nullptr;
    mgtest::HeadlessApp app(probeFactory(probe));
    ASSERT_TRUE(app.start());
    app.background();
    app.tap(100, 100);
    app.keyBack();
    EXPECT_TRUE(probe->touches.empty()) << "a touch in the background was delivered";
    EXPECT_FALSE(engine::glue::ended()) << "the back key in the background reached the app";
    app.foreground();
    app.tap(100, 100);
    EXPECT_EQ(probe->touches.size(), 2u) << "touches come through again";
    app.keyBack();
    EXPECT_TRUE(engine::glue::ended()) << "and so does the back key";
}

TEST(Glue, AFailedLaunchIsReportedAndShutDownCleanly) {
    mgtest::HeadlessApp app([] {
        auto a = std::make_unique<ProbeApp>();
        a->launchResult = false;
        return a;
    });
    EXPECT_FALSE(app.start());
    EXPECT_TRUE(app.logContains("GLUE: the application failed to launch"));
}

TEST(Glue, ShutdownLetsAFreshApplicationStartInTheSameProcess) {
    std::string settings;
    for (int round = 0; round < 2; ++round) {
        mgtest::HeadlessApp app([] { return std::make_unique<demo::DemoApp>(); }, 375, 667, demo::resourceDir());
        ASSERT_TRUE(app.start()) << "round " << round;
        app.frames(2);
        app.tap(540, 300);
        EXPECT_TRUE(app.hasLabel("点击：1")) << "round " << round << ": state leaked from the last app";
        EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths().front(), demo::resourceDir());
        EXPECT_EQ(engine::FileUtils::getInstance()->getWritablePath().rfind(app.dataDir(), 0), 0u);
        settings = engine::UserDefault::getInstance()->getStorageFile();
        EXPECT_EQ(settings, app.dataDir() + "/settings.xml");
        EXPECT_GT(engine::TextRasterizer::getInstance()->cachedFontCount(), 0u);
    }
    EXPECT_FALSE(engine::glue::isStarted());
    // Nothing of the app stays resident for the next one: no texture, no open font.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureCount(), 0u);
    EXPECT_EQ(engine::TextRasterizer::getInstance()->cachedFontCount(), 0u);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStorageFile(), "");
}

// The next game of the process may bring other content folders: the font is looked up in them,
// not where the last game found it.
TEST(Glue, TheNextAppFindsTheFontInItsOwnContentFolders) {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/mg-glue-fonts-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    engine::FontLookup::getInstance()->setFallbackFile("");
    std::string found[2];
    for (int round = 0; round < 2; ++round) {
        const fs::path folder = root / (round == 0 ? "first" : "second");
        fs::create_directories(folder / "fonts");
        std::ofstream(folder / engine::FontLookup::kBundledFont) << "font";
        ProbeApp app;
        engine::GlueConfig config;
        config.resourceDirs = {folder.string()};
        ASSERT_TRUE(engine::glue::start(config));
        engine::FontFace face;
        EXPECT_TRUE(engine::FontLookup::getInstance()->find("Thonburi", face));
        found[round] = face.path;
        engine::glue::shutdown();
        fs::remove_all(folder);  // the first game's content is gone before the second starts
    }
    EXPECT_NE(found[0].find("/first/"), std::string::npos) << found[0];
    EXPECT_NE(found[1].find("/second/"), std::string::npos) << found[1];
    fs::remove_all(root);
}

}  // namespace
