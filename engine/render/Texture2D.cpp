#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Every texture holds straight-alpha RGBA32 pixels, whatever the file held.
SDL_Surface* toRGBA32(SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}
}  // namespace

Texture2D* Texture2D::createFromFile(const std::string& path) {
    std::string reason;
    Texture2D* texture = decodeFile(path, reason);
    if (!texture) log("IMAGE: cannot load '%s': %s", path.c_str(), reason.c_str());
    return texture;
}

Texture2D* Texture2D::decodeFile(const std::string& path, std::string& reason) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        reason = IMG_GetError();
        if (reason.empty()) reason = "cannot decode";
        return nullptr;
    }
    surface = toRGBA32(surface);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        reason = surface ? "empty image" : SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    Texture2D* texture = new Texture2D();
    texture->m_surface = surface;
    texture->m_width = surface->w;
    texture->m_height = surface->h;
    texture->m_path = path;
    return texture;
}

Texture2D* Texture2D::createFromSurface(SDL_Surface* surface) {
    surface = toRGBA32(surface);
    if (!surface) {
        log("IMAGE: no pixels to make a texture from");
        return nullptr;
    }
    Texture2D* texture = new Texture2D();
    texture->m_surface = surface;
    texture->m_width = surface->w;
    texture->m_height = surface->h;
    return texture;
}

void Texture2D::replaceSurface(SDL_Surface* surface) {
    surface = toRGBA32(surface);
    if (!surface) return;
    if (m_surface) SDL_FreeSurface(m_surface);
    m_surface = surface;
    m_width = surface->w;
    m_height = surface->h;
    ++m_generation;
}

const uint8_t* Texture2D::rgbaPixels() const {
    if (!m_surface || m_surface->pitch != m_width * 4) return nullptr;
    return static_cast<const uint8_t*>(m_surface->pixels);
}

Texture2D::~Texture2D() {
    if (m_surface) SDL_FreeSurface(m_surface);
}

}  // namespace engine
