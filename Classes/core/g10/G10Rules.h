#pragma once
// Game 10's arithmetic and pacing, free of any node: random draws, group operands, label texts,
// the time per row and the targets. All draws use the C library's lrand48 stream.

#include <string>
#include <vector>

#include "core/g10/G10Types.h"

namespace g10 {

// lo + lrand48() % (hi - lo + 1): an integer in lo..hi.
int getRandomNum(int lo, int hi);

struct GroupOperands {
    OperateType op = OpNone;
    int a = 0;
    int b = 0;
};

// Draws op (1..4), then a, then b from the operand table of group blocks.
GroupOperands drawGroupOperands();

// The value a group block shows: a+b, a-b, a*b, a/b (integer); 0 for OpNone or a zero divisor.
int groupValue(int a, int b, OperateType op);

// "%d  +  %d" and so on; empty for OpNone.
std::string groupText(int a, int b, OperateType op);

// Seconds per row after `spawnCount` spawns: speedStart up to 19 spawns, then a tenth of
// (speedStart - speedEnd) less every 20 spawns. A zero or negative time becomes kMinTimePerRow.
float timePerRow(float speedStart, float speedEnd, int spawnCount);

// The first target of every level: 8..19.
int firstTarget();

// A later target: 3..18 for map type 1, 3..25 for types 2 and 3 (one extra draw in 3..18 for
// any other type, which stands).
int nextTarget(int mapType);

// Most draws of a later target while the settled blocks cannot make it.
constexpr int kTargetDraws = 8;

// Whether some of `values` (each used at most once) add up to `target`.
bool canMake(const std::vector<int>& values, int target);

// The targets map type `mapType` can draw (3..18, or 3..25 for types 2 and 3) that some of
// `values` make, in increasing order.
std::vector<int> makeableTargets(int mapType, const std::vector<int>& values);

// A later target that some of the blocks' `values` can make: nextTarget(mapType), drawn again
// while none can, kTargetDraws draws at most; when those all miss, one of the makeable targets
// (one more draw). Only when no target of the range can be made does the last draw stand (the
// board then redraws when blocks land, G10Board).
int nextTargetFor(int mapType, const std::vector<int>& values);

}  // namespace g10
