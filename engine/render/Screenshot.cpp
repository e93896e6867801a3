/*
 * Writes an in-memory image to a PNG file through encodePngFile, turning away an empty image first
 * and logging the reason whenever it returns false.
 */
#include "engine/render/Screenshot.h"

#include "engine/base/Log.h"
#include "engine/io/PngCodec.h"

namespace engine {

bool savePNG(const Image& image, const std::string& path) {
    if (image.empty()) {
        log("SCREENSHOT: no frame to save to '%s'", path.c_str());
        return false;
    }
    std::string reason;
    if (!encodePngFile(image, path, reason)) {
        log("SCREENSHOT: cannot write '%s': %s", path.c_str(), reason.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
