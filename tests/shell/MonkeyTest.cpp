// Random taps, back keys and trips to the background over the map, its panels and whatever level
// they start: nothing may crash, and there is never more than one ready panel.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include "tests/kit/GameHarness.h"

namespace {

using mgtest::GameHarness;

class MonkeyTest : public GameHarness {};

int panelCount(const std::vector<engine::DumpNode>& nodes) {
    int n = 0;
    for (const auto& node : nodes) n += node.type == "ReadyPanel";
    return n;
}

TEST_F(MonkeyTest, RandomInputNeverBreaksTheMap) {
    for (int game = 0; game <= 11; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        std::mt19937 random(1234u + static_cast<unsigned>(game));
        std::uniform_real_distribution<float> x(0.f, 750.f), y(0.f, 1334.f);
        std::uniform_int_distribution<int> action(0, 99);
        ASSERT_TRUE(start(game, "2,3,4,2,1,7,0,2,3,4,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2"));
        for (int step = 0; step < 200 && !ended(); ++step) {
            const int a = action(random);
            if (a < 83) {
                tap(x(random), y(random));
            } else if (a < 85) {
                keyBack();  // ends the app on the map: rarely, so that the run gets far
            } else if (a < 90) {
                background();
                frames(2);
                foreground();
            } else {
                frames(20);
            }
            frames(1);
            ASSERT_LE(panelCount(dump()), 1) << "step " << step;
        }
        TearDown();
    }
}

// Where an impatient finger goes while a level slides out: the pause panel's four buttons, the
// result card's buttons, the map's first gates and the ready panel's start button.
const float kHotSpots[][2] = {
    {375.f, 867.f},    // "开始游戏"
    {375.f, 747.f},    // "重新开始"
    {375.f, 627.f},    // sound
    {375.f, 507.f},    // "退出"
    {150.f, 1005.f},   // gate 1
    {262.5f, 1005.f},  // gate 2
    {375.f, 200.f},    // "开   始" / the result card's back button
    {375.f, 480.f},    // the result card's next-gate or restart button
    {45.f, 1248.6f},   // the pause button
};

// Centre of the map's gate `gate` where the sliding map has it now; false while it is off screen.
bool gateNow(const std::vector<engine::DumpNode>& nodes, int gate, float& x, float& y) {
    for (const engine::DumpNode& n : nodes) {
        if (n.type == "MenuItemSprite" && n.tag() == gate && n.visible() && n.depth <= 5) {
            n.centre(x, y);
            return x >= 0.f && x <= 750.f;
        }
    }
    return false;
}

// Levels started and left in every way, with taps on the old screen and the new one during
// each slide. Every game that can start a level takes part; the run is long enough to have
// freed a leaving level's record under it before records were shared with their layers.
TEST_F(MonkeyTest, LeavingAndTappingDuringEverySlideNeverBreaksALevel) {
    for (int game = 1; game <= 10; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        std::mt19937 random(99u + static_cast<unsigned>(game));
        std::uniform_int_distribution<int> spot(0, static_cast<int>(std::size(kHotSpots)) - 1);
        std::uniform_int_distribution<int> leave(0, 4);
        std::uniform_int_distribution<int> playFor(0, 400);
        ASSERT_TRUE(start(game, "2,2,3,4,2,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"));
        for (int round = 0; round < 80 && !ended(); ++round) {
            if (!panelShown()) {
                tap(kHotSpots[4][0], kHotSpots[4][1]);
                wait(0.4f);
            }
            if (!panelShown()) {
                frames(1);
                continue;
            }
            tap(375.f, 200.f);  // start (a refused gate keeps its panel)
            frames(playFor(random));
            switch (leave(random)) {
            case 0:  // the pause button, then "退出"
                tap(45.f, 1248.6f);
                tap(375.f, 507.f);
                break;
            case 1:  // the back key, then "退出"
                keyBack();
                tap(375.f, 507.f);
                break;
            case 2:  // the pause panel's restart
                tap(45.f, 1248.6f);
                tap(375.f, 747.f);
                break;
            case 3:  // to the background and back, then "退出"
                background();
                frames(2);
                foreground();
                tap(375.f, 507.f);
                break;
            default:  // the result card's buttons, if a card is up
                tap(375.f, 200.f);
                tap(375.f, 480.f);
                break;
            }
            for (int step = 0; step < 12; ++step) {
                // Half the time the panel that is still there is asked to resume first.
                const int s = step == 0 && spot(random) % 2 == 0 ? 0 : spot(random);
                tap(kHotSpots[s][0], kHotSpots[s][1]);
                float gx = 0.f, gy = 0.f;
                if (gateNow(dump(), 1 + step % 2, gx, gy)) {
                    tap(gx, gy);  // the gate under the finger on the incoming map
                }
            }
            wait(0.5f);
            ASSERT_LE(panelCount(dump()), 1) << "round " << round;
        }
        TearDown();
    }
}

}  // namespace
