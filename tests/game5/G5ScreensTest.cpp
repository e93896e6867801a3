// Game 5's board drawn offscreen and saved as PNG, before and after its path lights up; the lit
// pipe is checked at a pixel. (mg-screens shoots the map, panel, play, lit path and result card.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/g5/G5Rules.h"
#include "core/g5/G5_Plumber.h"
#include "engine/platform/SceneDump.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G5Bot.h"

namespace {

std::string shotDir() {
    const char* env = std::getenv("MG_SHOT_DIR");
    return env && *env ? env : G5_SHOT_DIR;
}

class G5ScreensTest : public mgtest::GameHarness {
protected:
    mgtest::BotDriver driver() {
        mgtest::BotDriver d = botDriver();
        d.dump = [this] {
            G5_Plumber* game = mgtest::findLayer<G5_Plumber>();
            return game ? engine::parseDump(engine::dumpScene(game)) : dump();
        };
        return d;
    }
    int swipe(const g5bot::Swipe& s) {
        touchDown(s.x1, s.y1);
        touchMove(0.5f * (s.x1 + s.x2), 0.5f * (s.y1 + s.y2));
        touchMove(s.x2, s.y2);
        touchUp(s.x2, s.y2);
        return 4;
    }
    void shoot(const std::string& name) {
        std::filesystem::create_directories(shotDir());
        EXPECT_TRUE(app().screenshot(shotDir() + "/game5-" + name + ".png")) << name;
    }
};

TEST_F(G5ScreensTest, BoardAndLitPath) {
    ASSERT_TRUE(start(5, mgtest::allOpen(), true));
    ASSERT_TRUE(openGate(1));
    ASSERT_TRUE(pressStart());
    wait(3.5f + 1.f);
    const g5bot::SeenBoard board = g5bot::readBoard(driver().dump());
    ASSERT_TRUE(board.settled);
    shoot("board");

    const mgtest::BotDriver d = driver();
    auto swipeFn = [this](const g5bot::Swipe& s) { return swipe(s); };
    ASSERT_EQ(g5bot::playLevel(d, swipeFn, 120.f, true).boards, 1);
    shoot("lit");
    // The start pipe's centre is lit blue, not the grey of an empty pipe.
    const g5bot::SeenBoard lit = g5bot::readBoard(d.dump());
    const int start = g5::findEnds(lit.board).start;
    ASSERT_GE(start, 0);
    mgtest::Frame frame = app().capture();
    const mgtest::Rgba centre = frame.atDesign(g5::cellX(start % g5::kSide), g5::cellY(start / g5::kSide));
    EXPECT_GT(centre.b, centre.r + 40) << "lit start pipe is blue at its centre";
}

}  // namespace
