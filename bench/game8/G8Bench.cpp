// Game 8's cost: the engine's CPU time per frame in the busiest moment of the largest level, and
// the bot's headless run of all 30 gates against the game time it simulated.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/BenchSession.h"
#include "data/DataParse.h"
#include "data/GameData.h"
#include "engine/core/Director.h"
#include "engine/platform/Glue.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "tests/kit/Progress.h"
#include "tests/kit/bots/G8Bot.h"

namespace {

// The game on the bench session, with the bot that plays it.
class Game8Session : public mgbench::BenchSession<G8Bot> {
public:
    int task() const { return DataParse::getInstance()->record<G8_Data>()->task; }
};

// Gate 30 (the most cards, four questions) with the clock running. Range 0: one card answered
// right, 100 ms later (the card flying off, its tick fading in, the stack moving up). Range 1:
// then the next card answered wrongly, 800 ms later (it shook, its error clock drains).
void BM_Game8BusiestFrame(benchmark::State& state) {
    Game8Session session;
    if (!session.startGate(mgtest::allOpen(), 30)) {
        state.SkipWithError("gate 30 did not start");
        return;
    }
    if (!session.bot().answer(true)) {
        state.SkipWithError("the first card was not answered");
        return;
    }
    if (state.range(0) == 1) {
        if (!session.bot().waitForCard(1.f) || !session.bot().answer(false)) {
            state.SkipWithError("the second card was not answered");
            return;
        }
        session.wait(0.7f);
    }
    session.wait(0.1f);
    engine::DrawList list;
    for (auto _ : state) {
        session.busyFrame(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["vertices"] = static_cast<double>(list.vertices().size());
    session.stop();
}
BENCHMARK(BM_Game8BusiestFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Game8BotAllGates(benchmark::State& state) {
    for (auto _ : state) {
        Game8Session session;
        const auto begin = std::chrono::steady_clock::now();
        if (!session.startGate(mgtest::progressText({2}), 1)) {
            state.SkipWithError("gate 1 did not start");
            return;
        }
        int gates = 0;
        for (int gate = 1; gate <= 30; ++gate) {
            if (gate > 1) {
                if (!session.tapItem("main/nextgate.png")) break;
                session.wait(0.5f);
                if (!session.pressStart()) break;
                if (!session.bot().waitForLevelStart(0.4f)) break;
            }
            if (session.bot().playLevel(0) != session.task()) break;
            session.wait(0.8f);
            if (!session.hasText("已过关")) break;
            ++gates;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        const double simulated = session.simulatedSeconds();
        state.counters["gates"] = gates;
        state.counters["game_s"] = simulated;
        state.counters["wall_s"] = wall;
        state.counters["speedup"] = wall > 0 ? simulated / wall : 0;
        session.stop();
    }
}
BENCHMARK(BM_Game8BotAllGates)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
