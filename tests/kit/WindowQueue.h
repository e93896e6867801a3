#pragma once
// The window system's side of a player loop that runs in the test's own process: SDL started on
// its offscreen video driver (a real window without a display), and events queued the way the
// window system queues them, from another thread while the loop sleeps. Header only: it is used
// by tests that link the player core, which the rest of the kit does not.

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace mgtest {

// SDL started for windows on the offscreen driver; stopped again by the destructor.
class OffscreenVideo {
public:
    OffscreenVideo() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        m_started = SDL_Init(0) == 0;
        if (!m_started) m_error = SDL_GetError();
    }
    ~OffscreenVideo() {
        if (m_started) SDL_Quit();
    }
    OffscreenVideo(const OffscreenVideo&) = delete;
    OffscreenVideo& operator=(const OffscreenVideo&) = delete;

    bool started() const { return m_started; }
    const std::string& error() const { return m_error; }

private:
    bool m_started = false;
    std::string m_error;
};

enum class WindowSends {
    CloseButton,  // WM_DELETE_WINDOW: the window's close, then the quit of its last window
    EscapeKey,    // Escape pressed and released
};

// Queues what the window system sends for `what`, all at once: SDL wakes on the first event and
// finds the rest when the loop next drains the queue. Safe from any thread.
inline void queueWindowEvents(WindowSends what) {
    std::vector<SDL_Event> events(2);
    if (what == WindowSends::CloseButton) {
        events[0].type = SDL_WINDOWEVENT;
        events[0].window.event = SDL_WINDOWEVENT_CLOSE;
        events[1].type = SDL_QUIT;
    } else {
        for (int i = 0; i < 2; ++i) {
            events[i].type = i == 0 ? SDL_KEYDOWN : SDL_KEYUP;
            events[i].key.state = i == 0 ? SDL_PRESSED : SDL_RELEASED;
            events[i].key.keysym.sym = SDLK_ESCAPE;
            events[i].key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        }
    }
    SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_ADDEVENT, 0, 0);
}

// A mouse motion: what used to end a sleeping loop's wait. Safe from any thread.
inline void queueMouseMotion() {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    SDL_PushEvent(&motion);
}

}  // namespace mgtest
