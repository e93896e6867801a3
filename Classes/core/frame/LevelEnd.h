#pragma once
// The end of a level: the request to the host (sent exactly once per level) and the host's
// reply, which schedules the result screen once, 0.01 s later. The layer that owns it (PlayLayer)
// asks nothing of it once it has started to leave.

#include <functional>
#include <vector>

#include "core/frame/PlayFrameTable.h"

class PlatformDelegate;

namespace engine {
class Node;
}

namespace frame {

// What a level achieved, handed in once when it ends: the request and the result card are both
// built from it.
struct LevelOutcome {
    int done = 0;             // right answers, solved maps, cleared targets...
    int total = 0;            // tasks of the level
    int passCount = 0;        // the pass mark
    std::vector<bool> marks;  // form A: one entry per task, true when right
    int stars = 0;            // the grade of a game with its own rule (GradeRule::GameOwn)
};

// The outcome of `done` of `total` against `passCount`.
LevelOutcome outcomeOf(int done, int total, int passCount);

// The grade of `outcome` by the table's rule: 0 failed, 1 passed, 3 full score.
int gradeOf(const PlayFrameValues& values, const LevelOutcome& outcome);

class LevelEnd {
public:
    // Registers `delegate` for the reply and sends "", the game's id string `idSent`, `gate`,
    // `stars` and "aaa". Returns false, sending nothing, when the level has already ended.
    bool requestWithGrade(PlatformDelegate* delegate, const char* idSent, int gate, int stars);

    // The level ends without a request (games that show their result at once).
    bool endWithoutRequest();

    // The host's reply: runs `show` on `layer` 0.01 s later. Later replies do nothing.
    void onResponse(engine::Node* layer, std::function<void()> show);

    bool hasEnded() const { return m_ended; }
    // The request went out and the host has not answered it yet.
    bool awaitingReply() const { return m_requested && !m_replied; }
    bool replied() const { return m_replied; }
    int starsSent() const { return m_stars; }

private:
    bool m_ended = false;
    bool m_requested = false;
    bool m_replied = false;
    int m_stars = 0;
};

}  // namespace frame
