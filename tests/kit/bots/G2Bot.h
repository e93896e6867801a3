#pragma once
// A player for game 2 that follows balls with its eyes only: every frame it reads the balls from
// the dump (where each one is, how faded it is, whether its cover is on) and matches each ball it
// follows to the ball nearest to where it was heading. The balls that appear together first in
// a task are the ones to find; once the covers are on it taps them. It never reads a ball's
// image to tell balls apart: under the cover every ball looks the same.

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/DumpFormat.h"
#include "tests/kit/BotDriver.h"

namespace g2bot {

using mgtest::BotDriver;

// One ball as the screen shows it.
struct SeenBall {
    float x = 0.f;  // centre, design points
    float y = 0.f;
    int opacity = 0;       // as displayed
    bool covered = false;  // its cover is shown (at some opacity)
    bool marked = false;   // a right or wrong mark is shown
};

// The balls a player can see: ball sprites that are visible, not fully transparent and on
// the screen.
std::vector<SeenBall> readBalls(const std::vector<engine::DumpNode>& nodes);

// The number after "待点击的球: " on the top bar, -1 when it is not shown.
int remainCount(const std::vector<engine::DumpNode>& nodes);

// The six task icons on the top bar, in order (their images).
std::vector<std::string> taskIcons(const std::vector<engine::DumpNode>& nodes);

// Follows balls from frame to frame. Every ball seen gets a track; each frame every track is
// matched to the nearest ball to where it was heading (nearest pairs first, never one that jumped
// farther than a ball rolls between two looks), a faded ball never standing in for a solid one.
// Balls no track takes get new tracks; tracks that find no ball end, and so do tracks of balls
// that were fading out and should be gone by now.
class Tracker {
public:
    struct Track {
        float x = 0.f;
        float y = 0.f;
        float vx = 0.f;  // points per frame
        float vy = 0.f;
        int opacity = 0;
        int dOpacity = 0;  // since the look before
        bool target = false;
        bool candidate = false;  // new and faint: a target if it shows brighter next time
    };

    // Forget everything; the next balls to fade in together become the targets (known the look
    // after they first show, once they are seen growing brighter). With `firstLook` (the eye just
    // arrived, nothing was seen before) the first balls seen are the targets unless fading out.
    void expectNewTask(bool firstLook = false);
    void observe(const std::vector<SeenBall>& balls);

    // Where the targets are now.
    std::vector<Track> targets() const;
    const std::vector<Track>& tracks() const { return m_tracks; }
    bool founded() const { return m_founded; }
    // Frames in which a target was matched to a ball also near another track (a close call).
    int closeCalls() const { return m_closeCalls; }

private:
    std::vector<Track> m_tracks;
    bool m_founded = false;
    bool m_waiting = true;
    bool m_firstLook = false;
    int m_closeCalls = 0;
};

struct TaskPlay {
    int targets = 0;       // balls followed
    int remainShown = -1;  // the count the top bar showed when the covers came on
    int closeCalls = 0;
    int framesToCover = 0;  // frames from the first balls to the covers
};

struct LevelPlay {
    bool ok = false;
    std::string error;
    std::vector<TaskPlay> tasks;
    int framesRun = 0;
};

// What the eye just took in, for a caller that wants to act at a moment of the task (screens).
struct Look {
    int task = 0;           // 0-based
    int framesWatched = 0;  // since the task's watching began
    bool covered = false;   // every ball is covered: the taps come next
};

// Plays the six tasks of a level, looking from its countdown or its first balls on: watches each
// task, taps its targets once they are covered and waits for the next. Stops after the sixth
// task's taps (the level then ends on its own) or on a time-out. The eye looks every
// `framesPerLook` frames while the balls roll (1: every frame); the matching is the same.
// `onLook` (if any) hears about every look.
LevelPlay playLevel(const BotDriver& driver, int framesPerLook = 1, float timeLimit = 120.f,
                    const std::function<void(const Look&)>& onLook = {});

}  // namespace g2bot
