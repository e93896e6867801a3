/*
 * Draws lists into an offscreen pbuffer and reads them back, making the context current before
 * drawing or reading and keeping the renderer's output size equal to the pbuffer's.
 */
#include "OffscreenTarget.h"

namespace player {

std::unique_ptr<OffscreenTarget> OffscreenTarget::create(int width, int height, std::string& error) {
    std::unique_ptr<OffscreenGL> gl = OffscreenGL::create(width, height, error);
    if (!gl) return nullptr;
    std::unique_ptr<OffscreenTarget> target(new OffscreenTarget(std::move(gl)));
    target->m_gles.setOutputSize(width, height);
    return target;
}

// This body runs before m_gl is destroyed, so the renderer's GL objects are released while their
// context still exists and is current.
OffscreenTarget::~OffscreenTarget() {
    if (m_gl->makeCurrent()) m_gles.releaseGL();
}

void OffscreenTarget::render(const engine::DrawList& list, float designWidth, float designHeight) {
    if (!m_gl->makeCurrent()) return;
    m_gles.render(list, designWidth, designHeight);
    keepFrameIfAsked(m_gl->width(), m_gl->height());
}

bool OffscreenTarget::resize(int width, int height) {
    if (!m_gl->resize(width, height)) return false;
    m_gles.setOutputSize(width, height);
    return true;
}

bool OffscreenTarget::readPixels(engine::Image& out) {
    if (!m_gl->makeCurrent()) return false;
    return engine::readPixelsRGBA(m_gl->width(), m_gl->height(), out);
}

bool OffscreenTarget::loseContext() {
    // The renderer hears of the loss even when no new context can be made.
    m_gles.contextLost();
    return m_gl->recreateContext();
}

}  // namespace player
