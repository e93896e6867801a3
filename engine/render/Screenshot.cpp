/*
 * Checks the surface and path, then has SDL_image write the PNG, turning each failure into one log
 * line and a false result.
 */
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"

namespace engine {

bool savePNG(SDL_Surface* surface, const std::string& path) {
    if (!surface) {
        log("SCREENSHOT: no frame to save to '%s'", path.c_str());
        return false;
    }
    if (path.empty()) {
        log("SCREENSHOT: empty file name");
        return false;
    }
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        log("SCREENSHOT: cannot write '%s': %s", path.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
