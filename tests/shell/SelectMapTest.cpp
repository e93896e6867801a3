// The level-select map and its ready panels, driven headless through the real engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shell/MainScene.h"
#include "core/shell/SelectMap.h"
#include "data/DataParse.h"
#include "engine/core/Director.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/Progress.h"

namespace {

using mgtest::GameHarness;

std::string progress(const std::vector<int>& head) { return mgtest::progressText(head); }

// Finds a gate's menu item by its "enabled" attribute plus its tag, so another node that merely
// shares the tag is passed over. The pointer points into the caller's vector, which must outlive
// it; that is why the tests keep the dump in a local. nullptr means the gate has no item.
const engine::DumpNode* gateItem(const std::vector<engine::DumpNode>& nodes, int gate) {
    for (const engine::DumpNode& n : nodes) {
        if (n.has("enabled") && n.tag() == gate) return &n;
    }
    return nullptr;
}

class SelectMapTest : public GameHarness {};

TEST_F(SelectMapTest, DrawsEachGateByItsState) {
    // 7 is above 4 (passed); 0 and -3 are below 2 (locked).
    ASSERT_TRUE(start(1, "4,3,2,1,7,0,-3"));
    const std::vector<int> seen = gateStates();
    ASSERT_EQ(seen.size(), 30u);
    // The seven entries give gates 1 to 7: the 7 in fifth place is seen as 3, while 0 and -3 are
    // seen as 1. Gates 8 to 30 have no entry and must also read 1.
    const std::vector<int> expected = {4, 3, 2, 1, 3, 1, 1};
    for (size_t g = 0; g < 30; ++g) {
        EXPECT_EQ(seen[g], g < expected.size() ? expected[g] : 1) << "gate " << g + 1;
    }
    const auto nodes = dump();
    for (int g = 1; g <= 30; ++g) {
        const engine::DumpNode* item = gateItem(nodes, g);
        ASSERT_NE(item, nullptr) << "gate " << g;
        // Gates 1, 2, 3 and 5 have states 4, 3, 2 and 3 and can be tapped; gate 4 has state 1 and,
        // like all gates after 5, must be disabled.
        EXPECT_EQ(item->enabled(), g <= 5 && g != 4) << "gate " << g;
    }
    // Numbers in the state's colour.
    EXPECT_TRUE(hasText("1"));
    // Gate 3 is in state 2 and gate 4 in state 1, so these two numbers cover the open and the
    // locked colour.
    bool whiteThree = false, lockedFour = false;
    for (const engine::DumpNode& n : nodes) {
        if (n.text() == "3" && n.get("color") == "255,255,255") whiteThree = true;
        if (n.text() == "4" && n.get("color") == "90,90,150") lockedFour = true;
    }
    EXPECT_TRUE(whiteThree);
    EXPECT_TRUE(lockedFour);
    EXPECT_TRUE(hasText("强力记忆"));
}

TEST_F(SelectMapTest, GateImagesAreOnScreenWhereTheGridPutsThem) {
    ASSERT_TRUE(start(3, progress({2, 4, 3, 1}), true));
    const mgtest::Frame frame = app().capture();
    ASSERT_TRUE(frame.valid());
    // Gates 1..4 of the top row; a point 40 below the top edge, inside each image.
    const mgtest::Rgba expected[] = {
        {246, 163, 94, 255}, {253, 217, 114, 255}, {255, 236, 181, 255}, {224, 226, 237, 255}};
    // The first four columns of the grid. The progress 2, 4, 3, 1 puts each gate in a different
    // state, so each of the four images is sampled once, at y 1027.2.
    const float xs[] = {150.f, 262.5f, 375.f, 487.5f};
    for (int g = 0; g < 4; ++g) {
        EXPECT_TRUE(mgtest::colourNear(frame.atDesign(xs[g], 1067.2f - 40.f), expected[g], 16)) << "gate " << g + 1;
    }
}

TEST_F(SelectMapTest, GridPositionsFollowRowsOfFive) {
    ASSERT_TRUE(start(3, progress({2})));
    const auto nodes = dump();
    // Columns are 112.5 apart and rows 160.08 apart, top row first. Gate 7 has index 6, so column
    // 6 % 5 = 1 and row 6 / 5 = 1 put it at (262.5, 907.12).
    const float xs[] = {150.f, 262.5f, 375.f, 487.5f, 600.f};
    const float ys[] = {1067.2f, 907.12f, 747.04f, 586.96f, 426.88f, 266.8f};
    for (int g = 1; g <= 30; ++g) {
        const engine::DumpNode* item = gateItem(nodes, g);
        ASSERT_NE(item, nullptr);
        float box[4];
        ASSERT_TRUE(item->box(box));
        // Anchor (0.5, 1): the position is the middle of the top edge.
        EXPECT_NEAR(box[0] + box[2] / 2, xs[(g - 1) % 5], 0.1f) << "gate " << g;
        // The box holds left, bottom, width and height with y growing upwards, so bottom plus
        // height is the top edge.
        EXPECT_NEAR(box[1] + box[3], ys[(g - 1) / 5], 0.1f) << "gate " << g;
    }
}

TEST_F(SelectMapTest, ShortOrBrokenProgressShowsMissingGatesLocked) {
    const struct {
        const char* text;
        std::vector<int> head;  // expected states of the first gates; the rest locked
    } cases[] = {
        {"2,3", {2, 3}},
        {"", {}},
        {"x,2,,4", {1, 2, 1, 4}},  // non-numbers are 0: locked
        {"2,3,", {2, 3}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(start(2, c.text)) << c.text;
        const std::vector<int> seen = gateStates();
        ASSERT_EQ(seen.size(), 30u);
        for (size_t g = 0; g < 30; ++g) {
            EXPECT_EQ(seen[g], g < c.head.size() ? c.head[g] : 1) << "\"" << c.text << "\" gate " << g + 1;
        }
        // Ends this app by hand so that the next case starts a fresh one. The test framework calls
        // TearDown once more after the body, so it has to cope with a repeated call.
        TearDown();
    }
}

TEST_F(SelectMapTest, VeryLongProgressIsReadUpToTheGrid) {
    std::string text;
    // Even indexes hold 2 and odd ones 3, so gate 1 (index 0) reads 2 and gate 30 (index 29) reads
    // 3. The other 199970 entries must not add gates.
    for (int i = 0; i < 200000; ++i) text += i % 2 ? "3," : "2,";
    ASSERT_TRUE(start(4, text));
    const std::vector<int> seen = gateStates();
    ASSERT_EQ(seen.size(), 30u);
    EXPECT_EQ(seen[0], 2);
    EXPECT_EQ(seen[29], 3);
}

TEST_F(SelectMapTest, LockedGateDoesNotOpen) {
    ASSERT_TRUE(start(3, progress({2, 1})));
    EXPECT_FALSE(openGate(2));
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(SelectMap::getInstance()->m_curGate, 0);
}

TEST_F(SelectMapTest, OpenPassedAndFullGatesOpenTheirPanel) {
    // Each gate needs its own start, because opening one leaves its panel over the map.
    for (int gate : {1, 2, 3}) {
        ASSERT_TRUE(start(1, progress({2, 3, 4})));
        EXPECT_TRUE(openGate(gate)) << "gate " << gate;
        EXPECT_TRUE(hasText("第" + std::to_string(gate) + "关"));
        TearDown();
    }
}

TEST_F(SelectMapTest, SecondTapWhileThePanelSlidesInIsIgnored) {
    ASSERT_TRUE(start(1, progress({3, 2})));
    const auto nodes = dump();
    float x1, y1, x2, y2;
    // Both centres are read before the first tap, while the map is at rest; afterwards the gates
    // move with it.
    gateItem(nodes, 1)->centre(x1, y1);
    gateItem(nodes, 2)->centre(x2, y2);
    tap(x1, y1);
    frames(3);  // the panel is still moving in, the map still moving out
    tap(x2, y2);
    wait(0.5f);
    EXPECT_TRUE(hasText("第1关"));
    EXPECT_FALSE(hasText("第2关"));
    EXPECT_EQ(SelectMap::getInstance()->m_curGate, 1);
}

TEST_F(SelectMapTest, BackKeyEndsTheAppOnTheMapOnly) {
    ASSERT_TRUE(start(1, progress({2})));
    ASSERT_TRUE(openGate(1));
    keyBack();
    frames(2);
    EXPECT_FALSE(ended()) << "the back key on a panel ended the app";
    TearDown();

    // The same key in a fresh app with no panel open: here it has to end the app, which shows that
    // the panel made the difference above.
    ASSERT_TRUE(start(1, progress({2})));
    keyBack();
    frames(2);
    EXPECT_TRUE(ended());
}

TEST_F(SelectMapTest, BackButtonEndsTheApp) {
    ASSERT_TRUE(start(5, progress({2})));
    // A fixed design position, so this has to follow the button if the layout changes.
    tap(67.5f, 1240.62f);
    frames(2);
    EXPECT_TRUE(ended());
}

TEST_F(SelectMapTest, UnknownGameShowsNoGridAndBackKeyStillEnds) {
    // Ids just below, just above and well outside the range 1 to 10 that the games use.
    for (int id : {0, 11, -5}) {
        ASSERT_TRUE(start(id, progress({2})));
        const auto nodes = dump();
        for (int g = 1; g <= 30; ++g) EXPECT_EQ(gateItem(nodes, g), nullptr) << "id " << id;
        SelectMap::getInstance()->startGame(nullptr);  // starts nothing
        frames(2);
        keyBack();
        frames(2);
        EXPECT_TRUE(ended()) << "id " << id;
        TearDown();
    }
}

TEST_F(SelectMapTest, NextGateFromThirtyDoesNothingFromTwentyNineOpensThirty) {
    ASSERT_TRUE(start(6, progress({2})));
    SelectMap* map = SelectMap::getInstance();
    // Set by hand, as if gate 30 had just been played, so that callNext can be tried without
    // playing a level.
    map->m_curGate = 30;
    map->callNext();
    wait(0.5f);
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(map->m_isShown);
    const std::vector<int> states = gateStates();
    ASSERT_EQ(states.size(), 30u);
    EXPECT_EQ(states.front(), 2) << "the map's gates stay on screen";
    EXPECT_EQ(states.back(), 1);

    // callNext goes from the current gate to the one after it, so 29 must open gate 30, the last
    // one with a panel.
    map->m_curGate = 29;
    map->callNext();
    wait(0.5f);
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(hasText("第30关"));  // although gate 30 is locked on the map
    EXPECT_EQ(map->m_curGate, 30);
    EXPECT_FALSE(map->m_isShown);
}

// Gives the x position of the first ReadyPanel in the dump. The 1e9 for no panel is far from any
// resting place, so a check for 0 fails when the panel is missing.
float panelX(const std::vector<engine::DumpNode>& nodes) {
    for (const engine::DumpNode& n : nodes) {
        if (n.type == "ReadyPanel") return n.posX();
    }
    return 1e9f;
}

TEST_F(SelectMapTest, NextGatePanelEntersEachGamesWayAndTheMapPanelSlidesIn) {
    // From a result screen: game 1 from the left, games 2, 3, 4, 5, 8 in place, the rest slide.
    const float sideOf[11] = {0, -1, 0, 0, 0, 0, 1, 1, 0, 1, 1};
    // sideOf is indexed by the game's id, so its first element is unused; -1 means from the left,
    // 0 in place and 1 from the right.
    for (int game = 1; game <= 10; ++game) {
        ASSERT_TRUE(start(game, progress({2, 2})));
        SelectMap* map = SelectMap::getInstance();
        map->m_curGate = 1;
        map->callNext();
        // Three frames are few enough to catch a sliding panel on its way; after the further half
        // second below, each panel must rest at exactly 0.
        frames(3);
        const float x = panelX(dump());
        if (sideOf[game] < 0) {
            EXPECT_LT(x, -100.f) << "game " << game;
        } else if (sideOf[game] == 0) {
            EXPECT_EQ(x, 0.f) << "game " << game;
        } else {
            EXPECT_GT(x, 100.f) << "game " << game;
        }
        wait(0.5f);
        EXPECT_EQ(panelX(dump()), 0.f) << "game " << game;
        EXPECT_FALSE(map->m_content->isVisible()) << "the map's content stays hidden under the panel";
        TearDown();

        // From the map every game's panel slides in from the right.
        ASSERT_TRUE(start(game, progress({2, 2})));
        // The gate's position is read before the tap, since the map starts to move once the panel
        // opens.
        const auto nodes = dump();
        float gx, gy;
        gateItem(nodes, 2)->centre(gx, gy);
        tap(gx, gy);
        frames(2);
        EXPECT_GT(panelX(dump()), 100.f) << "game " << game;
        TearDown();
    }
}

TEST_F(SelectMapTest, ShowRebuildsTheGridFromTheProgressList) {
    ASSERT_TRUE(start(9, progress({2})));
    ASSERT_TRUE(openGate(1));
    // What a result screen does on a pass, then its way back to the map.
    DataParse::getInstance()->m_gateStates[0] = 3;
    DataParse::getInstance()->m_gateStates[1] = 2;
    // The panel is detached and the pointer cleared before show(), so the map comes back with no
    // panel registered. The states have to be written first, because show() builds the grid from
    // them.
    SelectMap::getInstance()->m_readyPanel->removeFromParent();
    SelectMap::getInstance()->m_readyPanel = nullptr;
    SelectMap::getInstance()->show();
    wait(0.5f);
    const std::vector<int> seen = gateStates();
    ASSERT_EQ(seen.size(), 30u);
    EXPECT_EQ(seen[0], 3);
    EXPECT_EQ(seen[1], 2);
    // The map slid out when the panel opened, so it must be back at its origin. Gate 2 was missing
    // from the starting progress and can be opened only if the new state 2 reached the grid.
    EXPECT_EQ(SelectMap::getInstance()->getPosition(), engine::Vec2(0.f, 0.f));
    EXPECT_TRUE(openGate(2));
}

TEST_F(SelectMapTest, BackgroundOnTheMapOnlyStopsAndRestartsTheLoop) {
    ASSERT_TRUE(start(3, progress({2})));
    // The text dump is compared as a whole, so neither the 30 frames asked for while stopped nor
    // the 30 after the restart may change the scene.
    const std::string before = dumpText();
    background();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    frames(30);
    foreground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    frames(30);
    EXPECT_EQ(dumpText(), before);
    keyBack();  // the map still takes the back key
    frames(1);
    EXPECT_TRUE(ended());
}

}  // namespace
