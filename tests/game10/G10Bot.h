#pragma once
// A player for game 10 that sees only what is on screen: the scene dump. It reads the resting
// number and group blocks (image and label text), the target and the sum boxes, and finds a set
// of blocks whose values add up to the target.

#include <string>
#include <vector>

#include "engine/platform/DumpFormat.h"

namespace g10bot {

struct SeenBlock {
    float x = 0.f;  // centre of its box, design points
    float y = 0.f;
    int value = 0;
    bool group = false;
};

struct SeenBoard {
    std::vector<SeenBlock> blocks;  // number and group blocks standing on the grid
    int target = -1;                // -1 when the target box is not on screen
    int sum = -1;
    int highestRow = 0;             // of the resting blocks, 0 when there are none
};

// The value an expression label shows ("7", "3  +  4", "25  /  4"); false when it does not parse.
bool valueOfText(const std::string& text, int& value);

// Reads the board from a parsed dump. Blocks off the 105-point grid (falling, or waiting to fall)
// are left out.
SeenBoard readBoard(const std::vector<engine::DumpNode>& nodes);

// Indices of blocks whose values add up to target (smallest set first, high blocks preferred);
// empty when there is none within `maxSize` blocks.
std::vector<int> findSubset(const std::vector<SeenBlock>& blocks, int target, int maxSize = 4);

}  // namespace g10bot
