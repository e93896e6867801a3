#pragma once
// The engine's own picture: straight-alpha RGBA, 4 bytes a pixel, rows top to bottom with no
// padding. Decoded files, rasterised text and frames read back from the GPU all use it.
// A plain value: whoever holds it owns the pixels.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    Image() = default;
    // A width x height picture of one colour (transparent black by default).
    Image(int w, int h, uint8_t r = 0, uint8_t g = 0, uint8_t b = 0, uint8_t a = 0);

    bool empty() const { return width <= 0 || height <= 0; }
    size_t stride() const { return static_cast<size_t>(width) * 4; }
    uint8_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * stride(); }
    const uint8_t* row(int y) const { return pixels.data() + static_cast<size_t>(y) * stride(); }
    // The pixel at (x, y), x from the left, y from the top; no bounds check.
    uint8_t* at(int x, int y) { return row(y) + static_cast<size_t>(x) * 4; }
    const uint8_t* at(int x, int y) const { return row(y) + static_cast<size_t>(x) * 4; }
    // Turns the rows upside down (GL reads frames bottom row first).
    void flipRows();
};

}  // namespace engine
