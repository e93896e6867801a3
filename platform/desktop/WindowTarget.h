#pragma once
// The player's window as a draw target: an OpenGL ES 2 context that SDL makes for the window,
// drawn by the engine's GLES2 renderer at the window's drawable size and presented with a buffer
// swap. The window is not owned and must outlive the target.

#include <memory>
#include <string>

#include "FrameTarget.h"

struct SDL_Window;

namespace player {

class WindowTarget final : public FrameTarget {
public:
    // The window must have been made with SDL_WINDOW_OPENGL after requestContextAttributes().
    // Null with `error` set when SDL cannot make an OpenGL ES 2 context for it.
    static std::unique_ptr<WindowTarget> create(SDL_Window* window, std::string& error);
    // Asks SDL for OpenGL ES 2 contexts (call before creating the window).
    static void requestContextAttributes();
    ~WindowTarget() override;

    void render(const engine::DrawList& list, float designWidth, float designHeight) override;

private:
    WindowTarget() = default;

    SDL_Window* m_window = nullptr;  // not owned
    void* m_context = nullptr;       // SDL_GLContext
};

}  // namespace player
