// Random taps, back keys and trips to the background over the map, its panels and whatever level
// they start: nothing may crash, and there is never more than one ready panel.
#include <gtest/gtest.h>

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

}  // namespace
