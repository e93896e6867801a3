#pragma once
// Saving a frame (or any RGBA surface) as a PNG file.

#include <string>

struct SDL_Surface;

namespace engine {

// Writes `surface` (not taken over) to `path` as PNG. False and one log line on failure
// (null surface, empty path, a folder that does not exist, a full disk).
bool savePNG(SDL_Surface* surface, const std::string& path);

}  // namespace engine
