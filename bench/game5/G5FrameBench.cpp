// Game 5's frame while the board changes: the solved board's 15 nodes slide out while the next
// board's slide in (two boards and their images moving at once), the play layer's clocks
// running. Headless (no renderer): the engine's CPU per frame, with and without the visit that
// builds the draw list.
#include <benchmark/benchmark.h>

#include <memory>

#include "GameApplication.h"
#include "PlatformInterface.h"
#include "core/g5/G5Board.h"
#include "core/g5/G5_Plumber.h"
#include "data/DataParse.h"
#include "data/GameData.h"
#include "engine/core/Director.h"
#include "engine/platform/Glue.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/ContentFolder.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kChangeFrames = 18;  // 0.3 s

// A board of 15 tiles and one gap.
void fill(G5_Data::Map& map) {
    const char* codes[16] = {"a2", "null", "a4", "b",  "c1", "l2", "c2", "l1",
                             "b",  "c3",   "c4", "l2", "b",  "l1", "b",  "c1"};
    map.assign(4, G5_Data::Row());
    for (int i = 0; i < 16; ++i) map[static_cast<size_t>(i / 4)].push_back(DataParse::getGame5Direction(codes[i]));
}

// Starts the app headless with a game 5 layer in play. Null when something could not be built.
G5_Plumber* playingLayer(std::unique_ptr<GameApplication>& app, std::shared_ptr<G5_Data>& record) {
    PlatformInterface::setGameId(5);
    PlatformInterface::setGameData("2");
    app = std::make_unique<GameApplication>();
    engine::GlueConfig config;
    config.resourceDirs = {player::builtinResourceDir()};
    if (!engine::glue::start(config)) return nullptr;
    record->timeLimit = 100000;
    for (auto& map : record->maps) fill(map);
    G5_Plumber* layer = G5_Plumber::create(record, 1);
    if (!layer) return nullptr;
    engine::Director::getInstance()->getRunningScene()->addChild(layer, 50);
    for (int i = 0; i < 300; ++i) engine::glue::frame(kFrame);  // the countdown, the first board
    return layer->board() && layer->board()->startBlock() ? layer : nullptr;
}

template <bool withDrawList>
void changeFrames(benchmark::State& state) {
    std::unique_ptr<GameApplication> app;
    auto record = std::make_shared<G5_Data>();
    G5_Plumber* layer = playingLayer(app, record);
    if (!layer) {
        state.SkipWithError("game 5 layer could not be built");
        engine::glue::shutdown();
        return;
    }
    engine::DrawList list;
    int frame = kChangeFrames;
    for (auto _ : state) {
        if (frame == kChangeFrames) {
            state.PauseTiming();
            // Let the last change finish, then start the next one.
            engine::glue::frame(kFrame);
            layer->board()->switchBoard(record->maps[0]);
            frame = 0;
            state.ResumeTiming();
        }
        engine::glue::frame(kFrame);
        if (withDrawList) {
            list.clear();
            engine::Director::getInstance()->drawScene(list);
            benchmark::DoNotOptimize(list.vertices().data());
        }
        ++frame;
    }
    engine::glue::shutdown();
}

void BM_G5FrameDuringBoardChange(benchmark::State& state) { changeFrames<false>(state); }
BENCHMARK(BM_G5FrameDuringBoardChange)->Unit(benchmark::kMicrosecond);

void BM_G5FrameDuringBoardChangeWithDrawList(benchmark::State& state) { changeFrames<true>(state); }
BENCHMARK(BM_G5FrameDuringBoardChangeWithDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
