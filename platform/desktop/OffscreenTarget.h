#pragma once
// The player's target with no display: an offscreen EGL context (OffscreenGL) of the frame's
// size. Headless frames usually draw nothing; screenshots draw into it and read it back.

#include <memory>
#include <string>

#include "FrameTarget.h"
#include "OffscreenGL.h"

namespace player {

class OffscreenTarget final : public FrameTarget {
public:
    // Null with `error` set when no offscreen context can be made.
    static std::unique_ptr<OffscreenTarget> create(int width, int height, std::string& error);
    ~OffscreenTarget() override;

    void render(const engine::DrawList& list, float designWidth, float designHeight) override;
    // A target of the new size (the context and its uploads stay). False on failure.
    bool resize(int width, int height);
    // Reads back what the last render() drew. False (and a log line) on failure.
    bool readPixels(engine::Image& out);
    // Throws the context away and makes a new one, as a phone does in the background; the next
    // frame uploads everything again.
    bool loseContext();
    int width() const { return m_gl->width(); }
    int height() const { return m_gl->height(); }

private:
    explicit OffscreenTarget(std::unique_ptr<OffscreenGL> gl) : m_gl(std::move(gl)) {}

    std::unique_ptr<OffscreenGL> m_gl;
};

}  // namespace player
