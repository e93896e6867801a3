// Game 7 drawn: a landed question of each variant, checked at chosen pixels (each symbol's colour
// shows at its place). With G7_SHOTS=DIR the frames are also written there as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/g7/G7Sprite.h"
#include "core/g7/G7_SymbolRec.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameHarness.h"

namespace {

class G7ScreensTest : public mgtest::GameHarness {};

mgtest::Rgba colourOf(const std::string& letter) {
    if (letter == "r") return {232, 72, 72, 255};
    if (letter == "g") return {62, 176, 86, 255};
    if (letter == "y") return {246, 196, 30, 255};
    return {60, 120, 226, 255};
}

}  // namespace

TEST_F(G7ScreensTest, AQuestionOfEachVariant) {
    const char* dir = std::getenv("G7_SHOTS");
    for (int gate : {5, 15, 25}) {
        SCOPED_TRACE("gate " + std::to_string(gate));
        ASSERT_TRUE(start(7, mgtest::progressText({}, 2), true));
        ASSERT_TRUE(openGate(gate));
        ASSERT_TRUE(pressStart());
        G7_SymbolRec* game = mgtest::findLayer<G7_SymbolRec>();
        ASSERT_NE(game, nullptr);
        game->pinDraws(gate);
        wait(3.05f + 1.f);
        ASSERT_EQ(game->desk().state(), 2);
        mgtest::Frame frame = app().capture();
        ASSERT_TRUE(frame.valid());
        int still = 0;
        for (G7Sprite* s : game->desk().symbols()) {
            if (s->property().rotation != 0) continue;  // a turned notch may sit over the centre
            // 13 points below the centre: inside every shape (the star too) and clear of the hole, the band and the
            // notch.
            const engine::Vec2 p = s->getPosition();
            EXPECT_TRUE(mgtest::colourNear(frame.atDesign(p.x, p.y - 13.f), colourOf(s->property().color), 40))
                << s->property().imageName() << " at " << p.x << "," << p.y;
            ++still;
        }
        EXPECT_GT(still, 0) << "the target at least stands still";
        if (dir && *dir) {
            EXPECT_TRUE(app().screenshot(std::string(dir) + "/game7-gate" + std::to_string(gate) + ".png"));
        }
        stop();
    }
}
