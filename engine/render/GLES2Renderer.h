#pragma once
// Draws each frame's draw list with OpenGL ES 2 into whatever GL context is current: the phone's
// GLSurfaceView, the desktop window, an EGL pbuffer in tests, WebGL. It never makes, owns or
// presents the context; the host does, and calls render() with it current.
//
// One shader program, one vertex and one index buffer, a 1x1 white texture for untextured runs,
// and one GL texture per Texture2D: all made lazily at the first frame that needs them and kept
// in one place, so a lost context is one contextLost() call (forget, do not delete) and the next
// frame makes and uploads everything again. Quads are batched and flushed only when the texture
// (or the blend state) changes or the batch is full. Each texture is uploaded once per texture
// generation.
//
// Ownership: the caller owns the renderer (it is not a Ref) and keeps it alive while the director
// draws through it. The renderer retains every Texture2D it has uploaded and lets go of it (and of
// its GL texture) once nobody else holds the texture. Destroying the renderer deletes no GL object
// (the context may be gone): call releaseGL() first while the context is still current.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Image.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture2D;

class GLES2Renderer final : public Renderer {
public:
    GLES2Renderer() = default;
    ~GLES2Renderer() override;
    GLES2Renderer(const GLES2Renderer&) = delete;
    GLES2Renderer& operator=(const GLES2Renderer&) = delete;

    // Clears the frame, then draws the list stretched to the output (exact fit).
    void render(const DrawList& list, float designWidth, float designHeight) override;

    /// The surface's size in pixels: the viewport. Until it is set, the current viewport is used.
    void setOutputSize(int widthPx, int heightPx);
    int outputWidth() const { return m_outputWidth; }
    int outputHeight() const { return m_outputHeight; }
    /// Background the frame is cleared to (opaque).
    void setClearColor(uint8_t r, uint8_t g, uint8_t b);
    /// Linear (smooth, for a scaled window) or nearest (exact pixels, the default) sampling.
    void setLinearFiltering(bool linear);

    /// The context is gone: forgets every GL object without deleting it; the next frame makes
    /// them again and re-uploads every texture.
    void contextLost();
    /// Deletes every GL object while the context is still current (before the host destroys it).
    void releaseGL();

    /// glDrawElements calls of the last frame.
    int drawCallsLastFrame() const { return m_drawCalls; }
    /// Textures with a GL copy right now.
    size_t cachedTextureCount() const { return m_textures.size(); }
    /// Texture uploads since the renderer was made (a re-upload after a change or a loss counts).
    unsigned int uploadCount() const { return m_uploads; }

private:
    struct CachedTexture {
        unsigned int name = 0;  // GL texture name
        uint32_t generation = 0;
        bool linear = false;  // the sampling it was uploaded with
    };
    // Every GL object the renderer made; all zero when none exist (first frame, after a loss).
    struct DeviceObjects {
        unsigned int program = 0;
        unsigned int vertexBuffer = 0;
        unsigned int indexBuffer = 0;
        unsigned int whiteTexture = 0;
        int positionAttrib = -1;
        int colorAttrib = -1;
        int uvAttrib = -1;
        int designSizeUniform = -1;
        int samplerUniform = -1;
    };

    bool ensureDevice();
    void beginFrame(float designWidth, float designHeight);
    void endFrame();
    unsigned int textureFor(Texture2D* texture);
    bool upload(Texture2D* texture, CachedTexture& entry);
    void appendCommand(const DrawVertex* vertices, size_t vertexTotal, const int* indices, size_t count);
    void appendTriangle(const DrawVertex* vertices, size_t vertexTotal, const int* triangle);
    void flush();
    void releaseUnusedTextures();
    void forgetTextures(bool deleteNames);

    DeviceObjects m_gl;
    std::unordered_map<Texture2D*, CachedTexture> m_textures;
    int m_outputWidth = 0;
    int m_outputHeight = 0;
    uint8_t m_clear[3] = {0, 0, 0};
    bool m_linear = false;
    bool m_deviceFailed = false;  // the shader would not build: log once, draw nothing
    int m_drawCalls = 0;
    unsigned int m_uploads = 0;

    // The batch waiting to be drawn with m_batchTexture.
    std::vector<DrawVertex> m_batchVertices;
    std::vector<uint16_t> m_batchIndices;
    unsigned int m_batchTexture = 0;
};

/// Reads the current framebuffer's bottom-left w x h pixels into `out` (rows top to bottom).
/// False and a log line on failure.
bool readPixelsRGBA(int w, int h, Image& out);

}  // namespace engine
