#pragma once
// PNG files to and from the engine's RGBA image, with libpng. Every image the engine shows is
// decoded here, and screenshots are written here.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Image.h"

namespace engine {

/// Decodes the PNG file at `path` into straight-alpha RGBA. False with the reason in `reason`
/// (no log line: the caller names the image).
bool decodePngFile(const std::string& path, Image& out, std::string& reason);
/// The same from bytes in memory.
bool decodePngBytes(const uint8_t* bytes, size_t size, Image& out, std::string& reason);
/// Writes `image` as an RGBA PNG at `path`. False with the reason in `reason`.
bool encodePngFile(const Image& image, const std::string& path, std::string& reason);

}  // namespace engine
