#pragma once
// The baseline the SDL backend is measured against: a draw list's triangles, converted to output
// pixels once, handed straight to SDL_RenderGeometry on an offscreen software renderer, one call
// per run and one SDL texture per image. SDL stays in the kit; the benchmark only times draw().

#include <memory>

namespace engine {
class DrawList;
}

namespace mgtest {

class RawSdlBatch {
public:
    // Prepares `list` (which must outlive the batch) for an outW x outH target.
    RawSdlBatch(const engine::DrawList& list, int outW, int outH, float designW, float designH);
    ~RawSdlBatch();
    RawSdlBatch(const RawSdlBatch&) = delete;
    RawSdlBatch& operator=(const RawSdlBatch&) = delete;

    // False when SDL could not make the target or the renderer.
    bool ok() const;
    // One frame: clear, every run, present.
    void draw();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace mgtest
