/*
 * Converts between PNG data and RGBA pixels through libpng's simplified API. A file is read whole
 * into memory and passed to the memory decoder, which parses the header and leaves the size check
 * and the pixels to finishRead(). Failures return false with a reason, and the caller's image is
 * replaced only after a complete decode.
 */
#include "engine/io/PngCodec.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {

namespace {
// Larger than any picture of a phone game; a header claiming more is refused before allocating.
constexpr png_uint_32 kMaxSide = 16384;

// Second half of a decode; `png` must already have been through begin_read. Failing paths free
// libpng's state here, while a successful finish_read frees it itself.
bool finishRead(png_image& png, Image& out, std::string& reason) {
    if (PNG_IMAGE_FAILED(png)) {
        reason = png.message[0] ? png.message : "not a PNG file";
        png_image_free(&png);
        return false;
    }
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        reason = "image size " + std::to_string(png.width) + "x" + std::to_string(png.height) + " is out of range";
        png_image_free(&png);
        return false;
    }
    // Must come before PNG_IMAGE_SIZE, which takes the bytes per pixel from the format: 4 for
    // RGBA, so a 2x3 picture needs 24 bytes. At the side limit the result is 1 GiB, still within
    // 32 bits.
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        reason = png.message[0] ? png.message : "cannot decode";
        png_image_free(&png);
        return false;
    }
    out = std::move(image);
    return true;
}
}  // namespace

bool decodePngBytes(const uint8_t* bytes, size_t size, Image& out, std::string& reason) {
    if (!bytes || size == 0) {
        reason = "empty file";
        return false;
    }
    png_image png;
    // libpng requires a zeroed structure with the version filled in before the first call.
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes, size)) {
        reason = png.message[0] ? png.message : "not a PNG file";
        png_image_free(&png);
        return false;
    }
    return finishRead(png, out, reason);
}

bool decodePngFile(const std::string& path, Image& out, std::string& reason) {
    std::vector<unsigned char> bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        reason = "cannot open the file";
        return false;
    }
    unsigned char chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    // fread returns 0 at the end of the file and on an error alike; ferror tells them apart and
    // must be asked before the file is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        reason = "cannot read the file";
        return false;
    }
    return decodePngBytes(bytes.data(), bytes.size(), out, reason);
}

bool encodePngFile(const Image& image, const std::string& path, std::string& reason) {
    // libpng is given no buffer length, so a pixel buffer shorter than the stated size would be
    // read past its end.
    if (image.empty() || image.pixels.size() != image.stride() * static_cast<size_t>(image.height)) {
        reason = "no picture to write";
        return false;
    }
    if (path.empty()) {
        reason = "empty file name";
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr)) {
        reason = png.message[0] ? png.message : "cannot write the file";
        png_image_free(&png);
        return false;
    }
    return true;
}

}  // namespace engine
