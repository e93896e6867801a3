/*
 * Maps resolved file paths to shared textures, so different names that lead to the same file give
 * one texture. Lookup and removal resolve names the same way as loading, which keeps their keys
 * matching.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Texture2D.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache* instance = new TextureCache();
    return instance;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (name.empty()) {
        log("IMAGE: cannot load '': empty file name");
        return nullptr;
    }
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    if (path.empty()) {
        log("IMAGE: cannot load '%s': file not found", name.c_str());
        return nullptr;
    }
    auto it = m_textures.find(path);
    // A hit keeps the name of the first request, even if this call used another one. Failed loads
    // are not stored, so a later call tries again.
    if (it != m_textures.end()) return it->second;
    std::string reason;
    Texture2D* texture = Texture2D::decodeFile(path, reason);
    if (!texture) {
        log("IMAGE: cannot load '%s': %s", name.c_str(), reason.c_str());
        return nullptr;
    }
    texture->setName(name);
    m_textures[path] = texture;  // the creation reference is the cache's
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    // A name that no longer resolves is tried as the key itself, so a full path can still match.
    auto it = m_textures.find(path.empty() ? name : path);
    return it == m_textures.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& name) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    auto it = m_textures.find(path.empty() ? name : path);
    if (it == m_textures.end()) return;
    Texture2D* texture = it->second;
    // The entry goes before the release, so the map never holds a pointer to a freed texture.
    m_textures.erase(it);
    texture->release();
}

void TextureCache::removeAllTextures() {
    std::unordered_map<std::string, Texture2D*> textures;
    textures.swap(m_textures);
    for (auto& entry : textures) entry.second->release();
}

}  // namespace engine
