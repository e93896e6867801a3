#pragma once
// The one contract between the engine and a drawing backend (GLES2Renderer into the host's GL
// context, or none). The director hands it each frame's draw list; the backend owns its own resources.

namespace engine {

class DrawList;

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws one frame. designWidth/Height: the design resolution the list's points refer to;
    // the backend stretches it to its output (exact fit).
    virtual void render(const DrawList& list, float designWidth, float designHeight) = 0;
};

}  // namespace engine
