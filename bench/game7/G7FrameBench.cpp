// Game 7's busiest frame: the content's largest question (gate 30: 30 symbols) flying in to
// its places while the distractors spin. Headless (no renderer): the engine's CPU per frame.
// The flights repeat (out to the start point and back) so every timed frame moves all symbols.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "GameApplication.h"
#include "PlatformInterface.h"
#include "core/g7/G7Question.h"
#include "core/g7/G7Sprite.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/platform/Glue.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/ContentFolder.h"

namespace {

constexpr int kSymbols = 30;  // the content's largest units_number

// Starts the app headless and puts a gate-30-sized question of spinning look-alikes into the
// scene, every symbol flying between its start point and its place. The symbol count, or 0.
int flyingQuestion(std::unique_ptr<GameApplication>& app) {
    PlatformInterface::setGameId(7);
    PlatformInterface::setGameData("2");
    app = std::make_unique<GameApplication>();
    engine::GlueConfig config;
    config.resourceDirs = {player::builtinResourceDir()};
    if (!engine::glue::start(config)) return 0;
    srand48(30);
    g7::QuestionPlan plan;
    // Type 3 with six kinds: every changed kind spins.
    if (!g7::drawQuestion(3, kSymbols, 6, plan)) return 0;
    std::vector<G7SpriteProperty> looks{plan.target};
    looks.insert(looks.end(), plan.distractors.begin(), plan.distractors.end());
    const auto starts = g7::drawStartPoints(static_cast<int>(looks.size()), 750.f, 1334.f);
    std::vector<int> places;
    if (!g7::drawPlaces(static_cast<int>(looks.size()), places)) return 0;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    for (size_t i = 0; i < looks.size(); ++i) {
        G7SpriteProperty look = looks[i];
        if (look.rotation == 0 && i > 0) look.rotation = 60;  // the worst case: all but the target spin
        G7Sprite* s = G7Sprite::create(look);
        if (!s) return 0;
        const engine::Vec2 from(static_cast<float>(starts[i].x), static_cast<float>(starts[i].y));
        const g7::GridPoint to = g7::gridPoints()[static_cast<size_t>(places[i])];
        s->setPosition(from);
        scene->addChild(s, 100);
        s->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveTo::create(0.5f, engine::Vec2(to.x, to.y)), engine::MoveTo::create(0.5f, from))));
    }
    return static_cast<int>(looks.size());
}

void BM_G7FrameSymbolsFlyingAndSpinning(benchmark::State& state) {
    std::unique_ptr<GameApplication> app;
    const int symbols = flyingQuestion(app);
    if (symbols == 0) {
        state.SkipWithError("game 7 question could not be built");
        engine::glue::shutdown();
        return;
    }
    for (int i = 0; i < 10; ++i) engine::glue::frame(1.f / 60.f);
    for (auto _ : state) engine::glue::frame(1.f / 60.f);
    state.counters["symbols"] = symbols;
    engine::glue::shutdown();
}
BENCHMARK(BM_G7FrameSymbolsFlyingAndSpinning)->Unit(benchmark::kMicrosecond);

// The same frame plus the visit that builds its draw list (the engine's CPU when a renderer is
// attached, before the backend draws pixels).
void BM_G7FrameWithDrawList(benchmark::State& state) {
    std::unique_ptr<GameApplication> app;
    const int symbols = flyingQuestion(app);
    if (symbols == 0) {
        state.SkipWithError("game 7 question could not be built");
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
BENCHMARK(BM_G7FrameWithDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
