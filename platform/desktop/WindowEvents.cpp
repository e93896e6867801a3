/*
 * Translates SDL events into calls on the engine glue. Quit, window and render events are handled
 * first and regardless of takeInput; what is left goes to applyInput() only when input is wanted.
 * WindowInputState carries the mouse button between events and reports closing and device loss to
 * the caller, which has to act on them.
 */
#include "WindowEvents.h"

#include <SDL.h>

#include "engine/platform/Glue.h"

namespace player {

namespace {

void applyWindowChange(const SDL_WindowEvent& window) {
    switch (window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        engine::glue::resize(window.data1, window.data2);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        engine::glue::pause();
        break;
    case SDL_WINDOWEVENT_RESTORED:
        engine::glue::resume();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        engine::glue::forceRedraw();
        break;
    default:
        break;
    }
}

void applyInput(const SDL_Event& event, WindowInputState& state) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        state.mouseDown = true;
        // The first argument is the phase, numbered as in TouchPhase: 0 down, 1 move, 2 up.
        engine::glue::touch(0, 0, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        break;
    case SDL_MOUSEMOTION:
        // Motion without a held button is hovering, which a finger cannot do.
        if (!state.mouseDown) return;
        engine::glue::touch(1, 0, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        // A release whose press was not taken is dropped, so the engine gets no Up without a Down.
        if (event.button.button != SDL_BUTTON_LEFT || !state.mouseDown) return;
        state.mouseDown = false;
        engine::glue::touch(2, 0, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        break;
    // Acts on release, because SDL repeats the key-down event while a key is held.
    case SDL_KEYUP: {
        SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK)
            engine::glue::key(engine::kAndroidKeyBack);
        break;
    }
    default:
        break;
    }
}

}  // namespace

void applyWindowEvent(const SDL_Event& event, WindowInputState& state, bool takeInput) {
    if (event.type == SDL_QUIT) {
        state.closed = true;
        return;
    }
    if (event.type == SDL_WINDOWEVENT) {
        applyWindowChange(event.window);
        return;
    }
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        // Only a device reset loses the textures; a target reset needs no more than the redraw.
        if (event.type == SDL_RENDER_DEVICE_RESET) state.deviceLost = true;
        engine::glue::forceRedraw();
        return;
    }
    if (takeInput) applyInput(event, state);
}

}  // namespace player
