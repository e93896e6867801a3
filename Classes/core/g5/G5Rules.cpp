// The search packs a position into one 64-bit key: four bits per cell, an index into the board's
// own list of distinct cells (0 is the empty cell), so equal tiles are interchangeable.
#include "core/g5/G5Rules.h"

#include <cmath>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace g5 {

namespace {

// Both step tables are indexed by Dir; entry 0 stands for None and is never used, because
// neighbour() refuses it.
const int kRowStep[5] = {0, -1, 0, 1, 0};
const int kColStep[5] = {0, 0, 1, 0, -1};

bool sameCell(const Cell& a, const Cell& b) {
    return a.empty == b.empty && a.movable == b.movable && a.end == b.end && a.dirA == b.dirA && a.dirB == b.dirB;
}

struct Palette {
    std::vector<Cell> kinds{Cell{}};

    // Returns the index of an equal cell or adds a new kind. Any empty cell maps to 0 whatever its
    // other fields hold, which lets the search find holes by testing for 0.
    int kindOf(const Cell& c) {
        if (c.empty) return 0;
        for (size_t i = 1; i < kinds.size(); ++i) {
            if (sameCell(kinds[i], c)) return static_cast<int>(i);
        }
        kinds.push_back(c);
        return static_cast<int>(kinds.size() - 1);
    }
};

// Four bits hold the indexes 0 to 15. With at least one hole there are at most fifteen different
// tiles plus the empty kind, so only a full board can go over.
constexpr int kMaxKinds = 16;

uint64_t kindAt(uint64_t key, int i) { return (key >> (4 * i)) & 15u; }

// The old four bits are cleared before the new kind is set, otherwise the two values would merge.
// Cell 5 sits in bits 20 to 23.
uint64_t withKind(uint64_t key, int i, uint64_t kind) { return (key & ~(uint64_t{15} << (4 * i))) | (kind << (4 * i)); }

Board unpack(uint64_t key, const Palette& palette) {
    Board board;
    for (int i = 0; i < kCells; ++i) board[i] = palette.kinds[kindAt(key, i)];
    return board;
}

struct Visit {
    uint64_t parent;
    Slide slide;
};

// Follows the parent links back to the root, which collects the slides last to first, then
// reverses them. Each key's parent must already be in seen, as solve ensures.
std::vector<Slide> pathTo(uint64_t key, uint64_t root, const std::unordered_map<uint64_t, Visit>& seen) {
    std::vector<Slide> reversed;
    while (key != root) {
        const Visit& v = seen.at(key);
        reversed.push_back(v.slide);
        key = v.parent;
    }
    return std::vector<Slide>(reversed.rbegin(), reversed.rend());
}

}  // namespace

int opposite(int dir) {
    switch (dir) {
    case Up:
        return Down;
    case Down:
        return Up;
    case Left:
        return Right;
    case Right:
        return Left;
    default:
        return None;
    }
}

float cellX(int col) { return kOriginX + kPitch * static_cast<float>(col); }
float cellY(int row) { return kOriginY - kPitch * static_cast<float>(row); }

int cellAtPoint(float x, float y) {
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
            // The hit boxes are 160 wide on a pitch of 152, so neighbours overlap by 8 points. At
            // x = 203 both column 0 (below 207.5) and column 1 (above 199.5) match, and the scan
            // order picks column 0.
            if (std::fabs(x - cellX(c)) < kHitHalf && std::fabs(y - cellY(r)) < kHitHalf) return indexOf(r, c);
        }
    }
    return -1;
}

Dir swipeDirection(float sx, float sy, float ex, float ey) {
    // The differences are start minus end, so a positive dx means the finger went left. From (300,
    // 600) to (250, 590) dx is 50 and dy is 10, which reads Left.
    const float dx = sx - ex;
    const float dy = sy - ey;
    if (std::fabs(dx) <= kTapSlack && std::fabs(dy) <= kTapSlack) return None;
    if (std::fabs(dx) > std::fabs(dy)) return sx > ex ? Left : Right;
    // Screen y grows upwards while rows grow downwards.
    return sy > ey ? Down : Up;
}

int neighbour(int index, int dir) {
    if (index < 0 || index >= kCells || dir < Up || dir > Left) return -1;
    const int row = index / kSide + kRowStep[dir];
    const int col = index % kSide + kColStep[dir];
    // Row and column are checked separately so that a step cannot wrap: index 3 going right gives
    // column 4 and is refused instead of landing on index 4.
    if (row < 0 || row >= kSide || col < 0 || col >= kSide) return -1;
    return indexOf(row, col);
}

int slideTarget(const Board& board, int index, int dir) {
    if (index < 0 || index >= kCells) return -1;
    const Cell& tile = board[static_cast<size_t>(index)];
    if (tile.empty || !tile.movable) return -1;
    const int to = neighbour(index, dir);
    if (to < 0 || !board[static_cast<size_t>(to)].empty) return -1;
    return to;
}

Ends findEnds(const Board& board) {
    Ends ends;
    for (int i = 0; i < kCells; ++i) {
        const Cell& c = board[static_cast<size_t>(i)];
        if (c.empty || !c.end) continue;
        if (ends.start < 0) {
            ends.start = i;
        } else if (ends.end < 0) {
            ends.end = i;
        }
    }
    return ends;
}

Walk walkPath(const Board& board) {
    Walk walk;
    const Ends ends = findEnds(board);
    if (ends.start < 0) return walk;
    const Cell& first = board[static_cast<size_t>(ends.start)];
    // The walk leaves through the start pipe's set opening. If both are 0 the heading is None,
    // neighbour() returns -1 and the walk ends with the start cell alone.
    int heading = first.dirA != 0 ? first.dirA : first.dirB;
    int cur = ends.start;
    // Every tile has at most two openings, so the walk never comes back to a cell: kCells steps
    // bound it all the same.
    for (int step = 0; step <= kCells; ++step) {
        walk.cells.push_back(cur);
        if (cur == ends.end) {
            walk.connected = true;
            return walk;
        }
        const int next = neighbour(cur, heading);
        if (next < 0) return walk;
        const Cell& cell = board[static_cast<size_t>(next)];
        if (cell.empty) return walk;
        // The next tile must open towards the one just left. Going right needs an opening to the
        // left (4); a tile with openings 4 and 3 then turns the walk down. A side of 0 never
        // matches, because heading is a real direction here.
        const int need = opposite(heading);
        if (cell.dirA == need) {
            heading = cell.dirB;
        } else if (cell.dirB == need) {
            heading = cell.dirA;
        } else {
            return walk;
        }
        cur = next;
    }
    return walk;
}

void applySlide(Board& board, const Slide& slide) {
    const int to = neighbour(slide.from, slide.dir);
    // A target off the board leaves everything unchanged; an occupied target would be overwritten,
    // so callers check with slideTarget or an equivalent test.
    if (to < 0) return;
    board[static_cast<size_t>(to)] = board[static_cast<size_t>(slide.from)];
    board[static_cast<size_t>(slide.from)] = Cell{};
}

// Searches breadth first, so positions come up in order of slide count and the first connected one
// gives a shortest list.
Solution solve(const Board& board, int maxSlides, long maxStates) {
    Solution out;
    if (walkPath(board).connected) {
        out.found = true;
        return out;
    }
    Palette palette;
    uint64_t root = 0;
    for (int i = 0; i < kCells; ++i) {
        root = withKind(root, i, static_cast<uint64_t>(palette.kindOf(board[static_cast<size_t>(i)])));
    }
    // Packing may already have spilled an index of 16 into the next cell's bits, so this return
    // must come before root is used. Such a board has no hole, hence no slides.
    if (palette.kinds.size() > static_cast<size_t>(kMaxKinds)) return out;

    std::unordered_map<uint64_t, Visit> seen;
    seen.emplace(root, Visit{root, {}});
    std::deque<std::pair<uint64_t, int>> frontier{{root, 0}};
    while (!frontier.empty()) {
        // The pair is copied, not referenced, because pop_front destroys the element.
        const auto [key, depth] = frontier.front();
        frontier.pop_front();
        // Positions at the depth limit were already tested when they were found, so they only need
        // to be left unexpanded.
        if (depth >= maxSlides) continue;
        for (int hole = 0; hole < kCells; ++hole) {
            if (kindAt(key, hole) != 0) continue;
            for (int dir = Up; dir <= Left; ++dir) {
                // The tile beside the hole slides towards it.
                const int src = neighbour(hole, dir);
                if (src < 0) continue;
                const uint64_t kind = kindAt(key, src);
                if (kind == 0 || !palette.kinds[kind].movable) continue;
                const uint64_t next = withKind(withKind(key, hole, kind), src, 0);
                // A position seen before was reached in no more slides, so it is dropped. The
                // slide is recorded from the tile's side: for hole 5 and dir Up, the tile at 1
                // moves Down.
                if (!seen.emplace(next, Visit{key, Slide{src, opposite(dir)}}).second) continue;
                if (walkPath(unpack(next, palette)).connected) {
                    out.found = true;
                    out.slides = pathTo(next, root, seen);
                    return out;
                }
                if (static_cast<long>(seen.size()) > maxStates) return out;
                frontier.emplace_back(next, depth + 1);
            }
        }
    }
    return out;
}

}  // namespace g5
