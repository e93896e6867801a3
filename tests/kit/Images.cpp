/*
 * Builds, saves, loads and compares pictures as SDL surfaces. What is made, loaded or copied here
 * uses one 32-bit RGBA format, which lets samePixels() compare raw bytes. Frames returned from
 * here own their surfaces, while the PNG writers free theirs before returning.
 */
#include "tests/kit/Images.h"

#include <SDL.h>
#include <SDL_image.h>

namespace mgtest {

SDL_Surface* solidSurface(int w, int h, const Rgba& colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // A fill stores the colour as it is, without blending, so the alpha value ends up in the
    // pixels unchanged.
    SDL_FillRect(s, nullptr,
                 SDL_MapRGBA(s->format, static_cast<Uint8>(colour.r), static_cast<Uint8>(colour.g),
                             static_cast<Uint8>(colour.b), static_cast<Uint8>(colour.a)));
    return s;
}

bool writeSolidPng(const std::string& path, int w, int h, uint32_t rgba) {
    // Splits the packed colour from the top byte down: 0xFF8000C0 becomes red 255, green 128, blue
    // 0, alpha 192.
    const Rgba colour{static_cast<int>(rgba >> 24), static_cast<int>((rgba >> 16) & 255),
                      static_cast<int>((rgba >> 8) & 255), static_cast<int>(rgba & 255)};
    SDL_Surface* s = solidSurface(w, h, colour);
    if (!s) return false;
    const bool written = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return written;
}

bool writeRectsPng(const std::string& path, int w, int h, const std::vector<RectFill>& fills) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (const RectFill& f : fills) {
        SDL_Rect r{f.x, f.y, f.w, f.h};
        // Fills overwrite and do not blend, so where rectangles overlap the later one wins, alpha
        // included. SDL clips parts that lie outside the image.
        SDL_FillRect(s, &r,
                     SDL_MapRGBA(s->format, static_cast<Uint8>(f.rgba >> 24), static_cast<Uint8>((f.rgba >> 16) & 255),
                                 static_cast<Uint8>((f.rgba >> 8) & 255), static_cast<Uint8>(f.rgba & 255)));
    }
    const bool written = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return written;
}

bool samePixels(const Frame& a, const Frame& b) {
    if (!a.valid() || !b.valid()) return false;
    const SDL_Surface* x = a.surface();
    const SDL_Surface* y = b.surface();
    if (x->w != y->w || x->h != y->h || x->format->format != y->format->format) return false;
    // Only the visible bytes of each row are compared, since the padding up to the pitch may hold
    // anything. Fully transparent pixels still differ when their colour bytes do.
    const int rowBytes = x->w * x->format->BytesPerPixel;
    for (int row = 0; row < x->h; ++row) {
        const auto* px = static_cast<const Uint8*>(x->pixels) + row * x->pitch;
        const auto* py = static_cast<const Uint8*>(y->pixels) + row * y->pitch;
        if (SDL_memcmp(px, py, static_cast<size_t>(rowBytes)) != 0) return false;
    }
    return true;
}

Frame loadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return Frame();
    // The conversion makes a new surface, so the loaded one is freed separately. If it fails, the
    // frame holds null and is invalid.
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
