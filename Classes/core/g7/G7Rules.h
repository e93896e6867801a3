#pragma once
// Game 7's draws and board geometry, free of any node: the random numbers, the 54 grid places,
// and what a level's symbol counts allow. All draws use the C library's lrand48 stream.

#include <vector>

namespace g7 {

constexpr int kGridColumns = 6;
constexpr int kGridRows = 9;
constexpr int kGridPlaces = kGridColumns * kGridRows;  // 54

struct GridPoint {
    float x = 0.f;
    float y = 0.f;
};

// a + u * b in single precision with u = lrand48() * 2^-31, truncated toward zero: a .. a + b - 1
// for b >= 1 (a + b + 1 .. a for b <= -1, a for b = 0). The float u can round up to 1.0, which
// would give a + b: the result is clamped into the range.
int getRandomNum(int a, int b);

// Whether `value` is in `list`.
bool checkVectorHaveIntValue(const std::vector<int>& list, int value);

// The board places: x = 80, 200, .. 680 and for each x, y = 110, 220, .. 990; the first column
// first (index = column * 9 + row).
const std::vector<GridPoint>& gridPoints();

// Distinct symbols a question of `mapType` can show: 60 still looks for type 1; type 2 adds the
// spins -60 and 60 (180); type 3 spins a changed symbol by -60 or 60, or leaves it still (180).
// 0 for an unknown type.
int distinctLooks(int mapType);

// The fewest copies any distractor kind can receive over every possible draw of the split (kind
// i before the last takes 2 .. max(2, 1 + remaining / (kinds - i)), the last what remains).
// Below 2 means a draw can leave a kind unpaired; negative, that the earlier kinds can take
// more than there is. INT_MIN for fewer than one kind, and for counts above the board's 54
// places (not counted, so a wild record costs nothing).
int fewestCopies(int unitsNumber, int unitsKind);

}  // namespace g7
