#pragma once
// The baseline the GLES2 renderer is measured against: a draw list's triangles uploaded once into
// one vertex and one index buffer, then drawn with one glDrawElements per run of the list and no
// per-frame work at all. It draws into whatever context is current; the benchmark times draw().

#include <map>

namespace engine {
class DrawList;
class Texture2D;
}  // namespace engine

namespace mgtest {

class RawGlBatch {
public:
    // Uploads `list` (which must outlive the batch) with the context current. Lists of more than
    // 65535 vertices are refused (ok() is false).
    RawGlBatch(const engine::DrawList& list, float designW, float designH);
    ~RawGlBatch();
    RawGlBatch(const RawGlBatch&) = delete;
    RawGlBatch& operator=(const RawGlBatch&) = delete;

    bool ok() const { return m_ok; }
    // One frame: clear, every run; glFinish so the time includes the rasteriser's.
    void draw();

private:
    const engine::DrawList& m_list;
    bool m_ok = false;
    unsigned int m_program = 0;
    unsigned int m_buffers[2] = {0, 0};
    unsigned int m_white = 0;
    std::map<engine::Texture2D*, unsigned int> m_textures;
};

}  // namespace mgtest
