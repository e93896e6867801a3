/*
 * Supplies the numbers behind the board: group operands and their results, the fall pace and the
 * targets. Apart from the shared lrand48 stream the functions keep no state, so the order and
 * number of draws decide what later calls return. Targets go through nextTargetFor(), which
 * combines the plain draw of nextTarget() with the subset test canMake() and falls back on
 * makeableTargets().
 */
#include "core/g10/G10Rules.h"

#include <cstdio>
#include <cstdlib>

namespace g10 {

int getRandomNum(int lo, int hi) {
    // An empty range returns lo without using up a draw, and keeps the modulus below at 1 or more.
    if (hi < lo) return lo;
    return lo + static_cast<int>(lrand48() % (hi - lo + 1));
}

// The operand ranges keep every result within 0..25: subtraction takes at most 12 from at least
// 12, and the divisor is never 0. Separate statements fix the draw order of a before b.
GroupOperands drawGroupOperands() {
    GroupOperands g;
    g.op = static_cast<OperateType>(getRandomNum(1, 4));
    switch (g.op) {
    case OpAdd:
        g.a = getRandomNum(1, 9);
        g.b = getRandomNum(1, 9);
        break;
    case OpSub:
        g.a = getRandomNum(12, 25);
        g.b = getRandomNum(1, 12);
        break;
    case OpMul:
        g.a = getRandomNum(1, 5);
        g.b = getRandomNum(1, 5);
        break;
    case OpDiv:
        g.a = getRandomNum(1, 25);
        g.b = getRandomNum(1, 5);
        break;
    default:
        break;
    }
    return g;
}

int groupValue(int a, int b, OperateType op) {
    switch (op) {
    case OpAdd:
        return a + b;
    case OpSub:
        return a - b;
    case OpMul:
        return a * b;
    case OpDiv:
        return b == 0 ? 0 : a / b;
    default:
        return 0;
    }
}

std::string groupText(int a, int b, OperateType op) {
    const char* sign = nullptr;
    switch (op) {
    case OpAdd:
        sign = "+";
        break;
    case OpSub:
        sign = "-";
        break;
    case OpMul:
        sign = "*";
        break;
    case OpDiv:
        sign = "/";
        break;
    default:
        return std::string();
    }
    char text[64];
    std::snprintf(text, sizeof text, "%d  %s  %d", a, sign, b);
    return text;
}

float timePerRow(float speedStart, float speedEnd, int spawnCount) {
    double t = speedStart;
    if (spawnCount >= 20) {
        double s0 = speedStart;
        double s1 = speedEnd;
        // The integer division makes the pace change in steps. With 1.0 and 0.5, 45 spawns give 45
        // / 20 = 2 steps, so 1.0 - 0.5 * 0.2 = 0.9; 200 spawns reach 0.5, and 400 would reach 0.
        t = s0 - (s0 - s1) * ((spawnCount / 20) * 0.1);
    }
    // Long levels (or a record without speeds) would reach zero or negative durations; a positive
    // time, however short, follows the formula.
    const float f = static_cast<float>(t);
    return f > 0.f ? f : kMinTimePerRow;
}

int firstTarget() { return static_cast<int>(lrand48() % 12 + 8); }

int nextTarget(int mapType) {
    // For types 1 to 3 this draw is thrown away, yet it advances the stream; removing it would
    // change all later draws for a given seed.
    int r = getRandomNum(3, 18);
    if (mapType == 1)
        r = getRandomNum(3, 18);
    else if (mapType == 2 || mapType == 3)
        r = getRandomNum(3, 25);
    return r;
}

bool canMake(const std::vector<int>& values, int target) {
    if (target <= 0) return false;
    // Sums reachable with the blocks seen so far, up to the target (values are small).
    std::vector<char> reachable(static_cast<size_t>(target) + 1, 0);
    reachable[0] = 1;
    for (int v : values) {
        // Larger values cannot take part in the sum, zero adds nothing, and a negative one would
        // index past the end of the table.
        if (v <= 0 || v > target) continue;
        // Going downwards uses each block once. For a single 3 and target 6, going upwards would
        // mark 3 and then 6 from the same block.
        for (int sum = target; sum >= v; --sum) {
            if (reachable[static_cast<size_t>(sum - v)]) reachable[static_cast<size_t>(sum)] = 1;
        }
        if (reachable[static_cast<size_t>(target)]) return true;
    }
    return reachable[static_cast<size_t>(target)] != 0;
}

std::vector<int> makeableTargets(int mapType, const std::vector<int>& values) {
    // Must match the ranges in nextTarget(), or the fallback could offer targets the type never
    // draws.
    const int hi = (mapType == 2 || mapType == 3) ? 25 : 18;
    std::vector<int> out;
    for (int target = 3; target <= hi; ++target) {
        if (canMake(values, target)) out.push_back(target);
    }
    return out;
}

int nextTargetFor(int mapType, const std::vector<int>& values) {
    int target = nextTarget(mapType);
    for (int draw = 1; draw < kTargetDraws && !canMake(values, target); ++draw) {
        target = nextTarget(mapType);
    }
    // The loop can stop at the draw limit with its last target still untested, hence this check.
    if (canMake(values, target)) return target;
    const std::vector<int> makeable = makeableTargets(mapType, values);
    if (makeable.empty()) return target;
    return makeable[static_cast<size_t>(lrand48() % static_cast<long>(makeable.size()))];
}

}  // namespace g10
