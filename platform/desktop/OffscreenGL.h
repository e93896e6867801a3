#pragma once
// An OpenGL ES 2 context with a pbuffer to draw into and no display at all: EGL on Mesa's
// surfaceless platform (software rasterising when there is no GPU), else EGL's default display.
// Headless runs, screenshots, the test kit and the benchmarks draw through it with the same
// GLES2 renderer a phone uses.
//
// Ownership: the caller owns it. The context is current on the thread that last called
// makeCurrent(); destroying it releases the context and the pbuffer (the EGL display stays up for
// the process, as one display serves every context).

#include <memory>
#include <string>

namespace player {

class OffscreenGL {
public:
    // A context with a width x height pbuffer. Null with `error` set on failure.
    static std::unique_ptr<OffscreenGL> create(int width, int height, std::string& error);
    ~OffscreenGL();
    OffscreenGL(const OffscreenGL&) = delete;
    OffscreenGL& operator=(const OffscreenGL&) = delete;

    // Makes the context and its pbuffer current on this thread. False (and a log line) on failure.
    bool makeCurrent();
    // A new pbuffer of the new size; the context and its objects stay. False on failure (the old
    // pbuffer stays).
    bool resize(int width, int height);
    // Destroys the context and makes a new one, as a phone does when the app goes to the
    // background: every GL object is gone. False on failure.
    bool recreateContext();

    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    OffscreenGL() = default;
    bool makeContext(std::string& error);
    bool makeSurface(int width, int height, std::string& error);

    void* m_config = nullptr;   // EGLConfig
    void* m_context = nullptr;  // EGLContext
    void* m_surface = nullptr;  // EGLSurface
    int m_width = 0;
    int m_height = 0;
};

}  // namespace player
