/*
 * Turns a draw list into GL calls, merging neighbouring commands that share a texture. render()
 * makes the GL objects if needed, sets the frame's state and walks the commands in list order:
 * textureFor() finds or uploads the image, appendCommand() copies vertices into a CPU-side batch,
 * and flush() sends that batch when the texture changes or 16-bit indices would run out. The
 * waiting batch belongs to m_batchTexture, so flush() must run before that field changes. GL names
 * live in m_gl and m_textures, and both contextLost() and releaseGL() reset the two together.
 */
#include "engine/render/GLES2Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// 16-bit indices: plain GLES2 has no 32-bit ones without an extension.
constexpr size_t kMaxBatchVertices = 65535;

// Design coordinates start at the bottom-left corner: with a 640x480 design size, x 0, 320 and 640
// become -1, 0 and 1, and y grows upwards the same way. The division is why render() draws nothing
// for a zero design size.
const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_uv;
uniform vec2 u_designSize;
varying vec4 v_color;
varying vec2 v_uv;
void main() {
    gl_Position = vec4(a_position / u_designSize * 2.0 - 1.0, 0.0, 1.0);
    v_color = a_color;
    v_uv = a_uv;
}
)";

// highp where the fragment stage has it: a 1334-pixel image needs more than mediump's 10 bits.
const char* const kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec4 v_color;
varying vec2 v_uv;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

GLuint compileShader(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    if (!shader) return 0;
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char info[512] = {0};
    glGetShaderInfoLog(shader, sizeof(info) - 1, nullptr, info);
    log("RENDER: the %s shader does not compile: %s", kind == GL_VERTEX_SHADER ? "vertex" : "fragment", info);
    glDeleteShader(shader);
    return 0;
}

GLuint linkProgram() {
    GLuint vs = compileShader(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compileShader(GL_FRAGMENT_SHADER, kFragmentShader);
    GLuint program = (vs && fs) ? glCreateProgram() : 0;
    if (program) {
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            char info[512] = {0};
            glGetProgramInfoLog(program, sizeof(info) - 1, nullptr, info);
            log("RENDER: the shader program does not link: %s", info);
            glDeleteProgram(program);
            program = 0;
        }
    }
    // The program keeps what it needs; the shader objects can go at once.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return program;
}

// Sets parameters on whichever texture is bound to GL_TEXTURE_2D, so bind first. The minifying
// filter has to be set: GL's default expects mipmaps, and a texture without them would sample as
// black.
void setSampling(bool linear) {
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Any size works in GLES2 with clamping and no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
}  // namespace

GLES2Renderer::~GLES2Renderer() { forgetTextures(false); }

void GLES2Renderer::setOutputSize(int widthPx, int heightPx) {
    m_outputWidth = std::max(0, widthPx);
    m_outputHeight = std::max(0, heightPx);
}

void GLES2Renderer::setClearColor(uint8_t r, uint8_t g, uint8_t b) {
    m_clear[0] = r;
    m_clear[1] = g;
    m_clear[2] = b;
}

// Takes effect lazily: textureFor() compares this with the mode each texture was uploaded under
// and uploads again on a mismatch.
void GLES2Renderer::setLinearFiltering(bool linear) { m_linear = linear; }

// A non-zero program stands for the whole set of objects, so it is the only one tested. After a
// failed build later frames return at once, until contextLost() clears the flag.
bool GLES2Renderer::ensureDevice() {
    if (m_gl.program) return true;
    if (m_deviceFailed) return false;
    GLuint program = linkProgram();
    if (!program) {
        m_deviceFailed = true;  // the same source fails the same way every frame
        return false;
    }
    m_gl.program = program;
    m_gl.positionAttrib = glGetAttribLocation(program, "a_position");
    m_gl.colorAttrib = glGetAttribLocation(program, "a_color");
    m_gl.uvAttrib = glGetAttribLocation(program, "a_uv");
    m_gl.designSizeUniform = glGetUniformLocation(program, "u_designSize");
    m_gl.samplerUniform = glGetUniformLocation(program, "u_texture");
    GLuint buffers[2] = {0, 0};
    glGenBuffers(2, buffers);
    m_gl.vertexBuffer = buffers[0];
    m_gl.indexBuffer = buffers[1];
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_gl.whiteTexture);
    glBindTexture(GL_TEXTURE_2D, m_gl.whiteTexture);
    setSampling(false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    return true;
}

void GLES2Renderer::render(const DrawList& list, float designWidth, float designHeight) {
    m_drawCalls = 0;
    if (!ensureDevice()) return;
    beginFrame(designWidth, designHeight);
    if (designWidth > 0 && designHeight > 0) {
        const std::vector<DrawVertex>& vertices = list.vertices();
        const std::vector<int>& indices = list.indices();
        for (const DrawCommand& cmd : list.commands()) {
            // appendCommand() reads indices[0] before its loop, so an empty command must stop
            // here. A range running past the index list is skipped whole.
            if (cmd.indexCount == 0 || cmd.firstIndex + static_cast<size_t>(cmd.indexCount) > indices.size()) continue;
            GLuint texture = cmd.texture ? textureFor(cmd.texture) : m_gl.whiteTexture;
            if (!texture) continue;  // undrawable image: leave it out rather than draw a white box
            // Vertices gathered under the old texture must go out before m_batchTexture changes,
            // or they would be drawn with the new image.
            if (texture != m_batchTexture) flush();
            m_batchTexture = texture;
            appendCommand(vertices.data(), vertices.size(), indices.data() + cmd.firstIndex, cmd.indexCount);
        }
        flush();
    }
    endFrame();
    releaseUnusedTextures();
}

void GLES2Renderer::beginFrame(float designWidth, float designHeight) {
    if (m_outputWidth > 0 && m_outputHeight > 0) {
        glViewport(0, 0, m_outputWidth, m_outputHeight);
    }
    // Only what this drawing needs; a host's own depth, stencil or scissor use would hide quads.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(m_clear[0] / 255.f, m_clear[1] / 255.f, m_clear[2] / 255.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);

    // Straight alpha: colour by the source's alpha, coverage adds up like paint.
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // The separate alpha factors keep an opaque frame opaque: a half-transparent quad over alpha 1
    // gives 0.5 + 1 * 0.5 = 1. With GL_SRC_ALPHA for alpha as well it would be 0.25 + 0.5 = 0.75,
    // and the frame could show through where the host composites it.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glUseProgram(m_gl.program);
    glUniform2f(m_gl.designSizeUniform, designWidth, designHeight);
    glUniform1i(m_gl.samplerUniform, 0);
    glActiveTexture(GL_TEXTURE0);
    // glVertexAttribPointer records the buffer bound at the time of the call, so the vertex buffer
    // is bound first. The pointers stay valid when flush() refills the buffer, because its name
    // does not change.
    glBindBuffer(GL_ARRAY_BUFFER, m_gl.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_gl.indexBuffer);
    const GLsizei stride = sizeof(DrawVertex);
    glEnableVertexAttribArray(m_gl.positionAttrib);
    glEnableVertexAttribArray(m_gl.colorAttrib);
    glEnableVertexAttribArray(m_gl.uvAttrib);
    glVertexAttribPointer(m_gl.positionAttrib, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, x)));
    glVertexAttribPointer(m_gl.colorAttrib, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, r)));
    glVertexAttribPointer(m_gl.uvAttrib, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, u)));
    m_batchTexture = 0;
}

void GLES2Renderer::endFrame() {
    // Leave no buffer, attribute array or blending on: a host drawing client-side arrays or
    // opaque quads next would get ours.
    glDisableVertexAttribArray(m_gl.positionAttrib);
    glDisableVertexAttribArray(m_gl.colorAttrib);
    glDisableVertexAttribArray(m_gl.uvAttrib);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
    glDisable(GL_BLEND);
}

void GLES2Renderer::appendCommand(const DrawVertex* vertices, size_t vertexTotal, const int* indices, size_t count) {
    // A command's vertices are one run of the list: copy that run and shift its indices.
    int low = indices[0], high = indices[0];
    for (size_t i = 1; i < count; ++i) {
        low = std::min(low, indices[i]);
        high = std::max(high, indices[i]);
    }
    if (low < 0 || static_cast<size_t>(high) >= vertexTotal) {
        log("RENDER: a draw command refers to vertex %d of %zu", low < 0 ? low : high, vertexTotal);
        return;
    }
    const size_t run = static_cast<size_t>(high - low) + 1;
    // Even an empty batch cannot hold this run, so it goes triangle by triangle, with vertices
    // copied per corner and no longer shared. One or two leftover indices at the end are ignored.
    if (run > kMaxBatchVertices) {
        for (size_t i = 0; i + 3 <= count; i += 3) appendTriangle(vertices, vertexTotal, indices + i);
        return;
    }
    if (m_batchVertices.size() + run > kMaxBatchVertices) flush();
    // Read after the possible flush, which empties the batch and moves the base back to 0.
    const size_t base = m_batchVertices.size();
    m_batchVertices.insert(m_batchVertices.end(), vertices + low, vertices + high + 1);
    for (size_t i = 0; i < count; ++i) {
        m_batchIndices.push_back(static_cast<uint16_t>(base + static_cast<size_t>(indices[i] - low)));
    }
}

void GLES2Renderer::appendTriangle(const DrawVertex* vertices, size_t vertexTotal, const int* triangle) {
    (void)vertexTotal;  // checked by the caller
    // Room for all three corners is checked at once, so a triangle is not split between two draws.
    // The flush leaves m_batchTexture as it is, so the rest continues under the same image.
    if (m_batchVertices.size() + 3 > kMaxBatchVertices) flush();
    for (int k = 0; k < 3; ++k) {
        m_batchIndices.push_back(static_cast<uint16_t>(m_batchVertices.size()));
        m_batchVertices.push_back(vertices[triangle[k]]);
    }
}

void GLES2Renderer::flush() {
    if (m_batchIndices.empty()) {
        m_batchVertices.clear();
        return;
    }
    // Bound here again because textureFor() may have bound another image to upload it since this
    // batch began.
    glBindTexture(GL_TEXTURE_2D, m_batchTexture);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_batchVertices.size() * sizeof(DrawVertex)),
                 m_batchVertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_batchIndices.size() * sizeof(uint16_t)),
                 m_batchIndices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_batchIndices.size()), GL_UNSIGNED_SHORT, nullptr);
    ++m_drawCalls;
    m_batchVertices.clear();
    m_batchIndices.clear();
}

// Returns 0 when the image cannot be uploaded, and render() then skips the command. A failed first
// upload is not cached, so the next command using it tries again. The texture is retained only
// when it enters the map, one reference per entry.
GLuint GLES2Renderer::textureFor(Texture2D* texture) {
    auto it = m_textures.find(texture);
    if (it == m_textures.end()) {
        CachedTexture entry;
        if (!upload(texture, entry)) return 0;
        texture->retain();
        it = m_textures.emplace(texture, entry).first;
    } else if (it->second.generation != texture->generation() || it->second.linear != m_linear) {
        // Pixels changed (a label re-rasterised) or the sampling did: upload again in place.
        if (!upload(texture, it->second)) return 0;
    }
    return it->second.name;
}

// The pixel count must match the image size, or glTexImage2D could read past the end of the
// vector. Both failures return before a new name exists, so an entry the caller discards leaks
// nothing.
bool GLES2Renderer::upload(Texture2D* texture, CachedTexture& entry) {
    const Image& image = texture->image();
    const int w = image.width, h = image.height;
    if (image.empty() || image.pixels.size() != image.stride() * static_cast<size_t>(h)) {
        log("RENDER: texture %dx%d has no pixels", w, h);
        return false;
    }
    if (!entry.name) glGenTextures(1, &entry.name);
    if (!entry.name) {
        log("RENDER: cannot make a GL texture for a %dx%d image", w, h);
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, entry.name);
    setSampling(m_linear);
    // Set each time because this state belongs to the context and the host may have changed it.
    // RGBA rows are multiples of four bytes, so no padding is assumed: 3 pixels are 12 bytes,
    // where an alignment of 8 would step 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    entry.generation = texture->generation();
    entry.linear = m_linear;
    ++m_uploads;
    return true;
}

void GLES2Renderer::releaseUnusedTextures() {
    // Only our reference left: nothing can draw the texture again, so free both copies.
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        Texture2D* texture = it->first;
        if (texture->getReferenceCount() > 1) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.name);
        // The entry goes before release(), which may destroy the texture, so the map does not hold
        // a dead key. erase() also supplies the next iterator.
        it = m_textures.erase(it);
        texture->release();
    }
}

void GLES2Renderer::forgetTextures(bool deleteNames) {
    for (auto& [texture, entry] : m_textures) {
        if (deleteNames && entry.name) glDeleteTextures(1, &entry.name);
        texture->release();
    }
    m_textures.clear();
}

void GLES2Renderer::contextLost() {
    // The names died with the context; deleting them now could hit another context's objects.
    forgetTextures(false);
    m_gl = DeviceObjects();
    m_deviceFailed = false;
    m_batchVertices.clear();
    m_batchIndices.clear();
}

// Finishes through contextLost() to zero the names, so a second call deletes nothing and a later
// render() builds everything anew.
void GLES2Renderer::releaseGL() {
    forgetTextures(true);
    if (m_gl.program) glDeleteProgram(m_gl.program);
    GLuint buffers[2] = {m_gl.vertexBuffer, m_gl.indexBuffer};
    if (buffers[0] || buffers[1]) glDeleteBuffers(2, buffers);
    if (m_gl.whiteTexture) glDeleteTextures(1, &m_gl.whiteTexture);
    contextLost();
}

bool readPixelsRGBA(int w, int h, Image& out) {
    if (w <= 0 || h <= 0) {
        log("RENDER: cannot read back a %dx%d frame", w, h);
        return false;
    }
    Image frame(w, h);
    // glGetError hands out one recorded error per call, so it is drained; the limit of 16 ends the
    // loop if a context keeps reporting one.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }  // an earlier call's error is not this read's
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        log("RENDER: reading back a %dx%d frame failed (GL error 0x%x)", w, h, error);
        return false;
    }
    frame.flipRows();  // GL's first row is the bottom one
    out = std::move(frame);
    return true;
}

}  // namespace engine
