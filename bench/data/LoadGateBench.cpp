// Loading one gate of each game as the ready panel does: the level file and the game's other
// files read through the file search path, parsed, and the record built.
//
// The files are found in the player's content folder. The run log is at the launch level (debug
// lines formatted) but printed nowhere; game 5's stored window lives in memory.

#include <benchmark/benchmark.h>

#include <string>

#include "data/DataParse.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "platform/desktop/ContentFolder.h"
#include "util/GameLog.h"

namespace {

void setUp() {
    static const bool done = [] {
        engine::FileUtils::getInstance()->setSearchPaths({player::builtinResourceDir() + "/"});
        engine::UserDefault::getInstance()->setStorageFile("");
        GameLog::shareLog()->setLogLevel(kLogDebug);
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)done;
}

void BM_LoadGate(benchmark::State& state) {
    setUp();
    const int game = static_cast<int>(state.range(0));
    const int gate = static_cast<int>(state.range(1));
    DataParse data;
    for (auto _ : state) {
        data.parseGameData(game, gate);
        benchmark::ClobberMemory();
    }
    const bool loaded = data.record<G1_Data>() || data.record<G2_Data>() || data.record<G3_Data>() ||
                        data.record<G4_Data>() || data.record<G5_Data>() || data.record<G6_Data>() ||
                        data.record<G7_Data>() || data.record<G8_Data>() || data.record<G9_Data>() ||
                        data.record<G10_Data>();
    if (!loaded) {
        state.SkipWithError("no level file found; run from the repository root");
    }
}

BENCHMARK(BM_LoadGate)
    ->ArgNames({"game", "gate"})
    ->ArgsProduct({benchmark::CreateDenseRange(1, 10, 1), {1, 30}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
