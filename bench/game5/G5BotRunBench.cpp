// The bot's run through all 30 gates of game 5 (headless session, real touches, the dump read
// before every slide), measured against the game time it simulated.
#include <benchmark/benchmark.h>

#include "core/g5/G5_Plumber.h"
#include "engine/platform/SceneDump.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameSession.h"
#include "tests/kit/Progress.h"
#include "tests/kit/bots/G5Bot.h"

namespace {

void BM_G5BotThirtyGates(benchmark::State& state) {
    double gameSeconds = 0.0;
    int gates = 0;
    for (auto _ : state) {
        mgtest::GameSession session;
        if (!session.start(5, mgtest::allOpen())) {
            state.SkipWithError("game 5 did not start");
            return;
        }
        mgtest::BotDriver driver = session.botDriver();
        driver.dump = [&session] {
            G5_Plumber* game = mgtest::findLayer<G5_Plumber>();
            return game ? engine::parseDump(engine::dumpScene(game)) : session.dump();
        };
        auto swipe = [&session](const g5bot::Swipe& s) {
            session.touchDown(s.x1, s.y1);
            session.touchMove(0.5f * (s.x1 + s.x2), 0.5f * (s.y1 + s.y2));
            session.touchMove(s.x2, s.y2);
            session.touchUp(s.x2, s.y2);
            return 4;
        };
        gates = 0;
        gameSeconds = 0.0;
        if (!session.openGate(1)) break;
        for (int gate = 1; gate <= 30; ++gate) {
            if (!session.panelShown() || !session.pressStart()) break;
            session.wait(3.5f);
            const g5bot::LevelPlay play = g5bot::playLevel(driver, swipe);
            if (!play.resultShown) break;
            gameSeconds += 3.5 + play.seconds;
            ++gates;
            // On to the next gate's panel through the result card (gate 30 has none).
            session.wait(1.f);
            if (gate < 30 && !session.tapItem("main/nextgate.png")) break;
            session.wait(1.f);
            gameSeconds += 2.0;
        }
        session.stop();
    }
    state.counters["gates"] = gates;
    state.counters["game_s"] = gameSeconds;
}
BENCHMARK(BM_G5BotThirtyGates)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
