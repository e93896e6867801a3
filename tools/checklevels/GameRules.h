#pragma once
#include <string>
#include <vector>

#include "tools/checklevels/Violations.h"

namespace levelcheck {

// Rules that play needs from one level record, one function per kind of content, each on plain
// values so it can be tried on hand-made bad data. Each returns the reasons found (none: fine).

// A total and its pass count: 1 <= pass <= total.
Reasons passMarkProblems(const std::string& totalName, int total, const std::string& passName, int pass);

// A level clock in seconds.
Reasons timeProblems(const std::string& name, double seconds);

// A question kind handled by play: 1, 2 or 3.
Reasons kindProblems(const std::string& name, int kind);

// Game 1, one task, beyond what play needs (G1Problems): units (green, blue, circle, triangle)
// that fit the board, and combined missions whose draw range is not empty (the smaller of green
// and the mark's mission counts at least 2; play picks one block otherwise).
Reasons memoryContentProblems(int cols, int rows, const std::vector<int>& units, const std::vector<int>& mission);

// Game 6, one task: the bombs asked for fit the blocks a path of up to dMax blocks leaves free
// (play places as many as fit, so this is content only; what play refuses is G6Problems).
Reasons bombTaskProblems(int size, int bomb, int dMax);

// Game 8: the four symbol lists, each non-empty and holding only what its name says.
Reasons numberSymbolProblems(const std::vector<std::string>& odds, const std::vector<std::string>& evens,
                             const std::vector<std::string>& vowels, const std::vector<std::string>& consonants);

// Where games 1 and 6 put a board of cols x rows blocks of w x h points at a pitch of
// pitchX x pitchY, centred on (375, 667): the outer edges of its blocks.
struct BoardExtent {
    float left, right, bottom, top;
};
BoardExtent centredBoardExtent(int cols, int rows, int pitchX, int pitchY, int w, int h);

// A board extent that leaves the screen (750 wide, 0..ceiling high).
Reasons boardFitProblems(const BoardExtent& board, float ceiling, const std::string& ceilingName);

// Game 10: seconds per row at the start and after 200 blocks.
Reasons fallSpeedProblems(int speedCount, float speedStart, float speedEnd);

}  // namespace levelcheck
