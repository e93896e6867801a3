#include "tests/kit/Images.h"

#include <SDL.h>
#include <SDL_image.h>

namespace mgtest {

SDL_Surface* solidSurface(int w, int h, const Rgba& colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, static_cast<Uint8>(colour.r), static_cast<Uint8>(colour.g),
                                         static_cast<Uint8>(colour.b), static_cast<Uint8>(colour.a)));
    return s;
}

bool writeSolidPng(const std::string& path, int w, int h, uint32_t rgba) {
    const Rgba colour{static_cast<int>(rgba >> 24), static_cast<int>((rgba >> 16) & 255),
                      static_cast<int>((rgba >> 8) & 255), static_cast<int>(rgba & 255)};
    SDL_Surface* s = solidSurface(w, h, colour);
    if (!s) return false;
    const bool written = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return written;
}

Frame loadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return Frame();
    Frame frame(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(loaded);
    return frame;
}

std::string imageError() { return IMG_GetError(); }

Frame copyOf(SDL_Surface* surface) {
    if (!surface) return Frame();
    return Frame(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace mgtest
