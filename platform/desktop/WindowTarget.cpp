/*
 * Draws the engine's draw lists into an SDL window through an OpenGL ES 2 context it owns.
 * requestContextAttributes() comes first, then the window, then create(). render() makes the
 * context current again, since another may have become current in between, and skips the frame if
 * that fails.
 */
#include "WindowTarget.h"

#include <SDL.h>

namespace player {

void WindowTarget::requestContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::unique_ptr<WindowTarget> WindowTarget::create(SDL_Window* window, std::string& error) {
    if (!window) {
        error = "no window to draw into";
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL ES 2 context for the window: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<WindowTarget> target(new WindowTarget());
    target->m_window = window;
    target->m_context = context;
    // Present at the display's pace where the driver can; the session paces frames itself anyway.
    SDL_GL_SetSwapInterval(1);
    // The design size is usually scaled down on a desktop.
    target->m_gles.setLinearFiltering(true);
    return target;
}

WindowTarget::~WindowTarget() {
    // GL deletes objects in whichever context is current, so the renderer's are released only if
    // this one could be made current, and before it is deleted.
    if (SDL_GL_MakeCurrent(m_window, m_context) == 0) m_gles.releaseGL();
    SDL_GL_DeleteContext(m_context);
}

void WindowTarget::render(const engine::DrawList& list, float designWidth, float designHeight) {
    if (SDL_GL_MakeCurrent(m_window, m_context) != 0) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    if (w <= 0 || h <= 0) return;
    m_gles.setOutputSize(w, h);
    m_gles.render(list, designWidth, designHeight);
    // Has to come before the swap, after which the back buffer's contents are undefined.
    keepFrameIfAsked(w, h);
    SDL_GL_SwapWindow(m_window);
}

}  // namespace player
