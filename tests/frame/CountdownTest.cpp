// The start countdown every game shows: 3, then 2 at 1.0 s, 1 at 2.2 s, and play at 3.4 s.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/kit/G3Fixture.h"

namespace {

class Countdown : public G3Fixture {
protected:
    // The number on the countdown card, "" when the card is gone.
    std::string shown() {
        const std::vector<engine::DumpNode> nodes = dump();
        for (size_t i = 0; i + 1 < nodes.size(); ++i) {
            if (nodes[i].image() == "main/reverse.png" && nodes[i + 1].depth == nodes[i].depth + 1) {
                return nodes[i + 1].text();
            }
        }
        return "";
    }
};

}  // namespace

TEST_F(Countdown, TicksAtOneSecondTwoPointTwoAndThreePointFour) {
    ASSERT_TRUE(start(3, progressText({2})));
    ASSERT_TRUE(openGate(1));
    ASSERT_TRUE(tapText("开   始"));  // the layer is built during the release frame
    // Frame at which each text first shows, counted from the layer's first frame.
    std::string last = shown();
    EXPECT_EQ(last, "3");
    int changes[3] = {-1, -1, -1};
    int seen = 0;
    for (int frame = 1; frame <= 240 && seen < 3; ++frame) {
        frames(1);
        const std::string now = shown();
        if (now != last) {
            changes[seen++] = frame;
            last = now;
        }
    }
    ASSERT_EQ(seen, 3);
    // 1.0 s, 2.2 s and 3.4 s at 60 frames a second, within a frame.
    EXPECT_NEAR(changes[0], 60, 1);
    EXPECT_NEAR(changes[1], 132, 1);
    EXPECT_NEAR(changes[2], 204, 1);
    EXPECT_EQ(last, "") << "the card is gone when play starts";
    EXPECT_TRUE(hasImage("main/pause.png")) << "the pause button comes with play";
    EXPECT_TRUE(hasImage("game3/shi.png"));
}
