#pragma once
// Decoded image pixels (the engine's RGBA image, straight alpha). The renderer keeps its own GPU
// copy and re-uploads it when the generation changes.
// Kept alive by reference count: the texture cache holds one reference per cached file,
// sprites hold one while they show the texture.

#include <cstdint>
#include <string>

#include "engine/base/Image.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture2D : public Ref {
public:
    // Decodes a PNG file. Returns null and logs "IMAGE: ..." on failure. Not autoreleased.
    static Texture2D* createFromFile(const std::string& path);
    // The same without the log line: null with the reason in `reason`.
    static Texture2D* decodeFile(const std::string& path, std::string& reason);
    // Takes over an image (used for rasterised label text). Null and a log line when it is
    // empty. Not autoreleased.
    static Texture2D* createFromImage(Image image);

    ~Texture2D() override = default;

    int width() const { return m_image.width; }
    int height() const { return m_image.height; }
    const Image& image() const { return m_image; }

    // Bumped when the pixels change (label re-rasterised) so the renderer re-uploads.
    uint32_t generation() const { return m_generation; }
    // Swaps in new pixels and bumps the generation; an empty image is refused (the old stays).
    void replaceImage(Image image);

    // The file the pixels came from ("" for rasterised text).
    const std::string& path() const { return m_path; }
    // The name the image was first asked for by (set by the texture cache; "" otherwise).
    const std::string& name() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

private:
    Texture2D() = default;

    std::string m_path;
    std::string m_name;
    Image m_image;
    uint32_t m_generation = 0;
};

}  // namespace engine
