/*
 * Plain arithmetic behind a symbol question: integers from the lrand48 stream, the table of board
 * places, and a bound on how a split of units into kinds can end. Only getRandomNum advances the
 * shared stream, so the number and order of its calls decide what later draws give. The place
 * table is built once, on first use.
 */
#include "core/g7/G7Rules.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>

namespace g7 {

int getRandomNum(int a, int b) {
    const float u = static_cast<float>(lrand48()) * (1.0f / 2147483648.0f);
    const float value = static_cast<float>(a) + u * static_cast<float>(b);
    int r = static_cast<int>(value);
    if (b > 0) r = std::min(std::max(r, a), a + b - 1);
    if (b < 0) r = std::max(std::min(r, a), a + b + 1);
    if (b == 0) r = a;
    return r;
}

bool checkVectorHaveIntValue(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

const std::vector<GridPoint>& gridPoints() {
    static const std::vector<GridPoint> points = [] {
        std::vector<GridPoint> out;
        out.reserve(kGridPlaces);
        for (int col = 0; col < kGridColumns; ++col) {
            for (int row = 0; row < kGridRows; ++row) {
                out.push_back({80.f + 120.f * static_cast<float>(col), 110.f + 110.f * static_cast<float>(row)});
            }
        }
        return out;
    }();
    return points;
}

int distinctLooks(int mapType) {
    // Shapes times colours times variants. The factors are written out here, so they must be kept
    // equal to the counts in G7SpriteProperty.h.
    const int still = 5 * 4 * 3;
    switch (mapType) {
    case 1:
        return still;
    case 2:
    case 3:
        return still * 3;
    default:
        return 0;
    }
}

namespace {

// Every count the last kind can be left with (earlier kinds always take at least two).
std::set<int> remainingBeforeLast(int unitsNumber, int unitsKind) {
    // One unit is set aside for the target. With 10 units and 3 kinds the set goes from {9} to {5,
    // 6, 7} to {2, 3, 4, 5}; equal remainders merge, which keeps the work small.
    std::set<int> remaining{unitsNumber - 1};
    for (int i = 0; i + 1 < unitsKind; ++i) {
        std::set<int> next;
        for (int rem : remaining) {
            const int top = std::max(2, 1 + rem / (unitsKind - i));
            for (int count = 2; count <= top; ++count) next.insert(rem - count);
        }
        remaining.swap(next);
    }
    return remaining;
}

}  // namespace

int fewestCopies(int unitsNumber, int unitsKind) {
    if (unitsKind < 1 || unitsKind > kGridPlaces || unitsNumber > kGridPlaces) return INT_MIN;
    // The set is sorted, so its first element is the smallest remainder. With 4 units and 2 kinds,
    // 3 remain, the first kind takes 2 and the result is 1.
    const int last = *remainingBeforeLast(unitsNumber, unitsKind).begin();
    // An earlier kind can always be left with two.
    return unitsKind > 1 ? std::min(2, last) : last;
}

}  // namespace g7
