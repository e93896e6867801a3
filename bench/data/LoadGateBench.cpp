// Loading one gate of each game as the ready panel does: the level file and the game's other
// files read through the file search path, parsed, and the record built.
//
// The files are found in the player's content folder. The run log is at the launch level (debug
// lines formatted) but printed nowhere; game 5's stored window lives in memory.

#include <benchmark/benchmark.h>

#include <string>

#include "core/shell/MainScene.h"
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
    MainScene::s_gameId = static_cast<int>(state.range(0));
    const int gate = static_cast<int>(state.range(1));
    DataParse data;
    for (auto _ : state) {
        data.parseGameData(gate);
        benchmark::ClobberMemory();
    }
    const bool loaded = data.m_g1Data || data.m_g2Data || data.m_g3Data || data.m_g4Data || data.m_g5Data ||
                        data.m_g6Data || data.m_g7Data || data.m_g8Data || data.m_g9Data || data.m_g10Data;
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
