// Game 10's frame with a nearly full board: 63 resting blocks (nine per column) with their
// labels, the gravity pass scanning the whole grid, every block re-tinting itself, the scene
// visited into a draw list. Headless (no renderer): this is the engine's CPU per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "GameApplication.h"
#include "PlatformInterface.h"
#include "core/g10/G10Board.h"
#include "core/g10/G10Sprite.h"
#include "core/g10/G10_NumberStack.h"
#include "data/GameData.h"
#include "engine/core/Director.h"
#include "engine/platform/Glue.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/ContentFolder.h"

namespace {

// Starts the app headless and puts a game 10 layer with a nearly full board into the scene.
// Returns the layer's board, or null when something could not be built.
G10Board* nearlyFullBoard(std::unique_ptr<GameApplication>& app, std::shared_ptr<G10_Data>& record) {
    PlatformInterface::setGameId(10);
    PlatformInterface::setGameData("2");
    app = std::make_unique<GameApplication>();
    engine::GlueConfig config;
    config.resourceDirs = {player::builtinResourceDir()};
    if (!engine::glue::start(config)) return nullptr;
    record->mapnumber = 1;
    record->task = 20;
    record->target = 10;
    record->speedStart = 0.5f;
    record->speedEnd = 0.1f;
    record->maptype = 2;
    G10_NumberStack* layer = G10_NumberStack::create(record, 1);
    if (!layer) return nullptr;
    engine::Director::getInstance()->getRunningScene()->addChild(layer, 50);
    // Through the start countdown, up to the first fill.
    for (int i = 0; i < 600 && layer->board()->blocks().empty(); ++i) engine::glue::frame(1.f / 60.f);
    G10Board* board = layer->board();
    if (board->blocks().size() != 7 || !board->initialFill()) return nullptr;
    // Rows 0..8 of every column filled around the first-fill block: nothing can fall, and the
    // marked block never lands, so the board stays as it is.
    for (int c = 0; c < g10::kCols; ++c) {
        for (int r = 0; r < 9; ++r) {
            if (!board->blockAt(c, r)) board->createBlock(r, c, false);
        }
    }
    return board;
}

void BM_G10FrameNearlyFullBoard(benchmark::State& state) {
    std::unique_ptr<GameApplication> app;
    auto record = std::make_shared<G10_Data>();
    G10Board* board = nearlyFullBoard(app, record);
    if (!board) {
        state.SkipWithError("game 10 layer could not be built");
        engine::glue::shutdown();
        return;
    }
    for (int i = 0; i < 10; ++i) engine::glue::frame(1.f / 60.f);
    for (auto _ : state) engine::glue::frame(1.f / 60.f);
    state.counters["blocks"] = static_cast<double>(board->blocks().size());
    engine::glue::shutdown();
}
BENCHMARK(BM_G10FrameNearlyFullBoard)->Unit(benchmark::kMicrosecond);

// The same frame plus the visit that builds its draw list (what a frame costs the engine's CPU
// when a renderer is attached, before the backend draws).
void BM_G10FrameWithDrawList(benchmark::State& state) {
    std::unique_ptr<GameApplication> app;
    auto record = std::make_shared<G10_Data>();
    G10Board* board = nearlyFullBoard(app, record);
    if (!board) {
        state.SkipWithError("game 10 layer could not be built");
        engine::glue::shutdown();
        return;
    }
    engine::DrawList list;
    for (auto _ : state) {
        engine::glue::frame(1.f / 60.f);
        list.clear();
        engine::Director::getInstance()->drawScene(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["quads"] = static_cast<double>(list.indices().size() / 6);
    engine::glue::shutdown();
}
BENCHMARK(BM_G10FrameWithDrawList)->Unit(benchmark::kMicrosecond);

// The gravity pass alone on the same board.
void BM_G10GravityPass(benchmark::State& state) {
    std::unique_ptr<GameApplication> app;
    auto record = std::make_shared<G10_Data>();
    G10Board* board = nearlyFullBoard(app, record);
    if (!board) {
        state.SkipWithError("game 10 layer could not be built");
        engine::glue::shutdown();
        return;
    }
    for (auto _ : state) board->allBlockMove();
    engine::glue::shutdown();
}
BENCHMARK(BM_G10GravityPass)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
