#pragma once
// A player for game 4 that sees only what is on screen: the scene dump. It reads the side view
// (the disk bars, bottom to top, their colour from the image and their size from their width),
// works out the top view by its own rule, and finds the option whose rings show exactly that
// picture (colour, size and ring image, largest first).

#include <string>
#include <vector>

#include "engine/platform/DumpFormat.h"
#include "tests/kit/BotDriver.h"

namespace g4bot {

struct SeenDisk {
    std::string colour;
    int size = 0;   // 1..10
    int style = 1;  // 1 plain ring, 2 the hatched one
    bool operator==(const SeenDisk& o) const { return colour == o.colour && size == o.size && style == o.style; }
};

struct SeenOption {
    float x = 0.f;  // centre of the touch area, design points
    float y = 0.f;
    std::vector<SeenDisk> rings;  // drawing order
};

struct SeenQuestion {
    std::vector<SeenDisk> stack;  // bottom to top
    std::vector<SeenOption> options;
    bool markShown = false;    // the right/wrong mark is on screen
    bool resultShown = false;  // the result card is on screen
};

SeenQuestion readQuestion(const std::vector<engine::DumpNode>& nodes);

// The top view of a stack seen from the side. A disk of a colour already in the view directly
// below it (one step away in the view) is hidden under it, or covers it when larger; any other
// disk shows as its own ring.
std::vector<SeenDisk> topViewOf(const std::vector<SeenDisk>& stack);

// The option that shows the stack's top view; -1 when none does.
int answerOf(const SeenQuestion& question);

struct LevelRun {
    int answered = 0;
    int unanswerable = 0;  // questions where no option matched
    bool resultShown = false;
    float seconds = 0.f;  // game time the bot spent from the first question to the result card
};

// Plays from the first question until the result card shows (or `timeout` seconds of game
// time). Answers every question right except those whose number (0-based) is in `wrongAt`, which
// get a wrong option.
LevelRun playLevel(const mgtest::BotDriver& driver, const std::vector<int>& wrongAt = {}, float timeout = 200.f);

}  // namespace g4bot
