// (a) One frame of the benchmark scene without pixels: scheduler, actions, visit, draw list.
// (b) Drawing that frame's list through the offscreen SDL backend, against a hand-written batch
//     of the same triangles handed straight to SDL_RenderGeometry.

#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "engine/core/Director.h"
#include "engine/platform/Glue.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SDLRenderer.h"
#include "tests/kit/RawSdlBatch.h"

namespace {

constexpr int kOutW = 375, kOutH = 667;
constexpr float kDesignW = 750, kDesignH = 1334;

// Starts the scene headless with a renderer that draws nothing; the draw list is still built.
struct RunningScene {
    bench::BenchApp app;
    engine::NullRenderer null;
    bool ok = false;
    RunningScene() {
        ok = engine::glue::start(kOutW, kOutH, bench::imageDir(), "", &null);
        for (int i = 0; ok && i < 3; ++i) engine::glue::frame(1.0f / 60.0f);  // labels rasterise once
    }
    ~RunningScene() { engine::glue::shutdown(); }
};

void BM_FrameWithoutPixels(benchmark::State& state) {
    RunningScene scene;
    if (!scene.ok) {
        state.SkipWithError("scene did not start");
        return;
    }
    for (auto _ : state) engine::glue::frame(1.0f / 60.0f);
    state.counters["vertices"] = static_cast<double>(scene.null.lastVertexCount());
    state.counters["runs"] = static_cast<double>(scene.null.lastCommandCount());
}
BENCHMARK(BM_FrameWithoutPixels)->Unit(benchmark::kMillisecond);

void BM_DrawThroughSDLRenderer(benchmark::State& state) {
    RunningScene scene;
    auto renderer = engine::SDLRenderer::createOffscreen(kOutW, kOutH);
    if (!scene.ok || !renderer) {
        state.SkipWithError("scene or renderer did not start");
        return;
    }
    const engine::DrawList& list = engine::Director::getInstance()->getDrawList();
    renderer->render(list, kDesignW, kDesignH);  // first upload of every texture
    for (auto _ : state) renderer->render(list, kDesignW, kDesignH);
    state.counters["runs"] = static_cast<double>(list.commands().size());
}
BENCHMARK(BM_DrawThroughSDLRenderer)->Unit(benchmark::kMillisecond);

void BM_DrawHandWrittenBatch(benchmark::State& state) {
    RunningScene scene;
    mgtest::RawSdlBatch batch(engine::Director::getInstance()->getDrawList(), kOutW, kOutH, kDesignW, kDesignH);
    if (!scene.ok || !batch.ok()) {
        state.SkipWithError("scene or renderer did not start");
        return;
    }
    for (auto _ : state) batch.draw();
}
BENCHMARK(BM_DrawHandWrittenBatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
