// The engine demo played headless through the glue, read back through the dump: what a player
// sees and what input does to it.

#include <gtest/gtest.h>

#include "demo/DemoApp.h"
#include "tests/kit/HeadlessApp.h"

namespace {

std::unique_ptr<engine::Application> makeDemo() { return std::make_unique<demo::DemoApp>(); }

// gtest builds a new fixture for each test, so each one gets its own app with its counters at
// zero. That is why the tests can expect absolute counts such as 1 or 2.
class DemoScene : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test reads the nodes of
        // an app that did not start.
        ASSERT_TRUE(app.start());
        app.frames(1);
    }
    // Positions in the tests, such as 540,300 or 120,1100, are in the scene's points and not in
    // this size: 1100 lies well outside 667.
    mgtest::HeadlessApp app{makeDemo, 375, 667, demo::resourceDir()};
};

TEST_F(DemoScene, DumpListsEveryNodeWithTheFormatKeys) {
    std::vector<engine::DumpNode> nodes = app.nodes();
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(nodes[0].type, "Scene");
    EXPECT_EQ(nodes[0].depth, 0);
    for (const engine::DumpNode& node : nodes) {
        for (const char* key : {"tag", "z", "pos", "box", "visible", "opacity"})
            EXPECT_TRUE(node.has(key)) << node.type << " lacks " << key;
    }

    auto box = app.findByTag(demo::kTagBox, "Sprite");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->image(), "demo/box.png");
    EXPECT_EQ(box->get("pos"), "120,1100");
    // The box is the lowest x and y, then width and height, worked out from the centre: 120 - 32 =
    // 88 and 1100 - 32 = 1068 for a 64 x 64 sprite.
    EXPECT_EQ(box->get("box"), "88,1068,64,64");
    EXPECT_EQ(box->depth, 2);  // scene > layer > sprite

    auto right = app.findByTag(demo::kTagSheetRight, "Sprite");
    ASSERT_TRUE(right);
    // A sprite cut from a sheet carries its rectangle after the #, as x, y, width, height.
    EXPECT_EQ(right->image(), "demo/sheet.png#64,0,64,64");

    auto hello = app.findByTag(demo::kTagRotatedLabel, "Label");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->text(), "你好，世界");
    EXPECT_EQ(hello->get("color"), "255,255,0");
    EXPECT_EQ(hello->get("font"), "Thonburi");
    EXPECT_EQ(hello->get("fontsize"), "64");
    float b[4];
    ASSERT_TRUE(hello->box(b));
    // b[3] is the height. Five full-width characters at size 64 are about 320 wide, so the turn
    // gives roughly 320 x 0.5 + 64 x 0.87, about 215; an unturned line would stay below 100.
    EXPECT_GT(b[3], 100.f) << "a 30 degree turn makes the world box much taller than one line";

    auto bar = app.findByTag(demo::kTagBar, "ProgressTimer");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->get("percent"), "50");
    auto radial = app.findByTag(demo::kTagRadial, "ProgressTimer");
    ASSERT_TRUE(radial);
    EXPECT_EQ(radial->get("percent"), "75");

    std::vector<engine::DumpNode> items = app.findByType("MenuItemSprite");
    // Fatal, because the next lines index both items; they come in dump order, the enabled one
    // first.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].get("enabled"), "1");
    EXPECT_EQ(items[1].get("enabled"), "0");
    EXPECT_TRUE(app.findByTag(demo::kTagPanel, "Scale9Sprite"));
}

TEST_F(DemoScene, PressedImageShowsOnlyWhileTheFingerIsDown) {
    // Reads a new dump on each call, so the same lambda can be asked before, during and after the
    // touch. A node with the pressed image counts only if it is also visible.
    auto pressedVisible = [this] {
        for (const engine::DumpNode& node : app.nodes())
            if (node.image() == "demo/button_pressed.png" && node.visible()) return true;
        return false;
    };
    EXPECT_FALSE(pressedVisible());
    app.down(540, 300);
    EXPECT_TRUE(pressedVisible());
    app.up(540, 300);
    EXPECT_FALSE(pressedVisible());
}

TEST_F(DemoScene, TappingTheButtonCountsAndTheDisabledOneDoesNothing) {
    EXPECT_TRUE(app.hasLabel("点击：0"));
    app.tap(540, 300);
    EXPECT_TRUE(app.hasLabel("点击：1"));
    // The same button again, this time found by its label instead of by position, so the count
    // goes on from 1 to 2.
    ASSERT_TRUE(app.tapLabel("点我"));
    EXPECT_TRUE(app.hasLabel("点击：2"));

    app.tap(540, 180);  // the disabled button
    EXPECT_TRUE(app.hasLabel("点击：2"));
    // The count alone would miss a callback that ran without changing it, so the log is checked as
    // well.
    EXPECT_FALSE(app.logContains("disabled button fired"));

    // A touch that leaves the button before it is lifted is no tap.
    app.swipe(540, 300, 100, 600);
    EXPECT_TRUE(app.hasLabel("点击：2"));
}

TEST_F(DemoScene, ActionsMoveTheDiscWithTheFrameTime) {
    auto disc = app.findByTag(demo::kTagDisc);
    ASSERT_TRUE(disc);
    float x0 = disc->posX();
    app.advance(0.5f);
    // A node found earlier keeps the values of its own dump, so the disc has to be looked up again
    // to see its new position.
    auto later = app.findByTag(demo::kTagDisc);
    ASSERT_TRUE(later);
    // Half a second at that speed is 50 points; the tolerance of 2 points allows for 0.02 s of
    // frame time.
    EXPECT_NEAR(later->posX() - x0, 50.f, 2.f);  // 100 points a second
}

TEST_F(DemoScene, BackKeyAndBackgroundReachTheApplication) {
    app.keyBack();
    EXPECT_TRUE(app.hasLabel("返回：1"));
    app.background();
    EXPECT_TRUE(app.hasLabel("后台：1"));
    app.background();  // already there: not counted again
    EXPECT_TRUE(app.hasLabel("后台：1"));

    // No frames reach the engine while in the background, and input is ignored.
    auto disc = app.findByTag(demo::kTagDisc);
    app.advance(0.5f);
    app.tap(540, 300);
    EXPECT_EQ(app.findByTag(demo::kTagDisc)->posX(), disc->posX());
    EXPECT_TRUE(app.hasLabel("点击：0"));

    app.foreground();
    // The cast holds because makeDemo, the fixture's factory, builds a DemoApp.
    auto* demoApp = static_cast<demo::DemoApp*>(app.application());
    EXPECT_EQ(demoApp->foregroundCount(), 1);
    app.advance(0.5f);
    // The disc moves again, so the standstill above came from the background state and not from an
    // action that had ended.
    EXPECT_NE(app.findByTag(demo::kTagDisc)->posX(), disc->posX());
}

TEST_F(DemoScene, GoingToTheBackgroundCancelsAFingerThatIsDown) {
    app.down(540, 300);
    app.background();
    app.foreground();
    app.up(540, 300);  // the system took that touch away: no tap
    EXPECT_TRUE(app.hasLabel("点击：0"));
    // A new touch must still count, which shows that the cancelled one left nothing held down.
    app.tap(540, 300);
    EXPECT_TRUE(app.hasLabel("点击：1"));
}

}  // namespace
