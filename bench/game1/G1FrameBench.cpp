// Game 1 at its busiest: the largest board of the content (6 x 6) with every block marked and
// every block turning over at once, the state machine polling them, the top bar and the scene
// visited into a draw list. No backend draws it: this is the engine's CPU per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GameApplication.h"
#include "PlatformInterface.h"
#include "core/g1/G1Block.h"
#include "core/g1/G1TaskBuilder.h"
#include "core/g1/G1_MemoryFight.h"
#include "data/GameData.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/platform/Glue.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/ContentFolder.h"
#include "platform/desktop/OffscreenTarget.h"

namespace {

// Seven 6 x 6 tasks whose 36 blocks are all marked.
void fillRecord(std::shared_ptr<G1_Data>& record) {
    record->map_name = "map_30";
    for (int t = 0; t < 7; ++t) {
        auto* task = new G1_Data::_data();
        task->size[0] = 6;
        task->size[1] = 6;
        task->units = {9, 9, 9, 9};
        task->mission[0] = 9;
        task->mission[1] = 9;
        record->listStep.push_back(task);
    }
}

void collectBlocks(engine::Node* node, std::vector<G1_MemoryFight::Block*>& out) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* block = dynamic_cast<G1_MemoryFight::Block*>(child)) out.push_back(block);
        collectBlocks(child, out);
    }
}

// Starts the app headless with a game 1 layer whose board has grown in, and sets every block
// turning over for good. Returns the blocks, empty when something could not be built.
std::vector<G1_MemoryFight::Block*> flippingBoard(std::unique_ptr<GameApplication>& app,
                                                  std::shared_ptr<G1_Data>& record) {
    std::vector<G1_MemoryFight::Block*> blocks;
    PlatformInterface::setGameId(1);
    PlatformInterface::setGameData("2");
    app = std::make_unique<GameApplication>();
    engine::GlueConfig config;
    config.resourceDirs = {player::builtinResourceDir()};
    if (!engine::glue::start(config)) return blocks;
    fillRecord(record);
    G1_MemoryFight* layer = G1_MemoryFight::create(record);
    if (!layer) return blocks;
    layer->pinDraws(12345);
    engine::Director::getInstance()->getRunningScene()->addChild(layer, 50);
    // Through the countdown and the grow-in: 3.4 s + 1 s.
    for (int i = 0; i < 270; ++i) engine::glue::frame(1.f / 60.f);
    collectBlocks(layer, blocks);
    for (G1_MemoryFight::Block* block : blocks) {
        block->stopAllActions();
        block->setScale(1.f);
        block->setVisible(true);
        block->runAction(engine::RepeatForever::create(engine::Sequence::create(
            G1_MemoryFight::Block::createContract(), engine::CallFuncN::create(G1_MemoryFight::Block::showShowBlock),
            G1_MemoryFight::Block::createOutspread(), engine::CallFuncN::create(G1_MemoryFight::Block::showMaskBlock),
            nullptr)));
    }
    return blocks;
}

void BM_G1FrameEveryBlockFlipping(benchmark::State& state) {
    std::unique_ptr<GameApplication> app;
    auto record = std::make_shared<G1_Data>();
    const std::vector<G1_MemoryFight::Block*> blocks = flippingBoard(app, record);
    if (blocks.size() != 36) {
        state.SkipWithError("game 1 board could not be built");
        engine::glue::shutdown();
        return;
    }
    for (int i = 0; i < 10; ++i) engine::glue::frame(1.f / 60.f);
    // Headless frames skip drawing; visit the scene into a draw list as a device frame would.
    engine::Director* director = engine::Director::getInstance();
    engine::DrawList list;
    for (auto _ : state) {
        engine::glue::frame(1.f / 60.f);
        list.clear();
        director->drawScene(list);
        benchmark::DoNotOptimize(list);
    }
    state.counters["blocks"] = static_cast<double>(blocks.size());
    engine::glue::shutdown();
}
BENCHMARK(BM_G1FrameEveryBlockFlipping)->Unit(benchmark::kMicrosecond);

// The same frame drawn by the GLES2 renderer into a 375 x 667 offscreen target (Mesa).
void BM_G1FrameEveryBlockFlippingDrawnOffscreen(benchmark::State& state) {
    std::unique_ptr<GameApplication> app;
    auto record = std::make_shared<G1_Data>();
    const std::vector<G1_MemoryFight::Block*> blocks = flippingBoard(app, record);
    std::string reason;
    std::unique_ptr<player::OffscreenTarget> renderer = player::OffscreenTarget::create(375, 667, reason);
    if (blocks.size() != 36 || !renderer) {
        state.SkipWithError("game 1 board or renderer could not be built");
        engine::glue::shutdown();
        return;
    }
    for (int i = 0; i < 10; ++i) engine::glue::frame(1.f / 60.f);
    for (auto _ : state) {
        engine::glue::frame(1.f / 60.f);
        engine::glue::draw(renderer.get());
    }
    engine::glue::shutdown();
}
BENCHMARK(BM_G1FrameEveryBlockFlippingDrawnOffscreen)->Unit(benchmark::kMicrosecond);

// Building one 6 x 6 task: draws, face list, five shuffles.
void BM_G1BuildTask(benchmark::State& state) {
    G1_Data::_data task;
    task.size[0] = 6;
    task.size[1] = 6;
    task.units = {3, 2, 3, 4};
    task.mission[0] = 3;
    task.mission[2] = 3;
    task.mission[4] = 1;
    unsigned long seed = 1;
    const G1Draw draw = [&seed]() {
        seed = seed * 6364136223846793005ul + 1442695040888963407ul;
        return static_cast<long>(seed >> 33);
    };
    G1TaskPlan plan;
    for (auto _ : state) {
        buildG1Task(task, draw, plan);
        benchmark::DoNotOptimize(plan.faces.data());
    }
}
BENCHMARK(BM_G1BuildTask)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
