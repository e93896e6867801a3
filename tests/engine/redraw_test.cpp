// Drawing on demand: every change a player could see raises the changed flag, so the next frame
// draws; setting a value it already has, running actions that set nothing and timers do not.
// Each row's change is also shown to alter the picture, so the table holds only changes whose
// missed invalidation would leave a stale frame on the screen.
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "OffscreenTarget.h"
#include "tests/kit/EngineTest.h"
#include "tests/kit/Images.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::kFrame;

namespace {

// The pieces a row works on, all in the running scene.
struct Stage {
    Layer* layer = nullptr;
    Sprite* sprite = nullptr;
    Sprite* sheet = nullptr;  // a texture rectangle of a two-colour image
    Label* label = nullptr;
    ProgressTimer* bar = nullptr;
    Scale9Sprite* panel = nullptr;
    LayerColor* tint = nullptr;
    MenuItemSprite* button = nullptr;
    Sprite* spare = nullptr;  // not in the scene until a row adds it
};

// One entry of a table: change is applied to a settled scene, and the test then watches whether
// frames are drawn. Both functions receive the Stage as an argument instead of capturing nodes,
// because the nodes are rebuilt for each row.
struct Row {
    const char* name;
    std::function<void(Stage&)> change;
    std::function<void(Stage&)> prepare = nullptr;  // before the scene settles, when the change needs it
};

// Frames until the flag is down, as an idle screen would be.
void settle(Director* director) {
    // The results are ignored here. A test that depends on the idle state has to check it with a
    // further mainLoop call.
    for (int i = 0; i < 3; ++i) director->mainLoop(kFrame);
}

// The scene drawn now, as pixels.
mgtest::Frame picture(Director* director, player::OffscreenTarget& renderer) {
    DrawList list;
    // drawScene is called directly instead of through mainLoop, so an idle scene still gives a
    // picture and no time passes for timers or actions.
    director->drawScene(list);
    // The size is read on each call because the "screen fit" row changes it between the two
    // pictures.
    const Size design = director->getWinSize();
    renderer.render(list, design.width, design.height);
    engine::Image image;
    // A failed read gives a default Frame instead of ending the test here.
    if (!renderer.readPixels(image)) return mgtest::Frame();
    return mgtest::Frame(std::move(image));
}

// Builds one scene holding the nodes that the rows work on, with an offscreen target for taking
// pictures of it. The table tests call TearDown and SetUp themselves between rows, so the two must
// undo each other completely: whatever SetUp retains or creates, TearDown has to release and
// clear.
class Redraw : public EngineTest {
protected:
    void SetUp() override {
        // The base class goes first, since scratch(), scene and director are used from here on.
        EngineTest::SetUp();
        // On a white image a tint shows as the tint colour itself, and the blue image is plainly
        // different when a row swaps the file.
        writePng("white.png", 60, 40);
        writePng("blue.png", 60, 40, 0x0000ffff);
        // Quarters of four colours, so flips and other rectangles show; a nine-slice with a red
        // frame around a yellow middle, so other insets show.
        paint("sheet.png", 40, 40,
              {{0, 0, 40, 40, 0xffffffff},
               {0, 0, 20, 20, 0xff0000ff},
               {20, 0, 20, 20, 0x00ff00ff},
               {0, 20, 20, 20, 0x0000ffff}});
        // The yellow middle covers pixels 10 to 20 on both axes, matching the insets given to the
        // panel below. The insets of the "scale-9 insets" row put red into the stretched part as
        // well, which changes the picture.
        paint("nine.png", 30, 30, {{0, 0, 30, 30, 0xff0000ff}, {10, 10, 10, 10, 0xffff00ff}});
        // The nodes below name their images without a folder, so the search path has to be in
        // place before they are created.
        FileUtils::getInstance()->setSearchPaths({scratch()});

        st.layer = Layer::create();
        scene->addChild(st.layer);
        st.sprite = Sprite::create("white.png");
        st.sprite->setPosition(200, 300);
        // This tint differs from plain white, so the "same colour" row has a value of its own to
        // repeat.
        st.sprite->setColor(Color3B(200, 100, 50));
        st.layer->addChild(st.sprite);
        st.sheet = Sprite::create("sheet.png", Rect(0, 0, 40, 40));
        // The sheet is 120 wide once scaled and stands clear of the sprite; the "z-order" row
        // moves it onto the sprite, because drawing order shows only where nodes overlap.
        st.sheet->setPosition(400, 300);
        st.sheet->setScale(3.f);
        st.layer->addChild(st.sheet);
        st.label = Label::createWithSystemFont("一二三", "Thonburi", 40);
        st.label->setPosition(375, 900);
        st.layer->addChild(st.label);
        st.bar = ProgressTimer::create(Sprite::create("blue.png"));
        st.bar->setType(ProgressTimer::Type::BAR);
        // A midpoint at the left edge with a change rate on x alone fills the bar from left to
        // right. Starting at half full leaves something to see when the percentage, the midpoint
        // or the rate changes.
        st.bar->setMidpoint(Vec2(0, 0.5f));
        st.bar->setBarChangeRate(Vec2(1, 0));
        st.bar->setPercentage(50);
        st.bar->setScale(4.f);
        st.bar->setPosition(375, 600);
        st.layer->addChild(st.bar);
        st.panel = Scale9Sprite::create("nine.png", Rect(10, 10, 10, 10));
        // The panel is larger than its 30 by 30 image, so the middle is stretched and a change of
        // insets can be seen.
        st.panel->setContentSize(Size(120, 60));
        st.panel->setPosition(600, 1100);
        st.layer->addChild(st.panel);
        st.tint = LayerColor::create(Color4B(0, 128, 0, 255), 100, 100);
        st.tint->setPosition(50, 1150);
        // At z -1 the colour layer lies under its siblings, which gives the "reorder" row
        // something to reverse when it raises the layer to 10.
        st.layer->addChild(st.tint, -1);
        // The three images serve the normal, pressed and disabled states. They must differ, or the
        // two menu item rows would change state without changing the picture.
        st.button = MenuItemSprite::create(Sprite::create("white.png"), Sprite::create("blue.png"),
                                           Sprite::create("sheet.png"), nullptr);
        st.button->setPosition(150, 700);
        Menu* menu = Menu::create(st.button, nullptr);
        st.layer->addChild(menu);
        st.spare = Sprite::create("blue.png");
        st.spare->setPosition(600, 400);
        // No parent holds this sprite, so the extra reference keeps it alive through the settling
        // frames until a row adds it or TearDown releases it.
        st.spare->retain();
        ASSERT_TRUE(st.sprite && st.sheet && st.label && st.bar && st.panel && st.tint && st.button && st.spare);
        std::string reason;
        // The target is half of the 750 by 1334 design size each way, which keeps the proportions
        // and leaves fewer pixels to compare.
        renderer = player::OffscreenTarget::create(375, 667, reason);
        ASSERT_TRUE(renderer) << reason;
    }
    void TearDown() override {
        // The pointer is null when SetUp stopped before creating the sprite. Resetting the Stage
        // afterwards keeps a second TearDown from releasing it again.
        if (st.spare) st.spare->release();
        st = Stage();
        renderer.reset();
        EngineTest::TearDown();
    }

    // Writes a PNG of filled rectangles (in order) into the scratch folder.
    void paint(const std::string& name, int w, int h, const std::vector<mgtest::RectFill>& fills) {
        // writePng returns the path of the file it made, and the rectangles are then written to
        // that same path. Later fills cover earlier ones, so the background comes first in a list.
        ASSERT_TRUE(mgtest::writeRectsPng(writePng(name, w, h), w, h, fills)) << name;
    }

    Stage st;
    std::unique_ptr<player::OffscreenTarget> renderer;
};

TEST_F(Redraw, EveryShownPropertyChangeDrawsTheNextFrameAndOnlyThatOne) {
    // Every new value must differ from what SetUp or prepare set, or the setter would rightly
    // raise no flag. The alignment row first widens the label to 400, since text that fills its
    // own label has no room to shift.
    const Row rows[] = {
        {"position", [](Stage& s) { s.sprite->setPosition(220, 310); }},
        {"position x", [](Stage& s) { s.sprite->setPositionX(150); }},
        {"anchor point", [](Stage& s) { s.sprite->setAnchorPoint(Vec2(0, 0)); }},
        {"ignore anchor", [](Stage& s) { s.sprite->setIgnoreAnchorPointForPosition(true); }},
        {"content size", [](Stage& s) { s.panel->setContentSize(Size(200, 90)); }},
        {"scale", [](Stage& s) { s.sprite->setScale(2.f); }},
        {"scale x", [](Stage& s) { s.sprite->setScaleX(0.5f); }},
        {"scale y", [](Stage& s) { s.sprite->setScaleY(3.f); }},
        {"rotation", [](Stage& s) { s.sprite->setRotation(30.f); }},
        {"visibility", [](Stage& s) { s.sprite->setVisible(false); }},
        {"opacity", [](Stage& s) { s.sprite->setOpacity(100); }},
        {"parent opacity", [](Stage& s) { s.layer->setOpacity(60); }},
        {"colour", [](Stage& s) { s.sprite->setColor(Color3B(10, 250, 10)); }},
        {"layer colour", [](Stage& s) { s.tint->setColor(Color3B(250, 0, 0)); }},
        {"flip x", [](Stage& s) { s.sheet->setFlippedX(true); }},
        {"flip y", [](Stage& s) { s.sheet->setFlippedY(true); }},
        {"texture by file", [](Stage& s) { s.sprite->setTexture("blue.png"); }},
        {"texture rectangle", [](Stage& s) { s.sheet->setTextureRect(Rect(20, 0, 20, 20)); }},
        {"label text", [](Stage& s) { s.label->setString("四五"); }},
        {"label font size", [](Stage& s) { s.label->setSystemFontSize(60); }},
        {"label font", [](Stage& s) { s.label->setSystemFontName("Helvetica-Oblique"); }},
        {"label text colour", [](Stage& s) { s.label->setTextColor(Color3B(255, 0, 0)); }},
        {"label dimensions", [](Stage& s) { s.label->setDimensions(60, 200); }},
        {"label alignment", [](Stage& s) { s.label->setHorizontalAlignment(TextHAlignment::RIGHT); },
         [](Stage& s) { s.label->setDimensions(400, 60); }},
        {"progress percentage", [](Stage& s) { s.bar->setPercentage(80); }},
        {"progress midpoint", [](Stage& s) { s.bar->setMidpoint(Vec2(1, 0.5f)); }},
        {"progress change rate", [](Stage& s) { s.bar->setBarChangeRate(Vec2(1, 1)); }},
        {"progress kind", [](Stage& s) { s.bar->setType(ProgressTimer::Type::RADIAL); }},
        {"progress direction", [](Stage& s) { s.bar->setReverseDirection(true); }},
        {"progress sprite colour", [](Stage& s) { s.bar->getSprite()->setColor(Color3B(255, 0, 0)); }},
        {"scale-9 insets", [](Stage& s) { s.panel->setCapInsets(Rect(1, 1, 28, 28)); }},
        {"child added", [](Stage& s) { s.layer->addChild(s.spare); }},
        {"child removed", [](Stage& s) { s.sprite->removeFromParent(); }},
        {"all children removed", [](Stage& s) { s.layer->removeAllChildren(); }},
        // The sheet drawn over the sprite, then under it; the colour layer under it, then over it.
        {"z-order", [](Stage& s) { s.sheet->setLocalZOrder(-5); }, [](Stage& s) { s.sheet->setPosition(200, 300); }},
        {"reorder", [](Stage& s) { s.layer->reorderChild(s.tint, 10); },
         [](Stage& s) { s.tint->setPosition(150, 250); }},
        {"menu item pressed", [](Stage& s) { s.button->selected(); }},
        {"menu item disabled", [](Stage& s) { s.button->setEnabled(false); }},
        {"scene replaced", [](Stage&) { Director::getInstance()->replaceScene(Scene::create()); }},
        {"screen fit", [](Stage&) { Director::getInstance()->getView()->setDesignResolutionSize(375, 667); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The framework has already run SetUp once and will run TearDown once more after the test.
        // Tearing down before setting up keeps those calls paired, and every row gets a fresh
        // scene.
        TearDown();
        SetUp();
        // Most rows leave prepare null, and calling an empty std::function would throw.
        if (row.prepare) row.prepare(st);
        // Settling comes after prepare, so the flag raised by the preparation is used up and
        // cannot be mistaken for the change's own.
        settle(director);
        ASSERT_FALSE(director->mainLoop(kFrame)) << "an idle scene draws nothing";
        const mgtest::Frame before = picture(director, *renderer);
        row.change(st);
        // The flag is read before mainLoop because drawing the frame takes it down.
        EXPECT_TRUE(director->isSceneChanged()) << "the change raised no flag";
        EXPECT_TRUE(director->mainLoop(kFrame)) << "the frame after the change did not draw";
        // A second frame that draws would mean that drawing itself raises the flag, and the screen
        // would then never come to rest.
        EXPECT_FALSE(director->mainLoop(kFrame)) << "the frame after that drew again";
        const mgtest::Frame after = picture(director, *renderer);
        EXPECT_FALSE(samePixels(before, after)) << "the change shows nothing (not a row for this table)";
    }
}

TEST_F(Redraw, SettingWhatIsAlreadyThereDrawsNothing) {
    // The values repeat what SetUp set, such as 50 percent or scale 3, or a node's defaults, such
    // as opacity 255. A row has to be changed together with SetUp, or it would test a real change.
    const Row rows[] = {
        {"same position", [](Stage& s) { s.sprite->setPosition(200, 300); }},
        {"same scale", [](Stage& s) { s.sheet->setScale(3.f); }},
        {"same rotation", [](Stage& s) { s.sprite->setRotation(0.f); }},
        {"same visibility", [](Stage& s) { s.sprite->setVisible(true); }},
        {"same opacity", [](Stage& s) { s.sprite->setOpacity(255); }},
        {"same colour", [](Stage& s) { s.sprite->setColor(Color3B(200, 100, 50)); }},
        {"same label text", [](Stage& s) { s.label->setString("一二三"); }},
        {"same percentage", [](Stage& s) { s.bar->setPercentage(50); }},
        {"same flip", [](Stage& s) { s.sheet->setFlippedX(false); }},
        {"same content size", [](Stage& s) { s.panel->setContentSize(Size(120, 60)); }},
        {"tag and name",
         [](Stage& s) {
             // Neither a tag nor a name is drawn, so even new values must not cause a frame.
             s.sprite->setTag(7);
             s.sprite->setName("seven");
         }},
        {"a timer that sets nothing", [](Stage& s) { s.sprite->schedule([](float) {}, 0.1f, "idle"); }},
        {"a delay action", [](Stage& s) { s.sprite->runAction(DelayTime::create(0.5f)); }},
        {"a scheduled update", [](Stage& s) { s.sprite->scheduleUpdate(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        settle(director);
        row.change(st);
        // At about sixty frames to the second, forty frames last some 0.67 s. That is long enough
        // for the 0.1 s timer to fire several times and for the 0.5 s delay to end.
        for (int i = 0; i < 40; ++i) ASSERT_FALSE(director->mainLoop(kFrame)) << "frame " << i << " drew";
    }
}

TEST_F(Redraw, ActionsDrawWhileTheyMoveSomethingAndStopDrawingWhenDone) {
    settle(director);
    // The trailing nullptr marks the end of the variable argument list.
    st.sprite->runAction(Sequence::create(DelayTime::create(0.5f), MoveBy::create(0.5f, Vec2(100, 0)), nullptr));
    int drawnWhileWaiting = 0, drawnWhileMoving = 0, drawnAfter = 0;
    // The delay takes about 30 frames. Counting only 29 of them keeps clear of the boundary, where
    // rounding decides whether the move has already begun.
    for (int i = 0; i < 29; ++i) drawnWhileWaiting += director->mainLoop(kFrame) ? 1 : 0;
    // The 31 frames contain the whole move, and asking for at least 29 drawn ones allows for a
    // frame of rounding at either end.
    for (int i = 0; i < 31; ++i) drawnWhileMoving += director->mainLoop(kFrame) ? 1 : 0;
    for (int i = 0; i < 30; ++i) drawnAfter += director->mainLoop(kFrame) ? 1 : 0;
    EXPECT_EQ(drawnWhileWaiting, 0) << "the delay moves nothing";
    EXPECT_GE(drawnWhileMoving, 29) << "every frame of the move is drawn";
    EXPECT_EQ(drawnAfter, 0) << "nothing moves once the sequence is over";
}

TEST_F(Redraw, TheWaitBeforeTheNextWorkFollowsTimersActionsAndUpdates) {
    const float kNever = std::numeric_limits<float>::infinity();
    settle(director);
    EXPECT_EQ(director->secondsUntilWork(), kNever) << "nothing scheduled";
    st.sprite->scheduleOnce([](float) {}, 2.f, "later");
    st.label->schedule([](float) {}, 0.5f, "clock");
    // One step of 0.2 s advances both timers: 0.5 - 0.2 leaves 0.3 and 2 - 0.2 leaves 1.8. The
    // wait reported is the smaller of the two.
    director->mainLoop(0.2f);
    EXPECT_NEAR(director->secondsUntilWork(), 0.3f, 1e-4) << "the clock is due first";
    st.label->pause();
    EXPECT_NEAR(director->secondsUntilWork(), 1.8f, 1e-4) << "a paused target's timer does not count";
    st.sprite->runAction(DelayTime::create(1.f));
    // The answer is 0 even for a delay, which draws nothing, because the action still has to be
    // stepped to reach its end.
    EXPECT_EQ(director->secondsUntilWork(), 0.f) << "an action steps every frame";
    // The action is stopped before the update is tried, and the update before the position change,
    // so each 0 has a single cause.
    st.sprite->stopAllActions();
    st.tint->scheduleUpdate();
    EXPECT_EQ(director->secondsUntilWork(), 0.f) << "a per-frame update runs every frame";
    st.tint->unscheduleUpdate();
    // No frame runs after this call, so the raised flag is still waiting when the question is
    // asked.
    st.sprite->setPosition(1, 1);
    EXPECT_EQ(director->secondsUntilWork(), 0.f) << "a pending change is drawn at once";
}

TEST_F(Redraw, DrawingEveryFrameIgnoresTheFlag) {
    settle(director);
    director->setDrawEveryFrame(true);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(director->mainLoop(kFrame)) << "frame " << i;
    // No change happened in the meantime, so the very next frame must be idle again.
    director->setDrawEveryFrame(false);
    EXPECT_FALSE(director->mainLoop(kFrame));
}

}  // namespace
