#pragma once
#include <string>

#include "tools/checklevels/Violations.h"

namespace levelcheck {

// What one game-4 question is generated from: the stage's class and colour count and the
// catalogue entry's disk and option counts.
struct DiskQuestionShape {
    int questionClass = 0;
    int units = 0;
    int options = 0;
    int colors = 0;
};

// Limits the generator's loops cannot pass: out-of-range classes, option counts without a
// layout, more distinct sizes or colours than exist, no colour left to recolour with.
Reasons diskQuestionLimits(const DiskQuestionShape& shape);

// Generates `questions` questions with game 4's own generator (each from its own seed), whose
// redraw loops stop at the game's bound (`maxTries` is not used). Empty when all of them
// finished; otherwise the loop that got stuck.
std::string diskQuestionStuck(const DiskQuestionShape& shape, int questions, long maxTries);

}  // namespace levelcheck
