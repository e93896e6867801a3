// Game 5's content played through by the bot in one run: every gate from its ready panel, the
// four boards solved from what the dump shows, the next gate through the result card's button.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/g5/G5_Plumber.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/SceneDump.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G5Bot.h"

namespace {

class G5BotTest : public mgtest::GameHarness {
protected:
    // The bot's view: the game layer's part of the scene while a level runs, else everything.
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
};

TEST_F(G5BotTest, EveryGateIsPlayedToFullScoreInOneRun) {
    ASSERT_TRUE(start(5, mgtest::progressText({2})));
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("game5_start_index", 7);
    const mgtest::BotDriver d = driver();
    float played = 0.f;
    int slides = 0;
    ASSERT_TRUE(openGate(1));
    for (int gate = 1; gate <= 30; ++gate) {
        SCOPED_TRACE("gate " + std::to_string(gate));
        ASSERT_TRUE(panelShown());
        const int stored = store->getIntegerForKey("game5_start_index", -1);
        ASSERT_TRUE(pressStart());
        wait(3.5f);
        const g5bot::LevelPlay play = g5bot::playLevel(d, [this](const g5bot::Swipe& s) { return swipe(s); });
        played += play.seconds;
        slides += play.slides;
        ASSERT_TRUE(play.resultShown) << "stuck: " << play.stuck;
        EXPECT_EQ(play.boards, 4);
        ASSERT_EQ(host().requests().size(), static_cast<size_t>(gate));
        EXPECT_EQ(host().requests().back().gate, std::to_string(gate));
        EXPECT_EQ(host().requests().back().stars, 3);
        EXPECT_TRUE(hasText("非常好"));
        EXPECT_TRUE(hasText("4/4题正确"));
        if (gate == 30) {
            EXPECT_FALSE(tapItem("main/nextgate.png")) << "gate 30 offers no next gate";
            break;
        }
        wait(1.f);
        ASSERT_TRUE(tapItem("main/nextgate.png"));
        wait(1.f);
        // The next gate's panel loaded its boards: the window moved on by 4 x the next gate.
        EXPECT_EQ(store->getIntegerForKey("game5_start_index", -1), stored + 4 * (gate + 1));
    }
    std::printf("game 5 bot: 30 gates, %d slides, %.1f s of play\n", slides, played);
}

// With MG_G5_RATE_STARTS=N: N runs through the 30 gates from different stored window starts (the
// device draws the start at random), counting the gates played to full score.
TEST_F(G5BotTest, FullScoreRateOverWindowStarts) {
    const char* env = std::getenv("MG_G5_RATE_STARTS");
    const int runs = env ? std::atoi(env) : 0;
    if (runs <= 0) GTEST_SKIP() << "set MG_G5_RATE_STARTS to measure";
    int full = 0;
    int played = 0;
    for (int run = 0; run < runs; ++run) {
        ASSERT_TRUE(start(5, mgtest::progressText({2})));
        engine::UserDefault::getInstance()->setIntegerForKey("game5_start_index", (run * 37) % 360);
        const mgtest::BotDriver d = driver();
        if (!openGate(1)) break;
        for (int gate = 1; gate <= 30; ++gate) {
            if (!panelShown() || !pressStart()) break;
            const size_t before = host().requests().size();
            wait(3.5f);
            g5bot::playLevel(d, [this](const g5bot::Swipe& s) { return swipe(s); });
            ++played;
            if (host().requests().size() > before && host().requests().back().stars == 3) ++full;
            wait(1.f);
            if (gate < 30 && !tapItem("main/nextgate.png")) break;
            wait(1.f);
        }
    }
    std::printf("game 5 bot: %d of %d gates at full score (%.1f %%)\n", full, played,
                played ? 100.0 * full / played : 0.0);
    EXPECT_EQ(full, played);
}

}  // namespace
