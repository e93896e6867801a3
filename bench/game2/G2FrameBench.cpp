// Game 2's frame while every ball of the content's largest task rolls (five to follow and six
// that joined them): two world steps (the per-frame update and the 0.01 s timer), the balls moved
// to their bodies, actions and the rest of the scheduler. Headless (no renderer): the engine's
// CPU per frame without pixels. Each run plays into the second stage of a fresh level and times
// the frames before the covers come on.
#include <benchmark/benchmark.h>

#include "core/g2/G2_ScrollBall.h"
#include "data/DataParse.h"
#include "data/GameData.h"
#include "engine/core/Director.h"
#include "engine/render/DrawList.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameSession.h"
#include "tests/kit/Progress.h"

namespace {

constexpr int kFirst = 5;
constexpr int kSecond = 6;
constexpr int kTimedFrames = 90;  // 1.5 s of the 3 s second stage

// A level of gate 30 whose first task holds the content's largest ball count, played up to 1 s
// into its second stage (every ball rolling and faded in). Null when it could not be reached.
G2_ScrollBall* rollingLevel(mgtest::GameSession& session) {
    if (!session.start(2, mgtest::allOpen()) || !session.openGate(30)) return nullptr;
    G2_Data* record = DataParse::getInstance()->records().edit<G2_Data>();
    if (!record || record->listStep.empty()) return nullptr;
    record->listStep[0]->first_units = kFirst;
    record->listStep[0]->second_units = kSecond;
    if (!session.pressStart()) return nullptr;
    session.wait(3.5f + 3.f + 1.f);
    G2_ScrollBall* game = mgtest::findLayer<G2_ScrollBall>();
    if (!game || game->state() != G2_ScrollBall::Rolling || !game->world() ||
        game->world()->ballCount() != static_cast<size_t>(kFirst + kSecond))
        return nullptr;
    return game;
}

void BM_G2FrameRolling(benchmark::State& state) {
    mgtest::GameSession session;
    for (auto _ : state) {
        state.PauseTiming();
        G2_ScrollBall* game = rollingLevel(session);
        if (!game) {
            state.SkipWithError("no rolling level of 11 balls");
            return;
        }
        state.ResumeTiming();
        for (int i = 0; i < kTimedFrames; ++i) session.frames(1);
        state.PauseTiming();
        session.stop();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kTimedFrames);
}
BENCHMARK(BM_G2FrameRolling)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
