#pragma once
// The engine's GLES2 renderer on the page's WebGL context (current when these are called).

#include <memory>

namespace engine {
class Renderer;
}

namespace web {

// A renderer drawing into the current context's canvas of `width` x `height` pixels; null (with a
// log line) when it cannot be made.
std::unique_ptr<engine::Renderer> createRenderer(int width, int height);
void resizeRenderer(engine::Renderer& renderer, int width, int height);
// The context is gone: the renderer forgets its GL objects and makes them again on the next frame.
void forgetContext(engine::Renderer& renderer);

// Deletes the renderer's GL objects while the context is still current (before it is destroyed).
void releaseRenderer(engine::Renderer& renderer);

}  // namespace web
