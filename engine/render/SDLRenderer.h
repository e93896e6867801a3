#pragma once
// Draws each frame's draw list with SDL's renderer, into a window or into an offscreen RGBA
// surface (SDL's software renderer; needs no display). One SDL_RenderGeometry call per texture run.
//
// Ownership: the caller owns the SDLRenderer (it is not a Ref) and keeps it alive while the
// director draws through it. A window handed in is not owned and must outlive the renderer.
// The renderer retains every Texture2D it has uploaded and lets go of it (and of its SDL_Texture)
// once nobody else holds the texture, so a cached GPU copy never outlives its pixels.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Texture2D;

class SDLRenderer : public Renderer {
public:
    // Offscreen target of width x height pixels. Null (and a log line) on failure.
    static std::unique_ptr<SDLRenderer> createOffscreen(int width, int height);
    // Draws into `window` (not owned); tries an accelerated renderer, then the software one.
    static std::unique_ptr<SDLRenderer> createForWindow(SDL_Window* window);

    ~SDLRenderer() override;
    SDLRenderer(const SDLRenderer&) = delete;
    SDLRenderer& operator=(const SDLRenderer&) = delete;

    void render(const DrawList& list, float designWidth, float designHeight) override;

    // Output size in pixels (the window's drawable size, or the surface's).
    int outputWidth() const;
    int outputHeight() const;
    bool isOffscreen() const { return m_surface != nullptr; }

    // Offscreen only: replaces the target surface with one of the new size. False on failure
    // (the old target stays).
    bool resizeOffscreen(int width, int height);

    // Forgets every uploaded texture and the window's frame target (after the device lost them);
    // they are made again at the next render.
    void discardUploads();

    // Background the frame is cleared to (opaque).
    void setClearColor(uint8_t r, uint8_t g, uint8_t b);

    // A copy of the last drawn frame as a new RGBA32 surface the caller frees with
    // SDL_FreeSurface. Null (and a log line) on failure.
    SDL_Surface* readPixels();
    // The last drawn frame as a PNG file. False (and a log line) on failure.
    bool saveScreenshot(const std::string& path);

    // Number of textures with a GPU copy right now (for tests and benchmarks).
    size_t cachedTextureCount() const { return m_textures.size(); }
    SDL_Renderer* sdlRenderer() const { return m_renderer; }

private:
    struct CachedTexture {
        SDL_Texture* sdlTexture = nullptr;
        uint32_t generation = 0;
        uint32_t lastFrame = 0;
    };

    SDLRenderer() = default;
    bool initRenderer();
    bool ensureWindowTarget();
    void drawList(const DrawList& list, float designWidth, float designHeight);
    SDL_Texture* textureFor(Texture2D* texture);
    bool upload(Texture2D* texture, CachedTexture& entry);
    void releaseUnusedTextures();
    void releaseAllTextures();

    SDL_Window* m_window = nullptr;    // not owned
    SDL_Surface* m_surface = nullptr;  // owned, offscreen only
    SDL_Renderer* m_renderer = nullptr;
    bool m_linearFiltering = false;
    uint8_t m_clear[3] = {0, 0, 0};
    uint32_t m_frame = 0;

    std::unordered_map<Texture2D*, CachedTexture> m_textures;
    std::vector<DrawVertex> m_scratch;  // the frame's vertices in output pixels

    // Window mode draws into this target texture, then copies it to the window, so the last
    // frame can still be read back after it was presented.
    SDL_Texture* m_target = nullptr;
    int m_targetW = 0, m_targetH = 0;
};

}  // namespace engine
