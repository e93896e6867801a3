/*
 * Builds textures from a PNG file or a ready image and lets their pixels be swapped later. Both
 * routes refuse to produce a texture without usable pixels, so callers must handle null.
 */
#include "engine/render/Texture2D.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/io/PngCodec.h"

namespace engine {

Texture2D* Texture2D::createFromFile(const std::string& path) {
    std::string reason;
    Texture2D* texture = decodeFile(path, reason);
    if (!texture) log("IMAGE: cannot load '%s': %s", path.c_str(), reason.c_str());
    return texture;
}

Texture2D* Texture2D::decodeFile(const std::string& path, std::string& reason) {
    Image image;
    if (!decodePngFile(path, image, reason)) return nullptr;
    Texture2D* texture = new Texture2D();
    texture->m_image = std::move(image);
    texture->m_path = path;
    return texture;
}

Texture2D* Texture2D::createFromImage(Image image) {
    if (image.empty()) {
        log("IMAGE: no pixels to make a texture from");
        return nullptr;
    }
    Texture2D* texture = new Texture2D();
    texture->m_image = std::move(image);
    return texture;
}

void Texture2D::replaceImage(Image image) {
    if (image.empty()) return;
    m_image = std::move(image);
    // The counter moves only after an accepted swap, so a refused empty image leaves pixels and
    // generation agreeing and causes no upload.
    ++m_generation;
}

}  // namespace engine
