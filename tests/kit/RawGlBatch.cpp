/*
 * Turns a draw list into GL objects once and then replays its commands with as few calls as
 * possible. The constructor builds the program, buffers and textures and leaves them bound with
 * blending on. draw() sets none of that state again, so nothing else may change it in this context
 * between calls. Each early return in the constructor leaves m_ok false, which makes draw() do
 * nothing.
 */
#include "tests/kit/RawGlBatch.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

namespace mgtest {

namespace {
// Maps design points to clip space with the origin at bottom left: for a width of 320, x = 240
// gives 240 / 320 * 2 - 1 = 0.5.
const char* const kVertex =
    "attribute vec2 p; attribute vec4 c; attribute vec2 t; uniform vec2 s; varying vec4 vc; varying vec2 vt;"
    "void main() { gl_Position = vec4(p / s * 2.0 - 1.0, 0.0, 1.0); vc = c; vt = t; }";
const char* const kFragment =
    "precision mediump float; varying vec4 vc; varying vec2 vt; uniform sampler2D u;"
    "void main() { gl_FragColor = texture2D(u, vt) * vc; }";

// Compile status is not read here; a shader that failed to compile shows up as a failed link in
// the constructor.
GLuint shader(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    return s;
}

GLuint texture(int w, int h, const void* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter expects mipmaps, which are never uploaded. GLES2 also needs
    // clamped edges for sizes that are not powers of two, or the texture samples as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}
}  // namespace

RawGlBatch::RawGlBatch(const engine::DrawList& list, float designW, float designH) : m_list(list) {
    // Indices are uploaded as 16-bit values, so the highest vertex index must fit: 65535 vertices
    // end at index 65534.
    if (list.vertices().size() > 65535) return;
    m_program = glCreateProgram();
    GLuint vs = shader(GL_VERTEX_SHADER, kVertex), fs = shader(GL_FRAGMENT_SHADER, kFragment);
    glAttachShader(m_program, vs);
    glAttachShader(m_program, fs);
    // Locations must be bound before linking to take effect; they match the attribute arrays 0 to
    // 2 set up below.
    glBindAttribLocation(m_program, 0, "p");
    glBindAttribLocation(m_program, 1, "c");
    glBindAttribLocation(m_program, 2, "t");
    glLinkProgram(m_program);
    // Attached shaders are only marked for deletion, so they live until the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) return;
    glUseProgram(m_program);
    glUniform2f(glGetUniformLocation(m_program, "s"), designW, designH);
    glUniform1i(glGetUniformLocation(m_program, "u"), 0);

    std::vector<uint16_t> indices(list.indices().begin(), list.indices().end());
    glGenBuffers(2, m_buffers);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(engine::DrawVertex)),
                 list.vertices().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = sizeof(engine::DrawVertex);
    for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    // Each pointer call records the array buffer bound at that moment, so the vertex buffer has to
    // be bound by now.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(engine::DrawVertex, x)));
    // Normalised, so colour bytes 0 to 255 reach the shader as 0.0 to 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(engine::DrawVertex, r)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(engine::DrawVertex, u)));

    const uint8_t white[4] = {255, 255, 255, 255};
    // Runs without a texture sample this white pixel, which leaves the vertex colour unchanged and
    // lets one shader serve both kinds.
    m_white = texture(1, 1, white);
    for (const engine::DrawCommand& cmd : list.commands()) {
        // Several runs can share a texture; it is uploaded once, with its pixels as they are now.
        if (!cmd.texture || m_textures.count(cmd.texture)) continue;
        const engine::Image& image = cmd.texture->image();
        m_textures[cmd.texture] = texture(image.width, image.height, image.pixels.data());
    }
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that coverage adds up properly: source alpha 0.5 over an
    // opaque target stays 0.5 + 0.5 * 1 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_ok = true;
}

// Needs the same context current. Names still zero after an early return are skipped or ignored by
// GL.
RawGlBatch::~RawGlBatch() {
    for (auto& entry : m_textures) glDeleteTextures(1, &entry.second);
    if (m_white) glDeleteTextures(1, &m_white);
    glDeleteBuffers(2, m_buffers);
    if (m_program) glDeleteProgram(m_program);
}

void RawGlBatch::draw() {
    if (!m_ok) return;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const engine::DrawCommand& cmd : m_list.commands()) {
        glBindTexture(GL_TEXTURE_2D, cmd.texture ? m_textures[cmd.texture] : m_white);
        // With an index buffer bound, the last argument is a byte offset: firstIndex 6 starts at
        // byte 12. Commands are read from the list on each draw, so it must still match the
        // uploaded indices.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(cmd.firstIndex) * sizeof(uint16_t)));
    }
    glFinish();
}

}  // namespace mgtest
