#pragma once
// A desktop window's input as SDL delivers it, handed to the player's event handling
// (player::applyWindowEvent), so that tests of that handling build no SDL events of their own.
// Header only: it is used by tests that link the player core, which the rest of the kit does not.

#include <SDL.h>

#include "WindowEvents.h"

namespace mgtest {

enum class WindowKey { Escape, Backspace, AndroidBack, LetterA };

class WindowInput {
public:
    // Events go to `state` (not owned; it must outlive this).
    explicit WindowInput(player::WindowInputState& state) : m_state(state) {}

    // Mouse buttons and motion at window pixels. `takeInput` as applyWindowEvent takes it.
    void leftDown(int x, int y, bool takeInput = true) {
        button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y, takeInput);
    }
    void leftUp(int x, int y, bool takeInput = true) { button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y, takeInput); }
    void rightDown(int x, int y) { button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, x, y, true); }
    void rightUp(int x, int y) { button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, x, y, true); }
    void motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        send(e, true);
    }
    void keyUp(WindowKey key, bool takeInput = true) {
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = keycode(key);
        send(e, takeInput);
    }
    // The window's close button.
    void quit(bool takeInput = true) {
        SDL_Event e{};
        e.type = SDL_QUIT;
        send(e, takeInput);
    }
    void minimise() { window(SDL_WINDOWEVENT_MINIMIZED, 0, 0); }
    void restore() { window(SDL_WINDOWEVENT_RESTORED, 0, 0); }
    // The window's new size in pixels.
    void resize(int w, int h) { window(SDL_WINDOWEVENT_SIZE_CHANGED, w, h); }
    void uncover() { window(SDL_WINDOWEVENT_EXPOSED, 0, 0); }
    void moveTo(int x, int y) { window(SDL_WINDOWEVENT_MOVED, x, y); }
    void focusGained() { window(SDL_WINDOWEVENT_FOCUS_GAINED, 0, 0); }
    // The renderer lost its render targets, or its whole device (and every texture).
    void renderTargetsReset() { renderEvent(SDL_RENDER_TARGETS_RESET); }
    void renderDeviceReset() { renderEvent(SDL_RENDER_DEVICE_RESET); }

private:
    static SDL_Keycode keycode(WindowKey key) {
        switch (key) {
        case WindowKey::Escape:
            return SDLK_ESCAPE;
        case WindowKey::Backspace:
            return SDLK_BACKSPACE;
        case WindowKey::AndroidBack:
            return SDLK_AC_BACK;
        case WindowKey::LetterA:
            return SDLK_a;
        }
        return SDLK_UNKNOWN;
    }
    void button(Uint32 type, Uint8 which, int x, int y, bool takeInput) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.x = x;
        e.button.y = y;
        send(e, takeInput);
    }
    void window(Uint8 what, int a, int b) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = a;
        e.window.data2 = b;
        send(e, true);
    }
    void renderEvent(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        send(e, true);
    }
    void send(const SDL_Event& e, bool takeInput) { player::applyWindowEvent(e, m_state, takeInput); }

    player::WindowInputState& m_state;
};

}  // namespace mgtest
