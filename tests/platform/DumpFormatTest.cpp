// The dump text: values written by the scene dump read back the same, escapes included.

#include <gtest/gtest.h>

#include "engine/platform/DumpFormat.h"
#include "engine/platform/SceneDump.h"

namespace {

TEST(DumpFormat, ValuesRoundTripThroughALine) {
    // Each value strains the line format in its own way: separators, quotes, the escape character
    // itself, control characters, an empty text and text that is not ASCII.
    const std::string values[] = {"plain",       "two words", "引擎演示", "a\nb", "say \"hi\"",
                                  "back\\slash", "tab\there", "",         "=",    "\x01"};
    for (const std::string& value : values) {
        // The font follows the text on purpose: it reads back correctly only if the parser finds
        // the true end of the value before it. It is formatted without the second argument, yet
        // its space must survive too.
        std::string line = "Label tag=3 text=" + engine::formatDumpValue(value, true) +
                           " font=" + engine::formatDumpValue("Helvetica Neue");
        std::vector<engine::DumpNode> nodes = engine::parseDump(line + "\n");
        ASSERT_EQ(nodes.size(), 1u) << line;
        EXPECT_EQ(nodes[0].text(), value) << line;
        EXPECT_EQ(nodes[0].get("font"), "Helvetica Neue");
        EXPECT_EQ(nodes[0].tag(), 3);
    }
}

TEST(DumpFormat, LabelTextIsAlwaysOnOneLine) {
    // The newline, the carriage return and the inner quotes each become a backslash pair, since a
    // raw line break would split one node over two lines of the dump.
    std::string quoted = engine::formatDumpValue("第一行\n第二行\r\"引\"", true);
    EXPECT_EQ(quoted, "\"第一行\\n第二行\\r\\\"引\\\"\"");
    EXPECT_EQ(quoted.find('\n'), std::string::npos);
}

TEST(DumpFormat, ParsesDepthTypedKeysAndSkipsBrokenLines) {
    const std::string text =
        "Scene tag=-1 z=0 pos=0,0 box=0,0,750,1334 visible=1 opacity=255\n"
        "  Sprite tag=7 z=2 pos=120.5,-3 box=88,1068,64,64 visible=0 opacity=128 image=demo/sheet.png#64,0,64,64\n"
        "  Label text=\"never closed\n"
        "    MenuItemSprite tag=1 z=0 pos=1,2 box=0,0,10,10 visible=1 opacity=255 enabled=0\n"
        "ok\n"
        "  ProgressTimer tag=4 percent=37.5\n";
    std::vector<engine::DumpNode> nodes = engine::parseDump(text);
    // Six lines give four nodes: the label whose quote never closes and the bare "ok" are dropped
    // without stopping the parse.
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[0].type, "Scene");
    EXPECT_EQ(nodes[0].depth, 0);
    float box[4];
    ASSERT_TRUE(nodes[0].box(box));
    EXPECT_FLOAT_EQ(box[2], 750);
    EXPECT_EQ(nodes[1].depth, 1);
    EXPECT_FLOAT_EQ(nodes[1].posX(), 120.5f);
    EXPECT_FLOAT_EQ(nodes[1].posY(), -3);
    EXPECT_FALSE(nodes[1].visible());
    EXPECT_EQ(nodes[1].opacity(), 128);
    EXPECT_EQ(nodes[1].z(), 2);
    EXPECT_EQ(nodes[1].image(), "demo/sheet.png#64,0,64,64");
    // The box spans x 88 to 152 and y 1068 to 1132, so x = 100 is inside and x = 200 is not. The
    // node is hidden, so contains goes by the box alone.
    EXPECT_TRUE(nodes[1].contains(100, 1100));
    EXPECT_FALSE(nodes[1].contains(200, 1100));
    // Depth comes from the indent, two spaces a level, so it stays 2 although the line before, at
    // level 1, was dropped.
    EXPECT_EQ(nodes[2].depth, 2);
    EXPECT_FALSE(nodes[2].enabled());
    EXPECT_FLOAT_EQ(nodes[3].percent(), 37.5f);
}

TEST(DumpFormat, FindsOnlyVisibleLabelsByExactText) {
    std::vector<engine::DumpNode> nodes = engine::parseDump(
        "Label tag=1 visible=0 text=\"开始\"\n"
        "Label tag=2 visible=1 text=\"开始 \"\n"
        "Sprite tag=3 visible=1 image=开始\n"
        "Label tag=4 visible=1 text=\"开始\"\n");
    const engine::DumpNode* found = engine::findVisibleText(nodes, "开始");
    ASSERT_NE(found, nullptr);
    // The first three nodes each miss by one thing: hidden, a trailing space, not a label.
    EXPECT_EQ(found->tag(), 4);
    EXPECT_EQ(engine::findVisibleText(nodes, "开"), nullptr);
}

TEST(DumpFormat, NumbersHaveAtMostTwoDecimals) {
    const struct {
        // Values are rounded to two decimals, then trailing zeros and a bare minus go: 1.0049
        // becomes 1.00 and then 1, and -0.001 becomes 0, not -0.
        float value;
        const char* text;
    } cases[] = {{0.f, "0"},     {-0.f, "0"},    {3.f, "3"},           {12.5f, "12.5"}, {-0.25f, "-0.25"},
                 {1.0049f, "1"}, {-0.001f, "0"}, {333.333f, "333.33"}, {1334.f, "1334"}};
    for (const auto& c : cases) EXPECT_EQ(engine::formatDumpNumber(c.value), c.text) << c.value;
}

}  // namespace
