#pragma once
// What a window's SDL events mean to the engine: the left mouse button is the finger (touch id 0,
// window pixels), Escape / Backspace / the AC back key are the back key, minimising sends the app
// to the background and restoring brings it back, a resize keeps the exact fit, closing ends.
// A window that was uncovered or whose render targets were lost is drawn again at the next frame.

union SDL_Event;

namespace player {

struct WindowInputState {
    bool mouseDown = false;
    bool closed = false;
    bool deviceLost = false;  // the renderer's textures are gone: the session drops its uploads
};

// Hands one event to the glue. Input (mouse, keys) only when `takeInput`: a script that drives
// the window must not be disturbed by the mouse.
void applyWindowEvent(const SDL_Event& event, WindowInputState& state, bool takeInput);

}  // namespace player
