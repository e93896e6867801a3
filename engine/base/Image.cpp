/*
 * Fills a picture with one colour and turns it upside down in place.
 */
#include "engine/base/Image.h"

#include <algorithm>

namespace engine {

Image::Image(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (w <= 0 || h <= 0) return;
    width = w;
    height = h;
    pixels.resize(stride() * static_cast<size_t>(h));
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = a;
    }
}

void Image::flipRows() {
    // Rows swap in pairs from the outside in: with 5 rows, 0 and 4 swap, then 1 and 3, and row 2
    // stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(row(top), row(top) + stride(), row(bottom));
    }
}

}  // namespace engine
