#pragma once
// What the player draws into: the window's GL context or an offscreen one. Both draw with the
// engine's GLES2 renderer; a target adds what a desktop host does around it (making its context
// current, presenting, reading a frame back for a screenshot, recovering from a lost device).
// Ownership: the session owns its target; the glue holds it as a non-owning renderer.

#include <string>

#include "engine/base/Image.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/Renderer.h"

namespace player {

class FrameTarget : public engine::Renderer {
public:
    // Draws the scene as it stands (through the glue) and reads that picture back before it is
    // presented. False (and a log line) when nothing was drawn or read.
    bool capture(engine::Image& out);
    // Writes capture() as a PNG. False with `error` set.
    bool saveScreenshot(const std::string& path, std::string& error);
    // The window reports a reset device: let go of every GL object (deleting what still exists,
    // so a context that lived on leaks nothing) and upload everything again.
    void deviceReset() { m_gles.releaseGL(); }
    engine::GLES2Renderer& gles() { return m_gles; }

protected:
    // Called by render() after drawing and before presenting: keeps the picture when asked.
    void keepFrameIfAsked(int width, int height);

    engine::GLES2Renderer m_gles;

private:
    bool m_keep = false;
    bool m_kept = false;
    engine::Image m_frame;
};

}  // namespace player
