// Arbitrary bytes as a PNG file: refused with a reason, or an image whose pixels fill its size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Image.h"
#include "engine/io/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Image image;
    std::string reason;
    if (!engine::decodePngBytes(data, size, image, reason)) {
        if (reason.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    if (image.empty() || image.pixels.size() != image.stride() * static_cast<size_t>(image.height)) std::abort();
    return 0;
}
