#include "WebRenderer.h"

#include "engine/render/GLES2Renderer.h"

namespace web {

std::unique_ptr<engine::Renderer> createRenderer(int width, int height) {
    auto renderer = std::make_unique<engine::GLES2Renderer>();
    renderer->setOutputSize(width, height);
    // The canvas is the design screen scaled to the device's pixels: smooth, not blocky.
    renderer->setLinearFiltering(true);
    return renderer;
}

void resizeRenderer(engine::Renderer& renderer, int width, int height) {
    static_cast<engine::GLES2Renderer&>(renderer).setOutputSize(width, height);
}

void forgetContext(engine::Renderer& renderer) { static_cast<engine::GLES2Renderer&>(renderer).contextLost(); }

void releaseRenderer(engine::Renderer& renderer) { static_cast<engine::GLES2Renderer&>(renderer).releaseGL(); }

}  // namespace web
