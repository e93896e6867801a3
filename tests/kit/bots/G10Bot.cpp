#include "tests/kit/bots/G10Bot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace g10bot {

namespace {

constexpr float kBoardX = 60.f;
constexpr float kBoardY = 150.f;
constexpr float kPitch = 105.f;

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
        const bool blocker = image == "game10/zusai_0.png";
        if ((number || group || blocker) && n.visible()) {
            const float x = n.posX() - (group ? 52.f : 0.f);
            if (!onGrid(x, kBoardX) || !onGrid(n.posY(), kBoardY)) continue;
            const int col = static_cast<int>(std::lround((x - kBoardX) / kPitch));
            const int row = static_cast<int>(std::lround((n.posY() - kBoardY) / kPitch));
            if (col < 0 || col > 6) continue;
            board.heights[col] = std::max(board.heights[col], row + 1);
            if (group && col < 6) board.heights[col + 1] = std::max(board.heights[col + 1], row + 1);
            if (blocker) continue;
            // The label is the block's child: the next deeper node.
            for (size_t j = i + 1; j < nodes.size() && nodes[j].depth > n.depth; ++j) {
                int value = 0;
                if (nodes[j].depth == n.depth + 1 && nodes[j].has("text") && valueOfText(nodes[j].text(), value)) {
                    SeenBlock b;
                    n.centre(b.x, b.y);
                    b.value = value;
                    b.group = group;
                    b.col = col;
                    b.row = row;
                    board.blocks.push_back(b);
                    break;
                }
            }
            continue;
        }
        // The top bar's count label (z 10 on the bar; the bar's other numbers sit on its background).
        if (n.has("text") && n.visible() && n.posY() > 1100.f && n.z() == 10 && n.get("font") == "Thonburi") {
            int v = 0;
            if (parseInt(n.text(), v)) board.done = v;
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

std::vector<int> findSubset(const std::vector<SeenBlock>& blocks, int target, const int heights[7], int maxSize) {
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(blocks.size()); ++i) {
        if (blocks[static_cast<size_t>(i)].value > 0) order.push_back(i);
    }
    const auto weight = [&](const SeenBlock& b) {
        int w = heights[b.col] * heights[b.col];
        if (b.group && b.col < 6) w += heights[b.col + 1] * heights[b.col + 1];
        return w;
    };
    // Heavy blocks first, so good sets turn up early within the search budget.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return weight(blocks[static_cast<size_t>(a)]) > weight(blocks[static_cast<size_t>(b)]);
    });
    // Fewest blocks first: every block left on the board is one more value for the next target.
    // Among sets of one size, the one that lowers the tallest columns most.
    std::vector<int> pick;
    std::vector<int> best;
    int bestScore = -1;
    long budget = 0;
    std::function<void(size_t, int, int, int)> search = [&](size_t from, int left, int score, int size) {
        if (size == 0) {
            if (left == 0 && score > bestScore) {
                bestScore = score;
                best = pick;
            }
            return;
        }
        for (size_t k = from; k < order.size() && budget > 0; ++k) {
            --budget;
            const SeenBlock& b = blocks[static_cast<size_t>(order[k])];
            if (b.value > left) continue;
            pick.push_back(order[k]);
            search(k + 1, left - b.value, score + weight(b), size - 1);
            pick.pop_back();
        }
    };
    for (int size = 1; size <= maxSize && best.empty(); ++size) {
        budget = 40000;
        search(0, target, 0, size);
    }
    return best;
}

}  // namespace g10bot
