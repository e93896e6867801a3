// Game 4 in the real library, headless (no renderer: the engine's CPU per frame): the frames while
// four options of seven rings each fade in, and the bot's run through all 30 gates against the game
// time it simulated.
#include <benchmark/benchmark.h>

#include "core/g4/G4Questions.h"
#include "core/g4/G4_StackDisk.h"
#include "data/DataParse.h"
#include "data/GameData.h"
#include "engine/core/Director.h"
#include "engine/platform/SceneDump.h"
#include "engine/render/DrawList.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameSession.h"
#include "tests/kit/Progress.h"
#include "tests/kit/bots/G4Bot.h"

namespace {

constexpr int kFadeFrames = 30;  // 0.5 s at 60 frames per second

// state.range(0): 1 to also build the frame's draw list (what a frame costs the engine's CPU when
// a renderer is attached, before the backend draws).
void BM_G4FrameFourOptionsFadingIn(benchmark::State& state) {
    const bool withDrawList = state.range(0) != 0;
    engine::DrawList list;
    mgtest::GameSession session;
    if (!session.start(4, mgtest::allOpen()) || !session.openGate(30)) {
        state.SkipWithError("game 4 did not start");
        return;
    }
    if (G4_Data* record = DataParse::getInstance()->records().edit<G4_Data>()) record->stage_time = 100000;
    if (!session.pressStart()) {
        state.SkipWithError("gate 30 did not start");
        return;
    }
    session.wait(3.5f);
    G4_StackDisk* game = mgtest::findLayer<G4_StackDisk>();
    if (!game) {
        state.SkipWithError("no game 4 layer");
        return;
    }
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        g4::Rand48Draws draws(seed++);
        g4::Question q;
        g4::createQuestion({3, 7, 4, 6}, draws, q);
        game->clearDesk();
        session.frames(20);  // the old question gone
        game->createTopStackDisk(q.stack);
        game->createChooseStackDisk(q.options, q.correct);
        state.ResumeTiming();
        for (int f = 0; f < kFadeFrames; ++f) {
            session.frames(1);
            if (!withDrawList) continue;
            list.clear();
            engine::Director::getInstance()->drawScene(list);
            benchmark::DoNotOptimize(list.vertices().data());
        }
    }
    // Seconds per frame.
    state.counters["per_frame"] =
        benchmark::Counter(kFadeFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (withDrawList) state.counters["quads"] = static_cast<double>(list.indices().size() / 6);
    session.stop();
}
BENCHMARK(BM_G4FrameFourOptionsFadingIn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_G4BotThirtyGates(benchmark::State& state) {
    double gameSeconds = 0.0;
    int gates = 0;
    for (auto _ : state) {
        mgtest::GameSession session;
        if (!session.start(4, mgtest::progressText({2}))) {
            state.SkipWithError("game 4 did not start");
            return;
        }
        mgtest::BotDriver driver = session.botDriver();
        driver.dump = [&session] {
            G4_StackDisk* game = mgtest::findLayer<G4_StackDisk>();
            return game ? engine::parseDump(engine::dumpScene(game)) : session.dump();
        };
        gates = 0;
        gameSeconds = 0.0;
        if (!session.openGate(1)) break;
        for (int gate = 1; gate <= 30; ++gate) {
            if (!session.panelShown() || !session.pressStart()) break;
            if (G4_StackDisk* game = mgtest::findLayer<G4_StackDisk>()) game->pinDraws(gate);
            session.wait(3.5f);
            const g4bot::LevelRun run = g4bot::playLevel(driver);
            if (!run.resultShown) break;
            gameSeconds += 3.5 + run.seconds;
            ++gates;
            session.wait(2.f);
            if (gate < 30 && !session.tapItem("main/nextgate.png")) break;
            session.wait(1.f);
            gameSeconds += 3.0;
        }
        session.stop();
    }
    state.counters["gates"] = gates;
    state.counters["game_s"] = gameSeconds;
}
BENCHMARK(BM_G4BotThirtyGates)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
