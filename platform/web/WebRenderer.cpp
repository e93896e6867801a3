#include "WebRenderer.h"

#include "engine/render/GLES2Renderer.h"

namespace web {

namespace {
// The design screen: drawn at exactly its size, pixels map one to one and sampling stays exact.
constexpr int kDesignWidth = 750;
constexpr int kDesignHeight = 1334;

void fitFiltering(engine::GLES2Renderer& renderer, int width, int height) {
    // Scaled, the picture is smooth rather than blocky.
    renderer.setLinearFiltering(width != kDesignWidth || height != kDesignHeight);
}
}  // namespace

std::unique_ptr<engine::Renderer> createRenderer(int width, int height) {
    auto renderer = std::make_unique<engine::GLES2Renderer>();
    renderer->setOutputSize(width, height);
    fitFiltering(*renderer, width, height);
    return renderer;
}

void resizeRenderer(engine::Renderer& renderer, int width, int height) {
    auto& gles = static_cast<engine::GLES2Renderer&>(renderer);
    gles.setOutputSize(width, height);
    fitFiltering(gles, width, height);
}

void forgetContext(engine::Renderer& renderer) { static_cast<engine::GLES2Renderer&>(renderer).contextLost(); }

void releaseRenderer(engine::Renderer& renderer) { static_cast<engine::GLES2Renderer&>(renderer).releaseGL(); }

}  // namespace web
