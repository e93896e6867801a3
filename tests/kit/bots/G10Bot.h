#pragma once
// A player for game 10 that sees only what is on screen: the scene dump. It reads the resting
// number and group blocks (image and label text), the target and the sum boxes, and finds a set
// of blocks whose values add up to the target.

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/DumpFormat.h"
#include "tests/kit/BotDriver.h"

namespace g10bot {

struct SeenBlock {
    float x = 0.f;  // centre of its box, design points
    float y = 0.f;
    int value = 0;
    bool group = false;
    int col = 0;  // (left) column and row on the grid
    int row = 0;
};

struct SeenBoard {
    std::vector<SeenBlock> blocks;  // number and group blocks standing on the grid
    int heights[7] = {};            // per column: top resting block (any kind) row + 1
    int target = -1;                // -1 when the target box is not on screen
    int sum = -1;
    int done = -1;  // the top bar's count of cleared targets
};

// The value an expression label shows ("7", "3  +  4", "25  /  4"); false when it does not parse.
bool valueOfText(const std::string& text, int& value);

// Reads the board from a parsed dump. Blocks off the 105-point grid (falling, or waiting to fall)
// are left out.
SeenBoard readBoard(const std::vector<engine::DumpNode>& nodes);

// Indices of blocks whose values add up to target, empty when there is none within `maxSize`
// blocks. Among the sets found it takes the one that lowers the tallest columns most (every
// block taken out of a column lowers it by one).
std::vector<int> findSubset(const std::vector<SeenBlock>& blocks, int target, const int heights[7], int maxSize = 6);

struct LevelPlay {
    int cleared = 0;      // targets cleared
    float seconds = 0.f;  // game time spent
    bool ended = false;   // levelEnded() said so before the time limit
    std::string error;    // what went wrong, "" when nothing did
};

// Plays the running level: clears `clears` targets (when the board offers them), then lets the
// board fill, until `levelEnded()` is true or `timeLimit` seconds of game time have passed.
// Blocks count as resting when two looks a frame apart see them at the same place.
LevelPlay playLevel(const mgtest::BotDriver& driver, int clears, const std::function<bool()>& levelEnded,
                    float timeLimit = 900.f);

}  // namespace g10bot
