#pragma once
// A backend that draws nothing but remembers what it was given: headless runs that want the
// full frame (the draw list is built) without pixels, and benchmarks of everything but drawing.
// Owned by the caller, like every renderer.

#include <cstddef>

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    void render(const DrawList& list, float designWidth, float designHeight) override;

    unsigned int frames() const { return m_frames; }
    size_t lastVertexCount() const { return m_vertices; }
    size_t lastCommandCount() const { return m_commands; }

private:
    unsigned int m_frames = 0;
    size_t m_vertices = 0;
    size_t m_commands = 0;
};

}  // namespace engine
