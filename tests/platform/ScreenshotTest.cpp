// A headless screenshot of the demo scene: the pixels a player would see at chosen points.

#include <gtest/gtest.h>

#include "demo/DemoApp.h"
#include "engine/core/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "tests/kit/HeadlessApp.h"
#include "tests/kit/Images.h"

namespace {

using mgtest::Rgba;

// Runs the demo headless with a renderer and compares the drawn picture with the colours expected
// at chosen design points. The fixture captures the first frame; the tests sample it, search it
// for text pixels, check a saved PNG, or change the scene and capture again. The picture is 375 x
// 667 for a 750 x 1334 design, so coordinates halve, and y flips because design y grows upward and
// pixel y downward.
const Rgba kBackground{20, 24, 48};
const Rgba kRed{220, 30, 30};
const Rgba kGreen{0, 200, 0};
const Rgba kBlue{0, 0, 220};
const Rgba kWhite{255, 255, 255};
const Rgba kGrey{90, 90, 90};
const Rgba kYellowFill{255, 200, 0};
const Rgba kTrack{40, 40, 40};
const Rgba kCyan{0, 200, 200};

class DemoScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        // The renderer is requested before start, and one frame is stepped before the capture. A
        // failed ASSERT here makes gtest skip the test body.
        app.withRenderer();
        ASSERT_TRUE(app.start());
        app.frames(1);
        frame = app.capture();
        ASSERT_TRUE(frame.valid());
    }
    mgtest::HeadlessApp app{[] { return std::make_unique<demo::DemoApp>(); }, 375, 667, demo::resourceDir()};
    mgtest::Frame frame;
};

TEST_F(DemoScreenshot, ShowsEachPieceAtItsPlace) {
    EXPECT_EQ(frame.width(), 375);
    EXPECT_EQ(frame.height(), 667);
    // The radial points lie 40 units either side of (200, 260) on both axes, so they show how far
    // the clockwise fill has come. For the nine-slice, x = 131 and x = 145 bracket the inner side
    // of its left edge.
    const struct {
        const char* what;
        float x, y;
        Rgba colour;
    } points[] = {
        {"background", 40, 40, kBackground},           {"sprite", 120, 1100, kRed},
        {"left cell of the sheet", 280, 1100, kGreen}, {"right cell of the sheet", 440, 1100, kBlue},
        {"nine-slice middle", 375, 650, kGrey},        {"nine-slice left edge keeps its width", 131, 650, kWhite},
        {"nine-slice corner", 131, 734, kWhite},       {"nine-slice just inside the edge", 145, 650, kGrey},
        {"bar, filled half", 275, 480, kYellowFill},   {"bar, empty half shows the track", 475, 480, kTrack},
        {"radial, top right", 240, 300, kCyan},        {"radial, bottom right", 240, 220, kCyan},
        {"radial, bottom left", 160, 220, kCyan},      {"radial, top left still empty", 160, 300, kBackground},
    };
    for (const auto& p : points) EXPECT_TRUE(mgtest::colourNear(frame.atDesign(p.x, p.y), p.colour)) << p.what;
}

TEST_F(DemoScreenshot, TheChineseLabelIsDrawnTurnedClockwise) {
    // Yellow glyph pixels around the label: a turned line spans much more height than one line,
    // and with a clockwise turn its right end sits lower than its left.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1, count = 0;
    // Kept for a second pass, because the outer thirds are unknown until the full extent is.
    std::vector<std::pair<int, int>> hits;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            Rgba c = frame.at(x, y);
            if (c.r > 200 && c.g > 200 && c.b < 90) {
                hits.emplace_back(x, y);
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
                ++count;
            }
        }
    }
    // Without a hit, minX stays 1 << 30 and maxX -1, so stop before they become a width.
    ASSERT_GT(count, 200) << "no yellow text drawn";
    float width = static_cast<float>(maxX - minX), height = static_cast<float>(maxY - minY);
    // A box 200 wide and 30 high gives 0.15 and fails; 200 by 100 gives 0.5. The ratio is the same
    // for either direction of turn, which the thirds below settle.
    EXPECT_GT(height / width, 0.45f);
    // Around the label's position (375, 880) -> pixel (187, 227); glyphs sit a little above
    // the middle of their line box.
    EXPECT_NEAR((minX + maxX) / 2.0, 187.5, 12);
    EXPECT_NEAR((minY + maxY) / 2.0, 227, 12);
    double leftY = 0, rightY = 0;
    int left = 0, right = 0;
    for (auto [x, y] : hits) {
        if (x < minX + width / 3) leftY += y, ++left;
        if (x > maxX - width / 3) rightY += y, ++right;
    }
    ASSERT_GT(left, 0);
    ASSERT_GT(right, 0);
    EXPECT_LT(leftY / left + 20, rightY / right);
}

TEST_F(DemoScreenshot, SavesAPngWithTheSamePixels) {
    mgtest::TempDir dir;
    std::string path = dir.file("demo.png");
    ASSERT_TRUE(app.screenshot(path));
    mgtest::Frame reread = mgtest::loadPng(path);
    ASSERT_TRUE(reread.valid()) << mgtest::imageError();
    // The image is reread as plain pixels, so atDesign needs the design size set before it can map
    // points.
    reread.setDesignSize(750, 1334);
    ASSERT_EQ(reread.width(), 375);
    EXPECT_TRUE(mgtest::colourNear(reread.atDesign(280, 1100), kGreen));
    EXPECT_TRUE(mgtest::colourNear(reread.atDesign(275, 480), kYellowFill));

    EXPECT_FALSE(app.screenshot(dir.file("missing/folder/x.png")));
}

TEST_F(DemoScreenshot, TimersRedrawWhenTheirPercentageChanges) {
    engine::Node* layer = engine::Director::getInstance()->getRunningScene()->getChildren().at(0);
    auto* bar = dynamic_cast<engine::ProgressTimer*>(layer->getChildByTag(demo::kTagBar));
    auto* radial = dynamic_cast<engine::ProgressTimer*>(layer->getChildByTag(demo::kTagRadial));
    ASSERT_TRUE(bar && radial);
    bar->setPercentage(100);
    radial->setPercentage(10);
    // No frame is stepped after the setters, so the capture itself must pick up the new
    // percentages. Ten percent is 36 degrees from the top, which leaves (240, 220), at 135
    // degrees, empty again.
    mgtest::Frame after = app.capture();
    EXPECT_TRUE(mgtest::colourNear(after.atDesign(475, 480), kYellowFill));
    EXPECT_TRUE(mgtest::colourNear(after.atDesign(240, 220), kBackground));
    EXPECT_TRUE(mgtest::colourNear(after.atDesign(205, 330), kCyan));  // just right of 12 o'clock
    EXPECT_EQ(app.findByTag(demo::kTagBar)->get("percent"), "100");
}

}  // namespace
