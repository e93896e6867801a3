#pragma once
// Saving a frame (or any RGBA image) as a PNG file.

#include <string>

#include "engine/base/Image.h"

namespace engine {

// Writes `image` to `path` as PNG. False and one log line on failure (empty image, empty path, a
// folder that does not exist, a full disk).
bool savePNG(const Image& image, const std::string& path);

}  // namespace engine
