// (a) One frame of the benchmark scene without pixels: scheduler, actions, visit, draw list.
// (b) Drawing that frame's list through the offscreen SDL backend, against a hand-written batch
//     of the same triangles handed straight to SDL_RenderGeometry.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <map>
#include <vector>

#include "BenchScene.h"
#include "engine/core/Director.h"
#include "engine/platform/Glue.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Texture2D.h"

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
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kOutW, kOutH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!scene.ok || !sdl) {
        state.SkipWithError("scene or renderer did not start");
        return;
    }
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    const engine::DrawList& list = engine::Director::getInstance()->getDrawList();

    // The same triangles, already in output pixels, and one SDL texture per image.
    std::vector<SDL_Vertex> vertices;
    for (const engine::DrawVertex& v : list.vertices()) {
        vertices.push_back(SDL_Vertex{{v.x * kOutW / kDesignW, (kDesignH - v.y) * kOutH / kDesignH},
                                      {v.r, v.g, v.b, v.a}, {v.u, v.v}});
    }
    std::map<engine::Texture2D*, SDL_Texture*> textures;
    for (const engine::DrawCommand& cmd : list.commands()) {
        if (!cmd.texture || textures.count(cmd.texture)) continue;
        SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, cmd.texture->surface());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        textures[cmd.texture] = t;
    }
    const int* indices = list.indices().data();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const engine::DrawCommand& cmd : list.commands()) {
            SDL_RenderGeometry(sdl, cmd.texture ? textures[cmd.texture] : nullptr, vertices.data(),
                               static_cast<int>(vertices.size()), indices + cmd.firstIndex,
                               static_cast<int>(cmd.indexCount));
        }
        SDL_RenderPresent(sdl);
    }
    for (auto& [tex, t] : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_DrawHandWrittenBatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
