/*
 * Turns a parsed scene dump into a list of resting blocks plus the two strip numbers, then
 * searches those blocks for a combination that reaches a target. readBoard uses valueOfText to
 * turn labels into numbers, and findSubset works on the resulting blocks alone. Nothing is kept
 * between calls, so returned indices fit only the block list that was passed in.
 */
#include "G10Bot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace g10bot {

namespace {

constexpr float kBoardX = 60.f;
constexpr float kBoardY = 150.f;
constexpr float kPitch = 105.f;

// Accepts v within a hundredth of a pitch, about one point, of a grid step at or after the origin.
// From 150, a y of 255 gives k = 1 and passes, while 300 gives about 1.43 and fails.
bool onGrid(float v, float origin) {
    const float k = (v - origin) / kPitch;
    return std::fabs(k - std::round(k)) < 0.01f && k > -0.5f;
}

bool parseInt(const std::string& text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0') return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

bool valueOfText(const std::string& text, int& value) {
    int a = 0;
    int b = 0;
    char op = 0;
    int used = 0;
    // %n is not counted in sscanf's result, so 3 means both numbers and the operator were read;
    // comparing `used` with the length rejects trailing text. A plain "7" stops after one
    // conversion and falls through to parseInt.
    if (std::sscanf(text.c_str(), "%d  %c  %d%n", &a, &op, &b, &used) == 3 &&
        used == static_cast<int>(text.size())) {
        switch (op) {
        case '+': value = a + b; return true;
        case '-': value = a - b; return true;
        case '*': value = a * b; return true;
        case '/': value = b == 0 ? 0 : a / b; return true;
        default: return false;
        }
    }
    return parseInt(text, value);
}

SeenBoard readBoard(const std::vector<engine::DumpNode>& nodes) {
    SeenBoard board;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const engine::DumpNode& n = nodes[i];
        const std::string image = n.image();
        const bool number = image == "game10/shuzi.png";
        const bool group = image == "game10/shuzizu.png";
        if ((number || group) && n.visible()) {
            // A group's x is shifted back to its left column before the grid test: 217 becomes
            // 165, which is column 1.
            const float x = n.posX() - (group ? 52.f : 0.f);
            if (!onGrid(x, kBoardX) || !onGrid(n.posY(), kBoardY)) continue;
            // The label is the block's child: the next deeper node.
            for (size_t j = i + 1; j < nodes.size() && nodes[j].depth > n.depth; ++j) {
                int value = 0;
                if (nodes[j].depth == n.depth + 1 && nodes[j].has("text") && valueOfText(nodes[j].text(), value)) {
                    SeenBlock b;
                    n.centre(b.x, b.y);
                    b.value = value;
                    b.group = group;
                    board.blocks.push_back(b);
                    const int row = static_cast<int>(std::lround((n.posY() - kBoardY) / kPitch));
                    board.highestRow = std::max(board.highestRow, row);
                    break;
                }
            }
            continue;
        }
        // The two boxes of the bottom strip: target on the left, sum on the right.
        if (n.has("text") && n.visible() && n.posY() < 100.f && n.get("font") == "Arial") {
            int v = 0;
            if (!parseInt(n.text(), v)) continue;
            if (n.posX() < 375.f) board.target = v;
            else board.sum = v;
        }
    }
    return board;
}

std::vector<int> findSubset(const std::vector<SeenBlock>& blocks, int target, int maxSize) {
    // Higher blocks first, so the piles shrink from the top.
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(blocks.size()); ++i) {
        if (blocks[static_cast<size_t>(i)].value > 0) order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return blocks[static_cast<size_t>(a)].y > blocks[static_cast<size_t>(b)].y;
    });
    std::vector<int> pick;
    // Depth-first search with backtracking; `size` is how many more blocks may be taken, and
    // starting again at k + 1 uses each block at most once.
    std::function<bool(size_t, int, int)> search = [&](size_t from, int left, int size) -> bool {
        if (left == 0) return true;
        if (size == 0) return false;
        for (size_t k = from; k < order.size(); ++k) {
            const int v = blocks[static_cast<size_t>(order[k])].value;
            // Safe to skip because order holds only positive values, so no later block could bring
            // the sum back down.
            if (v > left) continue;
            pick.push_back(order[k]);
            if (search(k + 1, left - v, size - 1)) return true;
            pick.pop_back();
        }
        return false;
    };
    // Raising the limit step by step makes the first hit a smallest set. For values 4, 3, 5, 3
    // from the top and target 10, sizes 1 and 2 fail and size 3 gives indices 0, 1, 3.
    for (int size = 1; size <= maxSize; ++size) {
        pick.clear();
        if (search(0, target, size)) return pick;
    }
    return {};
}

}  // namespace g10bot
