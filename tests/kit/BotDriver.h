#pragma once
// How a bot reaches a game: it looks at the screen through the dump and acts through taps and
// time, nothing else. GameSession::botDriver() and HeadlessApp::botDriver() make one.

#include <cmath>
#include <functional>
#include <vector>

#include "engine/platform/DumpFormat.h"

namespace mgtest {

struct BotDriver {
    std::function<std::vector<engine::DumpNode>()> dump;
    std::function<void(float, float)> tap;  // design points: down, a frame, up, a frame
    std::function<void(int)> frames;        // 1/60 s each
    // One touch step by step (drags), design points, a frame after each step.
    std::function<void(float, float)> down;
    std::function<void(float, float)> move;
    std::function<void(float, float)> up;

    // Whole frames covering `seconds` of game time.
    void wait(float seconds) const { frames(static_cast<int>(std::lround(seconds * 60.f))); }
};

}  // namespace mgtest
