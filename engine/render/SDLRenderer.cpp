/*
 * Draws lists through an SDL_Renderer that targets either an owned surface or a window. render()
 * clears, lets drawList() convert the vertices to output pixels and submit each command, presents,
 * and then drops textures that nobody else holds. Texture copies live in m_textures, are made on
 * first use by textureFor() and are made again when the texture's generation changes. In window
 * mode the frame goes through m_target, which readPixels() needs later. A non-null m_surface is
 * what marks offscreen mode throughout.
 */
#include "engine/render/SDLRenderer.h"

#include <SDL.h>

#include <cstddef>

#include "engine/base/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The draw list's vertex is laid out like SDL's, so a converted copy goes straight to SDL.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "vertex layout");
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color), "vertex colour offset");
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord), "vertex uv offset");

// Each early return after the object exists lets its destructor free whatever was made so far.
std::unique_ptr<SDLRenderer> SDLRenderer::createOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("RENDER: offscreen size %dx%d is not positive", width, height);
        return nullptr;
    }
    std::unique_ptr<SDLRenderer> r(new SDLRenderer());
    r->m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!r->m_surface) {
        log("RENDER: cannot create a %dx%d surface: %s", width, height, SDL_GetError());
        return nullptr;
    }
    r->m_renderer = SDL_CreateSoftwareRenderer(r->m_surface);
    if (!r->m_renderer) {
        log("RENDER: cannot create the software renderer: %s", SDL_GetError());
        return nullptr;
    }
    if (!r->initRenderer()) return nullptr;
    return r;
}

std::unique_ptr<SDLRenderer> SDLRenderer::createForWindow(SDL_Window* window) {
    if (!window) {
        log("RENDER: no window to draw into");
        return nullptr;
    }
    std::unique_ptr<SDLRenderer> r(new SDLRenderer());
    r->m_window = window;
    r->m_linearFiltering = true;  // the design size is usually scaled down on a desktop
    // The target texture flag asks for a renderer that can draw into a texture, which
    // ensureWindowTarget() relies on.
    r->m_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r->m_renderer) {
        log("RENDER: no accelerated renderer (%s), using the software one", SDL_GetError());
        r->m_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r->m_renderer) {
        log("RENDER: cannot create a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    if (!r->initRenderer()) return nullptr;
    return r;
}

// The order matters: textures belong to the renderer, and the software renderer draws into the
// surface, so the surface goes last. The window is left alone.
SDLRenderer::~SDLRenderer() {
    releaseAllTextures();
    if (m_target) SDL_DestroyTexture(m_target);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

// This mode governs untextured geometry; textured geometry uses the mode that upload() sets on
// each texture.
bool SDLRenderer::initRenderer() {
    if (SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND) != 0) {
        log("RENDER: cannot set the blend mode: %s", SDL_GetError());
        return false;
    }
    return true;
}

// In window mode the size is asked for anew on each call, so a resized window is noticed at the
// next frame. A failed query gives 0.
int SDLRenderer::outputWidth() const {
    if (m_surface) return m_surface->w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return w;
}

int SDLRenderer::outputHeight() const {
    if (m_surface) return m_surface->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return h;
}

// Takes effect at the next render().
void SDLRenderer::setClearColor(uint8_t r, uint8_t g, uint8_t b) {
    m_clear[0] = r;
    m_clear[1] = g;
    m_clear[2] = b;
}

// The new target is built completely before the old one is touched, so a failure changes nothing.
// The clear colour and filtering setting stay with this object.
bool SDLRenderer::resizeOffscreen(int width, int height) {
    if (!m_surface) return false;
    if (width == m_surface->w && height == m_surface->h) return true;
    std::unique_ptr<SDLRenderer> fresh = createOffscreen(width, height);
    if (!fresh) return false;
    // Textures belong to the old SDL_Renderer: drop them, they are uploaded again on demand.
    releaseAllTextures();
    // After the swap `fresh` holds the old surface and renderer and destroys them on return. The
    // cached textures had to go first, since destroying the old renderer would leave their handles
    // dangling.
    std::swap(m_surface, fresh->m_surface);
    std::swap(m_renderer, fresh->m_renderer);
    return true;
}

// In window mode readPixels() fails after this until another frame has been drawn.
void SDLRenderer::discardUploads() {
    releaseAllTextures();
    if (m_target) SDL_DestroyTexture(m_target);
    m_target = nullptr;
    m_targetW = m_targetH = 0;
}

// Reuses the target while the output size stays the same. On false, render() draws straight into
// the window, so the frame still appears.
bool SDLRenderer::ensureWindowTarget() {
    int w = outputWidth(), h = outputHeight();
    if (w <= 0 || h <= 0) return false;
    if (m_target && w == m_targetW && h == m_targetH) return true;
    if (m_target) SDL_DestroyTexture(m_target);
    m_target = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    // m_target is null here, so the next frame tries again even if the size has not changed.
    if (!m_target) {
        log("RENDER: cannot create a %dx%d frame target: %s", w, h, SDL_GetError());
        return false;
    }
    m_targetW = w;
    m_targetH = h;
    return true;
}

void SDLRenderer::render(const DrawList& list, float designWidth, float designHeight) {
    ++m_frame;
    bool toTarget = !m_surface && ensureWindowTarget();
    if (toTarget) SDL_SetRenderTarget(m_renderer, m_target);

    SDL_SetRenderDrawColor(m_renderer, m_clear[0], m_clear[1], m_clear[2], 255);
    SDL_RenderClear(m_renderer);
    // A non-positive design size would make the scale meaningless, so such a frame shows only the
    // background.
    if (designWidth > 0 && designHeight > 0) drawList(list, designWidth, designHeight);

    if (toTarget) {
        // The target must be unbound before the copy, otherwise the copy would not reach the
        // window.
        SDL_SetRenderTarget(m_renderer, nullptr);
        SDL_RenderCopy(m_renderer, m_target, nullptr, nullptr);
    }
    SDL_RenderPresent(m_renderer);
    // Done after presenting, so each texture used in this frame stays alive while SDL draws it.
    releaseUnusedTextures();
}

void SDLRenderer::drawList(const DrawList& list, float designWidth, float designHeight) {
    const std::vector<DrawVertex>& src = list.vertices();
    if (src.empty()) return;
    // Exact fit: the design area fills the output; y flips from bottom-left to top-left.
    const float sx = static_cast<float>(outputWidth()) / designWidth;
    const float sy = static_cast<float>(outputHeight()) / designHeight;
    m_scratch.resize(src.size());
    const DrawVertex* in = src.data();
    DrawVertex* out = m_scratch.data();
    for (size_t i = 0, n = src.size(); i < n; ++i) {
        // Copies colour and texture coordinates too; only the position is then replaced.
        out[i] = in[i];
        out[i].x = in[i].x * sx;
        // With a design height of 320 and an output height of 640, sy is 2 and y = 300 lands at
        // (320 - 300) * 2 = 40 from the top.
        out[i].y = (designHeight - in[i].y) * sy;
    }

    const SDL_Vertex* vertices = reinterpret_cast<const SDL_Vertex*>(m_scratch.data());
    const int vertexCount = static_cast<int>(m_scratch.size());
    const int* indices = list.indices().data();
    const size_t indexTotal = list.indices().size();
    for (const DrawCommand& cmd : list.commands()) {
        // Skips empty runs and runs that would read past the index array.
        if (cmd.indexCount == 0 || cmd.firstIndex + static_cast<size_t>(cmd.indexCount) > indexTotal) continue;
        SDL_Texture* texture = nullptr;
        if (cmd.texture) {
            texture = textureFor(cmd.texture);
            if (!texture) continue;  // undrawable image: leave it out rather than draw a white box
        }
        // Indices count from the start of the whole vertex array, so each call gets all vertices
        // and only the index pointer moves.
        if (SDL_RenderGeometry(m_renderer, texture, vertices, vertexCount, indices + cmd.firstIndex,
                               static_cast<int>(cmd.indexCount)) != 0) {
            log("RENDER: geometry rejected: %s", SDL_GetError());
        }
    }
}

// Returns the SDL copy of `texture`, uploading it if it is new or its generation has changed. Null
// means the upload failed and the command is to be skipped.
SDL_Texture* SDLRenderer::textureFor(Texture2D* texture) {
    auto it = m_textures.find(texture);
    if (it == m_textures.end()) {
        CachedTexture entry;
        if (!upload(texture, entry)) return nullptr;
        // Our reference keeps the map key valid until one of the release methods gives it back.
        texture->retain();
        // The handle has room for one backend, so a texture already claimed by another renderer
        // keeps that claim and is only cached here.
        if (!texture->backendOwner()) texture->setBackendHandle(this, entry.sdlTexture);
        it = m_textures.emplace(texture, entry).first;
    } else if (it->second.generation != texture->generation()) {
        // Pixels changed (a label re-rasterised): upload again.
        CachedTexture fresh;
        // The old copy is replaced only once the new one exists. After a failure the entry keeps
        // its old generation, so the next use tries again.
        if (!upload(texture, fresh)) return nullptr;
        SDL_DestroyTexture(it->second.sdlTexture);
        it->second.sdlTexture = fresh.sdlTexture;
        it->second.generation = fresh.generation;
        if (texture->backendOwner() == this) texture->setBackendHandle(this, fresh.sdlTexture);
    }
    it->second.lastFrame = m_frame;
    return it->second.sdlTexture;
}

// Writes `entry` only on success, and records the generation that textureFor() later compares.
bool SDLRenderer::upload(Texture2D* texture, CachedTexture& entry) {
    SDL_Surface* pixels = texture->surface();
    if (!pixels) {
        log("RENDER: texture %dx%d has no pixels", texture->width(), texture->height());
        return false;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(m_renderer, pixels);
    if (!t) {
        log("RENDER: cannot upload a %dx%d texture: %s", pixels->w, pixels->h, SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, m_linearFiltering ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    entry.sdlTexture = t;
    entry.generation = texture->generation();
    return true;
}

void SDLRenderer::releaseUnusedTextures() {
    // Only our reference left: nothing can draw the texture again, so free both copies.
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        Texture2D* texture = it->first;
        // A count above 1 means someone besides this cache still holds the texture.
        if (texture->getReferenceCount() > 1) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.sdlTexture);
        if (texture->backendOwner() == this) texture->setBackendHandle(nullptr, nullptr);
        // The entry is erased before release(), because giving up the last reference may destroy
        // the texture that serves as its key.
        it = m_textures.erase(it);
        texture->release();
    }
}

// Needs m_renderer to be alive still, as the SDL textures were created by it.
void SDLRenderer::releaseAllTextures() {
    for (auto& [texture, entry] : m_textures) {
        SDL_DestroyTexture(entry.sdlTexture);
        if (texture->backendOwner() == this) texture->setBackendHandle(nullptr, nullptr);
        texture->release();
    }
    m_textures.clear();
}

SDL_Surface* SDLRenderer::readPixels() {
    int w = outputWidth(), h = outputHeight();
    if (m_surface) {
        // SDL may batch draw calls, so pending ones are carried out before the surface is read
        // directly.
        SDL_RenderFlush(m_renderer);
        SDL_Surface* copy = SDL_ConvertSurfaceFormat(m_surface, SDL_PIXELFORMAT_RGBA32, 0);
        if (!copy) log("RENDER: cannot copy the frame: %s", SDL_GetError());
        return copy;
    }
    // The target holds the last frame only at the size it was drawn; after a window resize a new
    // frame is needed first.
    if (!m_target || w != m_targetW || h != m_targetH) {
        log("RENDER: no frame drawn yet at %dx%d", w, h);
        return nullptr;
    }
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!copy) {
        log("RENDER: cannot create a %dx%d surface: %s", w, h, SDL_GetError());
        return nullptr;
    }
    // SDL reads from the current render target, so ours is bound for the read and unbound before
    // the result is checked, on success and failure alike.
    SDL_SetRenderTarget(m_renderer, m_target);
    int rc = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, copy->pixels, copy->pitch);
    SDL_SetRenderTarget(m_renderer, nullptr);
    if (rc != 0) {
        log("RENDER: cannot read the frame back: %s", SDL_GetError());
        SDL_FreeSurface(copy);
        return nullptr;
    }
    return copy;
}

// The copy from readPixels() belongs to this method and is freed whether or not the file was
// written.
bool SDLRenderer::saveScreenshot(const std::string& path) {
    SDL_Surface* frame = readPixels();
    if (!frame) return false;
    bool ok = savePNG(frame, path);
    SDL_FreeSurface(frame);
    return ok;
}

}  // namespace engine
