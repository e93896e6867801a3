// Game 6's route walk on the largest boards: 6 x 6 (the content's largest) and 7 x 7 (the largest
// play accepts), asked for the content's longest path (10 blocks) and for a path it can never
// reach (the walk runs until boxed in). Each iteration walks one new seed; the counters give the
// median, the 99.9th percentile and the worst single walk over all seeds, and the path lengths reached. "+board" adds
// the path contacts and the bomb placement; "+log" adds the weight picture the layer writes per
// step when the debug log is on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/g6/G6Bombs.h"
#include "core/g6/G6Grid.h"
#include "core/g6/G6Route.h"

namespace {

std::string weightPicture(const g6::G6Grid& grid) {
    std::string out;
    for (int row = grid.size() - 1; row >= 0; --row) {
        for (int col = 0; col < grid.size(); ++col) {
            if (col) out += ",";
            out += std::to_string(grid.at(col, row)->weight);
        }
        out += "\n";
    }
    return out;
}

void walk(benchmark::State& state, bool board, bool log) {
    const int n = static_cast<int>(state.range(0));
    const int dMax = static_cast<int>(state.range(1));
    std::vector<double> times;
    long lengthSum = 0;
    int shortest = n * n;
    int longest = 0;
    long seed = 1;
    size_t logBytes = 0;
    for (auto _ : state) {
        srand48(seed++);
        const auto t0 = std::chrono::steady_clock::now();
        g6::G6Grid grid(n);
        g6::G6Path path;
        g6::StepObserver observer;
        if (log) observer = [&](const g6::G6Grid& g, const g6::G6Cell&) { logBytes += weightPicture(g).size(); };
        g6::createBombLine(grid, g6::drawStartBlock(grid), path, dMax, observer);
        if (board) {
            g6::markPath(grid, path);
            benchmark::DoNotOptimize(g6::placeBombs(grid, 13));
        }
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(path.data());
        times.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
        const int length = static_cast<int>(path.size());
        lengthSum += length;
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
    }
    benchmark::DoNotOptimize(logBytes);
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    state.counters["median_ns"] = times[times.size() / 2];
    state.counters["p999_ns"] = times[times.size() * 999 / 1000];
    state.counters["worst_ns"] = times.back();  // on a shared machine this includes preemption
    state.counters["seeds"] = static_cast<double>(times.size());
    state.counters["len_mean"] = static_cast<double>(lengthSum) / static_cast<double>(times.size());
    state.counters["len_min"] = shortest;
    state.counters["len_max"] = longest;
}

void BM_G6RouteWalk(benchmark::State& state) { walk(state, false, false); }
void BM_G6RouteWalkBoard(benchmark::State& state) { walk(state, true, false); }
void BM_G6RouteWalkLog(benchmark::State& state) { walk(state, false, true); }

}  // namespace

BENCHMARK(BM_G6RouteWalk)->Args({6, 10})->Args({7, 10})->Args({7, 1000})->Iterations(20000);
BENCHMARK(BM_G6RouteWalkBoard)->Args({6, 10})->Args({7, 10})->Iterations(20000)->Name("BM_G6RouteWalk+board");
BENCHMARK(BM_G6RouteWalkLog)->Args({6, 10})->Iterations(20000)->Name("BM_G6RouteWalk+log");

BENCHMARK_MAIN();
