/*
 * Plays the bomb board by memory: it watches the dump, collects the bombs shown, and once two end
 * blocks are marked drags a finger along a route between them. readBoard accepts only a complete,
 * centred square of blocks, so a board that is sliding reads as none. findRoute gives a shortest
 * route round the bombs, and routeThroughBomb joins two such routes for tasks that are to hit one.
 * playLevel runs watch, trace and wait-for-departure for each task in turn, with a single Clock
 * holding the frame budget for all of them.
 */
#include "tests/kit/bots/G6Bot.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "core/g6/G6_AvoidBomb.h"
#include "engine/platform/SceneDump.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameSession.h"

namespace g6bot {

namespace {

constexpr float kScreenW = 750.f;
constexpr float kScreenH = 1334.f;
constexpr int kLookEvery = 6;  // frames between two looks while waiting
// After a trace the reveal takes at least 2 s before the board flips back and slides.
constexpr int kRevealFrames = 110;

const char* const kBomb = "game6/bomb.png";
const char* const kEnd = "game6/result.png";

// Distinct values of `v` (to the dump's two decimals), sorted.
std::vector<float> distinct(std::vector<float> v) {
    // Once sorted, each value need only be compared with the last one kept: 100.00, 100.02 and
    // 200.00 give 100.00 and 200.00.
    std::sort(v.begin(), v.end());
    std::vector<float> out;
    for (float x : v) {
        if (out.empty() || std::fabs(x - out.back()) > 0.05f) out.push_back(x);
    }
    return out;
}

// n evenly spaced values centred on `centre` (within the layout's truncation).
bool evenAndCentred(const std::vector<float>& v, size_t n, float centre) {
    // Fewer than two values would make the pitch below divide by zero.
    if (v.size() != n || n < 2) return false;
    const float pitch = (v.back() - v.front()) / static_cast<float>(n - 1);
    for (size_t i = 0; i < n; ++i) {
        if (std::fabs(v[i] - (v.front() + pitch * static_cast<float>(i))) > 0.6f) return false;
    }
    // Compares sums, so 2 points here mean 1 point off the centre. For 275, 375 and 475 around 375
    // the pitch is 100 and the sum differs by 750 - 750 = 0.
    return std::fabs(v.front() + v.back() - 2.f * centre) <= 2.f;
}

// Uses the same tolerance as distinct(), so a coordinate is found again under the value that stood
// for its group.
int indexOf(const std::vector<float>& v, float x) {
    for (size_t i = 0; i < v.size(); ++i) {
        if (std::fabs(v[i] - x) <= 0.05f) return static_cast<int>(i);
    }
    return -1;
}

// Cells are numbered column by column, from the lowest y up. With n = 4, cell 5 is column 1, row 1
// and its neighbours are 4, 6, 1 and 9; the tests keep a step from wrapping into the next column.
std::vector<int> neighbours(int n, int cell) {
    const int col = cell / n;
    const int row = cell % n;
    std::vector<int> out;
    if (row > 0) out.push_back(cell - 1);
    if (row < n - 1) out.push_back(cell + 1);
    if (col > 0) out.push_back(cell - n);
    if (col < n - 1) out.push_back(cell + n);
    return out;
}

}  // namespace

// The callbacks hold the session by reference, so it must outlive the returned driver.
Driver driverFor(mgtest::GameSession& session) {
    Driver driver;
    driver.screen = session.botDriver();
    // The game layer's part of the screen: the map under it is left out, which keeps the many
    // looks cheap.
    driver.screen.dump = [&session]() {
        // Until the game layer exists the whole scene is dumped instead, so looking early is
        // allowed.
        if (G6_AvoidBomb* game = mgtest::findLayer<G6_AvoidBomb>()) return engine::parseDump(engine::dumpScene(game));
        return session.dump();
    };
    driver.down = [&session](float x, float y) { session.touchDown(x, y); };
    driver.move = [&session](float x, float y) { session.touchMove(x, y); };
    driver.up = [&session](float x, float y) { session.touchUp(x, y); };
    return driver;
}

bool isBlockImage(const std::string& image) {
    return image == "game1/normal.png" || image == "game6/normal.png" || image == kBomb ||
           image == "game6/bomb_an.png" || image == "game6/boom.png" || image == kEnd;
}

// Each early return hands back a board whose size was never set; playLevel takes only a size above
// 0 as a board in place.
SeenBoard readBoard(const std::vector<engine::DumpNode>& nodes) {
    SeenBoard board;
    std::vector<SeenBlock> blocks;
    for (const engine::DumpNode& n : nodes) {
        if (!n.visible() || !isBlockImage(n.image())) continue;
        SeenBlock b;
        b.x = n.posX();
        b.y = n.posY();
        b.image = n.image();
        b.opacity = n.opacity();
        // Any block off the screen: a board is sliding.
        if (b.x < 0.f || b.x > kScreenW || b.y < 0.f || b.y > kScreenH) return board;
        blocks.push_back(b);
    }
    const int n = static_cast<int>(std::lround(std::sqrt(static_cast<double>(blocks.size()))));
    // Only square counts pass: 15 blocks round to n = 4, but 4 * 4 is 16, so a board with a block
    // missing is refused.
    if (n < 2 || static_cast<size_t>(n * n) != blocks.size()) return board;
    std::vector<float> xs, ys;
    for (const SeenBlock& b : blocks) {
        xs.push_back(b.x);
        ys.push_back(b.y);
    }
    const std::vector<float> cols = distinct(xs);
    const std::vector<float> rows = distinct(ys);
    if (!evenAndCentred(cols, static_cast<size_t>(n), 0.5f * kScreenW) ||
        !evenAndCentred(rows, static_cast<size_t>(n), 0.5f * kScreenH)) {
        return board;
    }
    std::vector<SeenBlock> cells(blocks.size());
    std::vector<bool> filled(blocks.size(), false);
    for (const SeenBlock& b : blocks) {
        const int index = indexOf(cols, b.x) * n + indexOf(rows, b.y);
        // n * n blocks with no cell taken twice means that every cell is filled.
        if (index < 0 || filled[static_cast<size_t>(index)]) return board;
        filled[static_cast<size_t>(index)] = true;
        cells[static_cast<size_t>(index)] = b;
    }
    board.size = n;
    board.cells = cells;
    std::vector<int> ends;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].image == kEnd) ends.push_back(static_cast<int>(i));
        if (cells[i].image == kBomb) board.bombsShown.push_back(static_cast<int>(i));
    }
    // The marks look alike, so the one with the lower cell number is called the start. With any
    // other number of marks both stay unset, and playLevel keeps watching.
    if (ends.size() == 2) {
        board.start = ends[0];
        board.end = ends[1];
    }
    return board;
}

std::vector<std::string> taskIcons(const std::vector<engine::DumpNode>& nodes) {
    std::vector<std::pair<float, std::string>> icons;
    for (const engine::DumpNode& n : nodes) {
        const std::string image = n.image();
        if (!n.visible()) continue;
        if (image == "game1/noanswer.png" || image == "game1/answering.png" || image == "game1/answererror.png" ||
            image == "game1/scuess.png") {
            icons.emplace_back(n.posX(), image);
        }
    }
    // Sorted by x, so the icon at index t belongs to task t counted from the left.
    std::sort(icons.begin(), icons.end());
    std::vector<std::string> out;
    for (const auto& icon : icons) out.push_back(icon.second);
    return out;
}

// Breadth-first search, which finds a route with the fewest blocks, both ends included. On an
// empty 3 by 3 board, 0 to 8 gives 0, 1, 2, 5, 8. An end that is outside the board or in `avoid`
// gives an empty route.
std::vector<int> findRoute(int n, const std::set<int>& avoid, int from, int to) {
    const int cells = n * n;
    if (n < 1 || from < 0 || to < 0 || from >= cells || to >= cells || avoid.count(from) || avoid.count(to)) return {};
    // -2 marks a cell not reached yet, -1 the start, which has no previous cell; the walk back
    // from `to` stops at that -1.
    std::vector<int> previous(static_cast<size_t>(cells), -2);
    std::deque<int> queue{from};
    previous[static_cast<size_t>(from)] = -1;
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        if (at == to) break;
        for (int next : neighbours(n, at)) {
            if (previous[static_cast<size_t>(next)] != -2 || avoid.count(next)) continue;
            previous[static_cast<size_t>(next)] = at;
            queue.push_back(next);
        }
    }
    if (previous[static_cast<size_t>(to)] == -2) return {};
    std::vector<int> route;
    for (int at = to; at != -1; at = previous[static_cast<size_t>(at)]) route.push_back(at);
    std::reverse(route.begin(), route.end());
    return route;
}

// Tries the bombs in ascending order until both halves exist. On a 3 by 3 board from 0 to 8 with a
// bomb at 4, the halves 0, 1, 4 and 4, 5, 8 join to 0, 1, 4, 5, 8.
std::vector<int> routeThroughBomb(int n, const std::set<int>& bombs, int from, int to) {
    for (int bomb : bombs) {
        // The target is avoided so that the first half cannot touch the end before the bomb.
        std::vector<int> first = findRoute(n, {to}, from, bomb);
        if (first.empty()) continue;
        std::set<int> used(first.begin(), first.end());
        // The second half must not cross the first, but it starts on the bomb, and findRoute
        // refuses a start that is to be avoided.
        used.erase(bomb);
        std::vector<int> second = findRoute(n, used, bomb, to);
        if (second.empty()) continue;
        // The bomb already closes the first half, so its copy at the head of the second is
        // skipped.
        first.insert(first.end(), second.begin() + 1, second.end());
        return first;
    }
    return {};
}

namespace {

struct Clock {
    const Driver& driver;
    int frames = 0;
    int limit = 0;
    void step(int n) {
        driver.screen.frames(n);
        frames += n;
    }
    // step() does not check the limit itself; loops have to ask here between steps.
    bool over() const { return frames >= limit; }
};

}  // namespace

LevelPlay playLevel(const Driver& driver, const std::set<int>& throughBomb, int tasks, float timeLimit,
                    const std::function<void(int)>& onTracing) {
    LevelPlay play;
    Clock clock{driver, 0, static_cast<int>(timeLimit * 60.f)};
    for (int t = 0; t < tasks; ++t) {
        // Watch the board: remember every bomb shown until the ends are marked.
        std::set<int> bombs;
        SeenBoard board;
        while (!clock.over()) {
            board = readBoard(driver.screen.dump());
            if (board.size > 0) {
                // Bombs are gathered over all looks, since they need not be visible any more when
                // the ends are marked. The set absorbs repeats.
                bombs.insert(board.bombsShown.begin(), board.bombsShown.end());
                if (board.start >= 0) break;
            }
            clock.step(kLookEvery);
        }
        // Reached without a start only when the time ran out.
        if (board.start < 0) {
            play.error = "task " + std::to_string(t + 1) + ": the ends were never marked";
            break;
        }
        TaskPlay task;
        task.size = board.size;
        task.bombsSeen = static_cast<int>(bombs.size());
        task.throughBomb = throughBomb.count(t) != 0;
        const std::vector<int> route = task.throughBomb ? routeThroughBomb(board.size, bombs, board.start, board.end)
                                                        : findRoute(board.size, bombs, board.start, board.end);
        // Ends that lie side by side give a route of two, which is refused as well: at least one
        // block must lie between them.
        if (route.size() < 3) {
            play.error = "task " + std::to_string(t + 1) + ": no route of three blocks between the ends";
            break;
        }
        task.routeLength = static_cast<int>(route.size());
        const auto centre = [&](int cell) { return board.cells[static_cast<size_t>(cell)]; };
        driver.down(centre(route.front()).x, centre(route.front()).y);
        // Each touch event is booked as one frame by hand; clock.step() would also run the game.
        clock.frames += 1;
        for (size_t i = 1; i < route.size(); ++i) {
            driver.move(centre(route[i]).x, centre(route[i]).y);
            clock.frames += 1;
            // Fires once per trace, with the finger still down: on a route of 5 blocks after the
            // move to the third, index 2.
            if (onTracing && i == route.size() / 2) onTracing(t);
        }
        driver.up(centre(route.back()).x, centre(route.back()).y);
        clock.frames += 1;
        const std::vector<std::string> icons = taskIcons(driver.screen.dump());
        // Read right after the finger lifts, before the wait for the next board. With too few
        // icons on the bar the field keeps its default.
        if (static_cast<size_t>(t) < icons.size()) task.icon = icons[static_cast<size_t>(t)];
        play.tasks.push_back(task);
        // The board is revealed and slides out: wait until it has left its place.
        clock.step(kRevealFrames);
        while (!clock.over() && readBoard(driver.screen.dump()).size > 0) clock.step(kLookEvery);
        // A time-out here fails the level, although the traced task is already in the list.
        if (clock.over()) {
            play.error = "task " + std::to_string(t + 1) + ": the board never left";
            break;
        }
    }
    // Both the early exits and the normal end pass here, so the frame count is filled in for
    // failed runs too.
    play.framesRun = clock.frames;
    play.ok = play.error.empty();
    return play;
}

}  // namespace g6bot
