#pragma once
// Images for tests, so that SDL stays inside the kit: solid surfaces to make textures from, PNG
// files written and read back, and a texture's pixels as a frame.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/kit/HeadlessApp.h"

struct SDL_Surface;

namespace mgtest {

// A new w x h RGBA surface of one colour; whoever it is given to (a texture) owns it. Null when
// SDL cannot make it.
SDL_Surface* solidSurface(int w, int h, const Rgba& colour);
// Writes a w x h PNG of one colour (0xRRGGBBAA) at `path`; false when it cannot be written.
bool writeSolidPng(const std::string& path, int w, int h, uint32_t rgba);
// The PNG at `path` as an RGBA frame; an invalid frame when it cannot be read (imageError() says
// why).
Frame loadPng(const std::string& path);
std::string imageError();
// A filled rectangle of an image, origin top-left, colour 0xRRGGBBAA.
struct RectFill {
    int x, y, w, h;
    uint32_t rgba;
};
// Writes a w x h PNG of `fills` painted in order (transparent elsewhere); false when it cannot.
bool writeRectsPng(const std::string& path, int w, int h, const std::vector<RectFill>& fills);
// True when both frames are valid, of one size, and equal pixel for pixel.
bool samePixels(const Frame& a, const Frame& b);
// A copy of `surface` as an RGBA frame (the surface stays its owner's); invalid for null.
Frame copyOf(SDL_Surface* surface);

}  // namespace mgtest
