// Game 9's cost: building one board (group builder, removal steps, falls) for the content's
// largest map, median and worst over many seeds; and the bot's headless run of all 30 gates
// against the game time it simulated.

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
#include "engine/core/Director.h"
#include "platform/desktop/ContentFolder.h"
#include "tests/kit/GameSession.h"
#include "tests/kit/Progress.h"
#include "tests/kit/bots/G9Bot.h"

namespace {

// Two benchmarks that share nothing but the process. The build benchmark reads two JSON files,
// scans the maps of gates 1 to 30 for the largest shape, then builds that one shape once per
// iteration under a new seed, keeping its own time samples so that it can sort them. The bot
// benchmark plays the gates in order within a single session and takes the host's request list as
// the sign that a gate has ended.
std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped map with the most cells, then the most groups and removal steps.
bool largestMap(g9::MapShape& out) {
    // A file that cannot be opened reads as an empty string, so absent content ends in a false
    // return before any parsing.
    const std::string stages = readText(player::builtinResourceDir() + "/base/game9.json");
    const std::string maps = readText(player::builtinResourceDir() + "/base/game9_1.json");
    if (stages.empty() || maps.empty()) return false;
    bool found = false;
    // Vectors compare element by element, so a later value counts only when the earlier ones tie:
    // 8x8 with 10 groups beats 7x9 with 20, because 64 > 63.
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
            // The first map is taken whatever `out` held before; after that the strict > keeps the
            // earliest of equal maps.
            if (!found || key(s) > key(out)) out = s;
            found = true;
        }
    }
    return found;
}

void BM_Game9BuildLargestMap(benchmark::State& state) {
    g9::MapShape shape;
    if (!largestMap(shape)) {
        state.SkipWithError("no game 9 content in the content folder");
        return;
    }
    std::vector<double> micros;
    long seed = 1;
    for (auto _ : state) {
        // Seeds run 1, 2, 3 and so on, restarting at 1 on each call, and are set before t0 so that
        // seeding stays out of the sample.
        srand48(seed++);
        const auto t0 = std::chrono::steady_clock::now();
        // Declared inside the loop, so each build starts from an empty result. It is destroyed
        // after t1, so freeing the board counts in the benchmark's own time but not in `micros`.
        g9::BuiltMap built;
        const bool ok = g9::buildMap(shape, built);
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(built.play.get());
        micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["seeds"] = static_cast<double>(micros.size());
    // With an even count this is the upper of the two middle samples: 20000 samples give index
    // 10000.
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
    state.SetLabel(std::to_string(shape.cols) + "x" + std::to_string(shape.rows) + ", " +
                   std::to_string(shape.unitsNumber) + " groups, cap " + std::to_string(shape.capLength) + ", steps " +
                   std::to_string(shape.baceMap) + "/" + std::to_string(shape.targetMap));
}
// The fixed count makes each run cover the same seeds however fast the machine is.
BENCHMARK(BM_Game9BuildLargestMap)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// Every gate from the map's first, through the result card's next-gate button, each to full score.
void BM_Game9BotAllGates(benchmark::State& state) {
    for (auto _ : state) {
        mgtest::GameSession session;
        // Read before the session starts, so wall_s includes engine start-up as well as play.
        const auto begin = std::chrono::steady_clock::now();
        if (!session.start(9, mgtest::progressText({2})) || !session.openGate(1) || !session.pressStart()) {
            state.SkipWithError("gate 1 did not start");
            return;
        }
        G9Bot bot(session.botDriver());
        int fullScores = 0;
        for (int gate = 1; gate <= 30; ++gate) {
            // The comma expression waits one second of game time after the tap, then presses
            // start; gate 1 skips all this because it was opened above.
            if (gate > 1 && (!session.tapItem("main/nextgate.png") || (session.wait(1.f), !session.pressStart())))
                break;
            // Counted after start is pressed, so only requests made during play matter. Exactly
            // one new request must follow, or the run stops here.
            const size_t before = session.host().requests().size();
            bot.playStage();
            if (session.host().requests().size() != before + 1) break;
            // Fewer than three stars lowers the counter without ending the run.
            fullScores += session.host().requests().back().stars == 3 ? 1 : 0;
            session.wait(0.5f);
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        // Frames over 60 give game seconds: 36000 frames are 600 s, and if they took 2 s of wall
        // time the speedup is 300.
        const double simulated = static_cast<double>(engine::Director::getInstance()->getTotalFrames()) / 60.0;
        state.counters["full_scores"] = fullScores;
        state.counters["game_s"] = simulated;
        state.counters["wall_s"] = wall;
        state.counters["speedup"] = wall > 0 ? simulated / wall : 0;
        session.stop();
    }
}
BENCHMARK(BM_Game9BotAllGates)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
