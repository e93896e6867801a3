// The bot's run through all 30 gates of game 7 (headless session, real touches, the dump read
// every frame while it waits for a board), measured against the game time it simulated.
#include <benchmark/benchmark.h>

#include "core/g7/G7_SymbolRec.h"
#include "engine/platform/SceneDump.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameSession.h"
#include "tests/kit/Progress.h"
#include "tests/kit/bots/G7Bot.h"

namespace {

void BM_G7BotThirtyGates(benchmark::State& state) {
    double gameSeconds = 0.0;
    int gates = 0;
    int fullScores = 0;
    for (auto _ : state) {
        mgtest::GameSession session;
        if (!session.start(7, mgtest::allOpen())) {
            state.SkipWithError("game 7 did not start");
            return;
        }
        mgtest::BotDriver driver = session.botDriver();
        // The layer is looked up on each call rather than kept, since it may not exist yet or any
        // more between gates; without it the whole session is dumped. The lambda holds the session
        // by reference, so the driver must not outlive it.
        driver.dump = [&session] {
            G7_SymbolRec* game = mgtest::findLayer<G7_SymbolRec>();
            return game ? engine::parseDump(engine::dumpScene(game)) : session.dump();
        };
        gates = 0;
        fullScores = 0;
        gameSeconds = 0.0;
        for (int gate = 1; gate <= 30; ++gate) {
            // A gate that fails to open or start ends the run without an error, so a gates counter
            // below 30 shows where it stopped.
            if (!session.openGate(gate) || !session.pressStart()) break;
            // Counted before play, so that a request sent for this gate can be told from earlier
            // ones.
            const size_t sent = session.host().requests().size();
            const g7bot::LevelPlay play = g7bot::playLevel(driver);
            if (!play.ok) break;
            // Frames count as 1/60 s each: 600 frames add 10.9 s with the fixed 0.9 s.
            gameSeconds += 0.9 + play.framesRun / 60.0;
            ++gates;
            // Exactly one new request with three stars counts as a full score. The size test comes
            // first, so back() is never called on an empty list.
            if (session.host().requests().size() == sent + 1 && session.host().requests().back().stars == 3)
                ++fullScores;
            session.wait(2.f);  // the card settles
            session.tapItem("main/backSelect.png");
            session.wait(1.f);
            // The 2 s and 1 s waits above.
            gameSeconds += 3.0;
        }
        session.stop();
    }
    state.counters["gates"] = gates;
    state.counters["full_scores"] = fullScores;
    state.counters["game_s"] = gameSeconds;
}
BENCHMARK(BM_G7BotThirtyGates)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
