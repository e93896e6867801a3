#pragma once
// Decodes each image file once and hands out the shared texture.
// Ownership: a process-wide singleton holding one reference per cached texture; sprites retain
// the textures they show, so removeAllTextures() frees only what nobody shows.

#include <string>
#include <unordered_map>

namespace engine {

class Texture2D;

class TextureCache {
public:
    static TextureCache* getInstance();

    /// The texture of `name` (resolved through FileUtils), decoded on first use. Owned by the
    /// cache. Null and the log line "IMAGE: cannot load '<name>': <reason>" when missing/broken.
    Texture2D* addImage(const std::string& name);
    /// The cached texture or null (never loads).
    Texture2D* getTextureForKey(const std::string& name) const;
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    size_t getTextureCount() const { return m_textures.size(); }

private:
    TextureCache() = default;
    std::unordered_map<std::string, Texture2D*> m_textures;  // by full path, retained
};

}  // namespace engine
