#pragma once
// Decoded image pixels (RGBA, straight alpha) plus a lazily created GPU copy per backend.
// Kept alive by reference count: the texture cache holds one reference per cached file,
// sprites hold one while they show the texture.

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

struct SDL_Surface;

namespace engine {

class Texture2D : public Ref {
public:
    // Decodes an image file (PNG/JPEG). Returns null and logs "IMAGE: ..." on failure. Not autoreleased.
    static Texture2D* createFromFile(const std::string& path);
    // The same without the log line: null with the reason in `reason`.
    static Texture2D* decodeFile(const std::string& path, std::string& reason);
    // Takes ownership of an RGBA32 surface (used for rasterised label text). Not autoreleased.
    static Texture2D* createFromSurface(SDL_Surface* surface);

    ~Texture2D() override;

    int width() const { return m_width; }
    int height() const { return m_height; }
    SDL_Surface* surface() const { return m_surface; }
    // The pixels as width * height * 4 bytes, rows top to bottom (null when there are none).
    const uint8_t* rgbaPixels() const;

    // Backend-owned GPU copy (an SDL_Texture* for the SDL renderer); backends set and free it.
    void* backendHandle() const { return m_backendHandle; }
    void* backendOwner() const { return m_backendOwner; }
    void setBackendHandle(void* owner, void* handle) {
        m_backendOwner = owner;
        m_backendHandle = handle;
    }
    // Called when the pixels change (label re-rasterised) so the backend re-uploads.
    uint32_t generation() const { return m_generation; }
    // Swaps in new pixels (an RGBA32 surface, taken over) and bumps the generation.
    void replaceSurface(SDL_Surface* surface);

    // The file the pixels came from ("" for rasterised text).
    const std::string& path() const { return m_path; }
    // The name the image was first asked for by (set by the texture cache; "" otherwise).
    const std::string& name() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

private:
    Texture2D() = default;

    std::string m_path;
    std::string m_name;
    SDL_Surface* m_surface = nullptr;
    int m_width = 0;
    int m_height = 0;
    void* m_backendHandle = nullptr;
    void* m_backendOwner = nullptr;
    uint32_t m_generation = 0;
};

}  // namespace engine
