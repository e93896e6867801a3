// Making one game-4 question of each class: the time per question over many seeds, with the
// median and the worst seed as counters (classes 2 and 3 redraw their stack until at most a third
// of it was removed, so their cost depends on the seed).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/g4/G4Questions.h"

namespace {

// The hardest shape the shipped content asks for in each class.
const g4::QuestionShape kShapes[4] = {{}, {1, 7, 4, 4}, {2, 7, 4, 5}, {3, 7, 4, 6}};
constexpr int kSeeds = 2000;

void BM_Question(benchmark::State& state) {
    const g4::QuestionShape shape = kShapes[state.range(0)];
    std::vector<double> micros;
    micros.reserve(kSeeds);
    uint32_t seed = 1;
    for (auto _ : state) {
        g4::Rand48Draws draws(seed++);
        g4::Question q;
        const auto t0 = std::chrono::steady_clock::now();
        const bool made = g4::createQuestion(shape, draws, q);
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(made);
        if (micros.size() < kSeeds) micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["worst_us"] = micros.back();
    }
}

}  // namespace

BENCHMARK(BM_Question)->Arg(1)->Arg(2)->Arg(3)->Iterations(kSeeds);
BENCHMARK_MAIN();
