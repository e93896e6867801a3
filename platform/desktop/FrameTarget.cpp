/*
 * Captures a frame by raising m_keep, drawing through the glue, and letting keepFrameIfAsked()
 * read the pixels during that draw; saveScreenshot() writes the result as a PNG.
 */
#include "FrameTarget.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Glue.h"
#include "engine/render/Screenshot.h"

namespace player {

bool FrameTarget::capture(engine::Image& out) {
    m_keep = true;
    // Cleared first so that an earlier capture's success can't pass for this one when the draw
    // never reaches keepFrameIfAsked().
    m_kept = false;
    const bool drew = engine::glue::draw(this);
    m_keep = false;
    if (!drew || !m_kept) {
        if (drew) engine::log("SCREENSHOT: the frame could not be read back");
        return false;
    }
    out = std::move(m_frame);
    m_frame = engine::Image();
    return true;
}

bool FrameTarget::saveScreenshot(const std::string& path, std::string& error) {
    engine::Image frame;
    if (!capture(frame)) {
        error = "nothing to draw with";
        return false;
    }
    if (!engine::savePNG(frame, path)) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

void FrameTarget::keepFrameIfAsked(int width, int height) {
    if (!m_keep) return;
    m_kept = engine::readPixelsRGBA(width, height, m_frame);
}

}  // namespace player
