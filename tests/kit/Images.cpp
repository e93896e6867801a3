/*
 * Builds pictures in memory, passes them through the engine's PNG codec and compares the results
 * as frames. Packed colours are split into channels first, then written to an image that goes to
 * the encoder. Reading works the other way and leaves its failure text in one string shared by the
 * whole process.
 */
#include "tests/kit/Images.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/io/PngCodec.h"

namespace mgtest {

namespace {
// The last failure of loadPng (tests read it right after the call).
std::string& lastError() {
    static std::string error;
    return error;
}

// Red sits in the top byte: 0xFF800040 becomes r 255, g 128, b 0, a 64.
Rgba unpack(uint32_t rgba) {
    return Rgba{static_cast<int>(rgba >> 24), static_cast<int>((rgba >> 16) & 255), static_cast<int>((rgba >> 8) & 255),
                static_cast<int>(rgba & 255)};
}

// Clips to the image, so a rectangle may hang over an edge: x0 = -2 with w = 5 paints columns 0 to
// 2. Pixels are replaced, not blended, alpha included.
void fill(engine::Image& image, int x0, int y0, int w, int h, const Rgba& c) {
    for (int y = std::max(0, y0); y < std::min(image.height, y0 + h); ++y) {
        for (int x = std::max(0, x0); x < std::min(image.width, x0 + w); ++x) {
            uint8_t* p = image.at(x, y);
            p[0] = static_cast<uint8_t>(c.r);
            p[1] = static_cast<uint8_t>(c.g);
            p[2] = static_cast<uint8_t>(c.b);
            p[3] = static_cast<uint8_t>(c.a);
        }
    }
}

bool write(const engine::Image& image, const std::string& path) {
    // The encoder's reason is dropped here, so imageError() does not explain a failed write.
    std::string reason;
    return engine::encodePngFile(image, path, reason);
}
}  // namespace

engine::Image solidImage(int w, int h, const Rgba& colour) {
    return engine::Image(w, h, static_cast<uint8_t>(colour.r), static_cast<uint8_t>(colour.g),
                         static_cast<uint8_t>(colour.b), static_cast<uint8_t>(colour.a));
}

bool writeSolidPng(const std::string& path, int w, int h, uint32_t rgba) {
    return write(solidImage(w, h, unpack(rgba)), path);
}

bool writeRectsPng(const std::string& path, int w, int h, const std::vector<RectFill>& fills) {
    engine::Image image(w, h);
    for (const RectFill& f : fills) fill(image, f.x, f.y, f.w, f.h, unpack(f.rgba));
    return write(image, path);
}

bool samePixels(const Frame& a, const Frame& b) {
    if (!a.valid() || !b.valid()) return false;
    const engine::Image& x = a.image();
    const engine::Image& y = b.image();
    // Sizes are compared first because a 2 x 3 and a 3 x 2 image can hold identical bytes. Design
    // sizes play no part.
    return x.width == y.width && x.height == y.height && x.pixels == y.pixels;
}

Frame loadPng(const std::string& path) {
    engine::Image image;
    if (!engine::decodePngFile(path, image, lastError())) return Frame();
    // The frame carries no design size, so read it with at(); atDesign() would give zeros.
    return Frame(std::move(image));
}

std::string imageError() { return lastError(); }

}  // namespace mgtest
