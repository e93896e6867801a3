// (a) One frame of the benchmark scene without pixels: scheduler, actions, visit, draw list.
// (b) Drawing that frame's list through the GLES2 renderer into an offscreen EGL target, against
//     a hand-written batch of the same triangles uploaded once and drawn run by run.

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>
#include "BenchScene.h"
#include "engine/core/Director.h"
#include "engine/platform/Glue.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullRenderer.h"

#include "engine/render/GLES2Renderer.h"
#include "platform/desktop/OffscreenGL.h"
#include "tests/kit/RawGlBatch.h"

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

void BM_DrawThroughGLES2Renderer(benchmark::State& state) {
    RunningScene scene;
    std::string reason;
    std::unique_ptr<player::OffscreenGL> gl = player::OffscreenGL::create(kOutW, kOutH, reason);
    if (!scene.ok || !gl) {
        state.SkipWithError("scene or GL context did not start");
        return;
    }
    engine::GLES2Renderer renderer;
    renderer.setOutputSize(kOutW, kOutH);
    const engine::DrawList& list = engine::Director::getInstance()->getDrawList();
    renderer.render(list, kDesignW, kDesignH);  // first upload of every texture
    for (auto _ : state) {
        renderer.render(list, kDesignW, kDesignH);
        glFinish();  // the rasteriser's time too, as the hand-written batch counts it
    }
    state.counters["runs"] = static_cast<double>(list.commands().size());
    state.counters["draw_calls"] = renderer.drawCallsLastFrame();
    renderer.releaseGL();
}
BENCHMARK(BM_DrawThroughGLES2Renderer)->Unit(benchmark::kMillisecond);

void BM_DrawHandWrittenBatch(benchmark::State& state) {
    RunningScene scene;
    std::string reason;
    std::unique_ptr<player::OffscreenGL> gl = player::OffscreenGL::create(kOutW, kOutH, reason);
    if (!scene.ok || !gl) {
        state.SkipWithError("scene or GL context did not start");
        return;
    }
    mgtest::RawGlBatch batch(engine::Director::getInstance()->getDrawList(), kDesignW, kDesignH);
    if (!batch.ok()) {
        state.SkipWithError("the batch could not be uploaded");
        return;
    }
    for (auto _ : state) batch.draw();
    state.counters["draw_calls"] =
        static_cast<double>(engine::Director::getInstance()->getDrawList().commands().size());
}
BENCHMARK(BM_DrawHandWrittenBatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
