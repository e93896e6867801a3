#include "tests/kit/bots/G10Bot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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
    if (std::sscanf(text.c_str(), "%d  %c  %d%n", &a, &op, &b, &used) == 3 && used == static_cast<int>(text.size())) {
        switch (op) {
        case '+':
            value = a + b;
            return true;
        case '-':
            value = a - b;
            return true;
        case '*':
            value = a * b;
            return true;
        case '/':
            value = b == 0 ? 0 : a / b;
            return true;
        default:
            return false;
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
            if (n.posX() < 375.f)
                board.target = v;
            else
                board.sum = v;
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

LevelPlay playLevel(const mgtest::BotDriver& driver, int clears, const std::function<bool()>& levelEnded,
                    float timeLimit) {
    constexpr float kFrame = 1.f / 60.f;
    LevelPlay play;
    float& t = play.seconds;
    int& done = play.cleared;
    const auto seen = [&driver]() { return readBoard(driver.dump()); };
    const auto tap = [&driver, &t](float x, float y) {
        driver.tap(x, y);
        t += 2 * kFrame;
    };
    const auto wait = [&driver, &t](float seconds) {
        driver.wait(seconds);
        t += seconds;
    };
    SeenBoard previous;  // the last look, when nothing was tapped since
    bool havePrevious = false;
    while (!levelEnded() && t < timeLimit) {
        if (done >= clears) {
            wait(0.5f);
            continue;
        }
        // At rest: at the same place on the grid in two looks (a falling block is between rows,
        // and moves on between looks).
        if (!havePrevious) {
            previous = seen();
            driver.frames(1);
            t += kFrame;
        }
        const SeenBoard now = seen();
        if (now.target < 0 || now.sum != 0) {
            play.error = "sum box shows " + std::to_string(now.sum) + " between selections";
            return play;
        }
        std::vector<SeenBlock> resting;
        for (const SeenBlock& b : now.blocks) {
            for (const SeenBlock& a : previous.blocks) {
                if (a.x == b.x && a.y == b.y && a.value == b.value) {
                    resting.push_back(b);
                    break;
                }
            }
        }
        const std::vector<int> pick = findSubset(resting, now.target, now.heights);
        if (std::getenv("G10_BOT_TRACE")) {
            std::printf("t=%.2f target=%d resting=%zu seen=%zu pick=%zu done=%d\n", t, now.target, resting.size(),
                        now.blocks.size(), pick.size(), done);
        }
        if (pick.empty()) {
            previous = now;
            havePrevious = true;
            wait(0.3f);
            continue;
        }
        havePrevious = false;
        // Tap the set, then read the top bar's count: one more means it cleared.
        for (int index : pick) {
            const SeenBlock& b = resting[static_cast<size_t>(index)];
            tap(b.x, b.y);
        }
        const SeenBoard after = seen();
        if (after.done == now.done + 1 && after.sum == 0) {
            ++done;
            continue;
        }
        std::vector<const SeenBlock*> taken;
        for (int index : pick) {
            taken.push_back(&resting[static_cast<size_t>(index)]);
        }
        // A tap missed (the block had started to move): give back what was taken.
        for (const SeenBlock* b : taken) {
            const int before = seen().sum;
            if (before == 0) {
                break;
            }
            tap(b->x, b->y);
            // Something else stood there and got selected: take it back too.
            if (seen().sum > before) {
                driver.tap(b->x, b->y);
            }
        }
        // Whatever is still selected (it fell away from where it was tapped) is completed to the
        // target instead.
        for (int round = 0; round < 5 && seen().sum != 0; ++round) {
            wait(0.5f);
            const SeenBoard s = seen();
            const std::vector<int> rest = findSubset(s.blocks, s.target - s.sum, s.heights);
            for (int index : rest) {
                tap(s.blocks[static_cast<size_t>(index)].x, s.blocks[static_cast<size_t>(index)].y);
            }
            if (seen().done == s.done + 1) {
                ++done;
            }
        }
        if (seen().sum != 0) {
            play.error = "could not undo a selection";
            return play;
        }
    }
    play.ended = levelEnded();
    return play;
}

}  // namespace g10bot
