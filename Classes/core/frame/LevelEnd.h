#pragma once
// The end of a level: the request to the host (sent exactly once per level, never after the
// player left through the pause panel) and the host's reply, which schedules the result screen
// once, 0.01 s later.

#include <functional>

#include "core/frame/PlayFrameTable.h"

class PlatformDelegate;

namespace engine {
class Node;
}

namespace frame {

class LevelEnd {
public:
    // Registers `delegate` for the reply and sends "", the game's id string, the current gate,
    // the grade and "aaa". Returns false, sending nothing, when the level has already ended or
    // was left. `stars` receives the grade that was sent.
    bool request(PlatformDelegate* delegate, const PlayFrameValues& values, int done, int total, int passCount,
                 int* stars = nullptr);
    // The same with a grade the game computed itself.
    bool requestWithGrade(PlatformDelegate* delegate, const char* idSent, int stars);

    // The level ends without a request (games that show their result at once).
    bool endWithoutRequest();

    // The layer is leaving (back to the map, restart): no request may follow.
    void markLeft() { m_left = true; }

    // The host's reply: runs `show` on `layer` 0.01 s later. Later replies do nothing.
    void onResponse(engine::Node* layer, std::function<void()> show);

    bool hasEnded() const { return m_ended; }
    int starsSent() const { return m_stars; }

private:
    bool m_ended = false;
    bool m_left = false;
    bool m_replied = false;
    int m_stars = 0;
};

}  // namespace frame
