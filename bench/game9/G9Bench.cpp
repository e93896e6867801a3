// Game 9's cost: building one board (group builder, removal steps, falls) for the content's
// largest map, median and worst over many seeds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/g9/G9MapBuilder.h"
#include "data/GameData.h"
#include "data/LevelReaders.h"

namespace {

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string resources() {
    const char* dir = std::getenv("MG_RESOURCES");
    return dir ? dir : "Resources";
}

// The shipped map with the most cells, then the most groups and removal steps.
bool largestMap(g9::MapShape& out) {
    const std::string stages = readText(resources() + "/base/game9.json");
    const std::string maps = readText(resources() + "/base/game9_1.json");
    if (stages.empty() || maps.empty()) return false;
    bool found = false;
    auto key = [](const g9::MapShape& s) { return std::vector<int>{s.cols * s.rows, s.unitsNumber, s.targetMap}; };
    for (int gate = 1; gate <= 30; ++gate) {
        auto record = readers::parseG9_data(stages.c_str(), maps.c_str(), gate);
        for (const G9_Data::_data* m : record->maps) {
            g9::MapShape s;
            s.cols = m->cols;
            s.rows = m->rows;
            s.unitsNumber = m->units_number;
            s.baceMap = m->bace_map;
            s.targetMap = m->target_map;
            s.capLength = static_cast<int>(m->units_size.size());
            if (!found || key(s) > key(out)) out = s;
            found = true;
        }
    }
    return found;
}

void BM_Game9BuildLargestMap(benchmark::State& state) {
    g9::MapShape shape;
    if (!largestMap(shape)) {
        state.SkipWithError("no game 9 content (run from the repository root or set MG_RESOURCES)");
        return;
    }
    std::vector<double> micros;
    long seed = 1;
    for (auto _ : state) {
        srand48(seed++);
        const auto t0 = std::chrono::steady_clock::now();
        g9::BuiltMap built;
        const bool ok = g9::buildMap(shape, built);
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(built.play.get());
        micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["seeds"] = static_cast<double>(micros.size());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
    state.SetLabel(std::to_string(shape.cols) + "x" + std::to_string(shape.rows) + ", " +
                   std::to_string(shape.unitsNumber) + " groups, cap " + std::to_string(shape.capLength) +
                   ", steps " + std::to_string(shape.baceMap) + "/" + std::to_string(shape.targetMap));
}
BENCHMARK(BM_Game9BuildLargestMap)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
