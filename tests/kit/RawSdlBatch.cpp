/*
 * Replays a draw list through plain SDL calls. The constructor does the costly work once,
 * converting vertices and uploading textures, so draw() only clears, submits the commands in order
 * and presents. Vertices are copied, but indices and commands are read from the list on each draw,
 * so the list must stay unchanged in between.
 */
#include "tests/kit/RawSdlBatch.h"

#include <SDL.h>

#include <map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

namespace mgtest {

struct RawSdlBatch::Impl {
    const engine::DrawList& list;
    SDL_Surface* target = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::map<engine::Texture2D*, SDL_Texture*> textures;

    explicit Impl(const engine::DrawList& l) : list(l) {}
    // Tears down in reverse order of creation: textures belong to the renderer, and the renderer
    // draws into the target surface.
    ~Impl() {
        for (auto& [tex, t] : textures) SDL_DestroyTexture(t);
        if (sdl) SDL_DestroyRenderer(sdl);
        if (target) SDL_FreeSurface(target);
    }
};

RawSdlBatch::RawSdlBatch(const engine::DrawList& list, int outW, int outH, float designW, float designH)
    : m_impl(std::make_unique<Impl>(list)) {
    Impl& b = *m_impl;
    b.target = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_RGBA32);
    b.sdl = b.target ? SDL_CreateSoftwareRenderer(b.target) : nullptr;
    if (!b.sdl) return;
    // Applies to commands without a texture; textured ones use the blend mode set on their
    // texture.
    SDL_SetRenderDrawBlendMode(b.sdl, SDL_BLENDMODE_BLEND);
    const float w = static_cast<float>(outW), h = static_cast<float>(outH);
    // Scales to output pixels and flips y: with a 750 x 1334 design on a 375 x 667 target, (100,
    // 1234) becomes (50, 50).
    for (const engine::DrawVertex& v : list.vertices()) {
        b.vertices.push_back(
            SDL_Vertex{{v.x * w / designW, (designH - v.y) * h / designH}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
    }
    for (const engine::DrawCommand& cmd : list.commands()) {
        // An image shared by several commands is uploaded once.
        if (!cmd.texture || b.textures.count(cmd.texture)) continue;
        SDL_Texture* t = SDL_CreateTextureFromSurface(b.sdl, cmd.texture->surface());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        b.textures[cmd.texture] = t;
    }
}

RawSdlBatch::~RawSdlBatch() = default;

bool RawSdlBatch::ok() const { return m_impl->sdl != nullptr; }

void RawSdlBatch::draw() {
    Impl& b = *m_impl;
    if (!b.sdl) return;
    const int* indices = b.list.indices().data();
    SDL_SetRenderDrawColor(b.sdl, 0, 0, 0, 255);
    SDL_RenderClear(b.sdl);
    for (const engine::DrawCommand& cmd : b.list.commands()) {
        SDL_RenderGeometry(b.sdl, cmd.texture ? b.textures[cmd.texture] : nullptr, b.vertices.data(),
                           static_cast<int>(b.vertices.size()), indices + cmd.firstIndex,
                           static_cast<int>(cmd.indexCount));
    }
    SDL_RenderPresent(b.sdl);
}

}  // namespace mgtest
