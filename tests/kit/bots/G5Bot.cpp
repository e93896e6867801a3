/*
 * Solves the sliding pipe board one swipe at a time from what the dump shows. readBoard maps tile
 * images and positions to a board and says whether it is at rest; playLevel hands a resting, unlit
 * board to the search, swipes the first slide of the solution and then reads the screen afresh.
 * Because nothing is remembered of the earlier plan, a swipe that had no effect is simply planned
 * again. Time is counted in frames, including those the swipe callback reports.
 */
#include "tests/kit/bots/G5Bot.h"

#include <cmath>

namespace g5bot {

namespace {

constexpr float kSwipeLength = 100.f;

// A picture's openings as direction numbers, with 0 for one that is not there: end pipes have a
// single opening, the blank has none.
struct Picture {
    const char* name;
    bool movable;
    bool end;
    int dirA;
    int dirB;
};

// What each tile picture shows: end pipes and blanks are fixed, pipes slide.
const Picture kPictures[] = {
    {"b", false, false, 0, 0}, {"a1", false, true, 1, 0}, {"a2", false, true, 2, 0}, {"a3", false, true, 3, 0},
    {"a4", false, true, 4, 0}, {"c1", true, false, 1, 2}, {"c2", true, false, 2, 3}, {"c3", true, false, 3, 4},
    {"c4", true, false, 4, 1}, {"l1", true, false, 1, 3}, {"l2", true, false, 4, 2},
};

// The grid index whose centre is exactly at (x, y), or -1.
int restingCell(float x, float y) {
    // Columns grow with x, but rows grow as y falls, hence the reversed subtraction. A tile at
    // column 2.3 is 0.3 from the nearest whole number, over the 0.01 allowed, so it counts as
    // moving.
    const float c = (x - g5::kOriginX) / g5::kPitch;
    const float r = (g5::kOriginY - y) / g5::kPitch;
    const float rc = std::round(c);
    const float rr = std::round(r);
    if (std::fabs(c - rc) > 0.01f || std::fabs(r - rr) > 0.01f) return -1;
    if (rc < 0 || rc >= g5::kSide || rr < 0 || rr >= g5::kSide) return -1;
    return g5::indexOf(static_cast<int>(rr), static_cast<int>(rc));
}

}  // namespace

bool cellOfImage(const std::string& image, g5::Cell& cell, bool& lit) {
    const std::string prefix = "game5/";
    if (image.compare(0, prefix.size(), prefix) != 0) return false;
    std::string name = image.substr(prefix.size());
    const std::string png = ".png";
    // The length test comes first because the subtraction after it would wrap around for a shorter
    // name.
    if (name.size() <= png.size() || name.compare(name.size() - png.size(), png.size(), png) != 0) return false;
    name.resize(name.size() - png.size());
    // The lit suffix needs a name in front of it: "c2_1" is lit and becomes "c2". `cell` is
    // written only when the remaining name is in the table.
    lit = name.size() > 2 && name.compare(name.size() - 2, 2, "_1") == 0;
    if (lit) name.resize(name.size() - 2);
    for (const Picture& p : kPictures) {
        if (name != p.name) continue;
        cell = g5::Cell{};
        cell.empty = false;
        cell.movable = p.movable;
        cell.end = p.end;
        cell.dirA = p.dirA;
        cell.dirB = p.dirB;
        return true;
    }
    return false;
}

SeenBoard readBoard(const std::vector<engine::DumpNode>& nodes) {
    SeenBoard seen;
    bool offGrid = false;
    for (const engine::DumpNode& n : nodes) {
        if (!n.visible()) continue;
        const std::string image = n.image();
        if (image == "game1/resultBg.png") {
            seen.resultShown = true;
            continue;
        }
        if (image == "game5/bg.png") {
            if (std::fabs(n.posX() - g5::kBoardX) < 0.01f && std::fabs(n.posY() - g5::kBoardY) < 0.01f) {
                seen.boardShown = true;
            }
            continue;
        }
        g5::Cell cell;
        bool lit = false;
        if (!cellOfImage(image, cell, lit)) continue;
        const int index = restingCell(n.posX(), n.posY());
        if (index < 0) {
            // One tile between cells is enough to make the whole board unsettled, though the tiles
            // at rest are still recorded.
            offGrid = true;
            continue;
        }
        seen.board[static_cast<size_t>(index)] = cell;
        ++seen.tiles;
        if (lit) ++seen.lit;
    }
    seen.settled = seen.boardShown && !offGrid;
    return seen;
}

// The index splits into column (remainder) and row (quotient). y grows upwards, so a slide up from
// (300, 500) ends at (300, 600).
Swipe swipeFor(const g5::Slide& slide) {
    Swipe s;
    s.x1 = g5::cellX(slide.from % g5::kSide);
    s.y1 = g5::cellY(slide.from / g5::kSide);
    s.x2 = s.x1;
    s.y2 = s.y1;
    switch (slide.dir) {
    case g5::Up:
        s.y2 += kSwipeLength;
        break;
    case g5::Down:
        s.y2 -= kSwipeLength;
        break;
    case g5::Left:
        s.x2 -= kSwipeLength;
        break;
    case g5::Right:
        s.x2 += kSwipeLength;
        break;
    default:
        break;
    }
    return s;
}

LevelPlay playLevel(const mgtest::BotDriver& driver, const SwipeFn& swipe, float maxSeconds, bool untilLit) {
    LevelPlay play;
    int framesSpent = 0;
    bool wasLit = false;
    auto spend = [&](int n) {
        driver.frames(n);
        framesSpent += n;
    };
    while (static_cast<float>(framesSpent) / 60.f < maxSeconds) {
        const SeenBoard seen = readBoard(driver.dump());
        if (seen.resultShown) {
            play.resultShown = true;
            break;
        }
        // Counts only the change from unlit to lit, so a path that stays lit over many looks is
        // one board.
        if (seen.lit > 0 && !wasLit) ++play.boards;
        wasLit = seen.lit > 0;
        if (untilLit && seen.lit > 0) break;
        if (!seen.settled || seen.lit > 0 || seen.tiles == 0) {
            spend(3);
            continue;
        }
        const g5::Solution solution = g5::solve(seen.board, 40);
        if (!solution.found) {
            // Not final: the board is looked at again after 6 frames, and a later search that
            // succeeds clears the flag.
            play.stuck = true;
            spend(6);
            continue;
        }
        play.stuck = false;
        // No slide is needed when the ends are already joined; the path only has yet to light up.
        if (solution.slides.empty()) {
            spend(3);
            continue;
        }
        // The callback has already run these frames, so they are added directly; spend() would run
        // the game on a second time.
        framesSpent += swipe(swipeFor(solution.slides.front()));
        ++play.slides;
        // The slide takes 0.3 s; the game takes touches again once it has settled.
        spend(20);
    }
    play.seconds = static_cast<float>(framesSpent) / 60.f;
    return play;
}

}  // namespace g5bot
