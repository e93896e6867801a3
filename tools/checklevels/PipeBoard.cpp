// Game 5's boards: the path walk of play and a breadth-first search over slides. A state packs
// each cell into four bits as an index into the board's own list of distinct cells, so equal
// tiles are interchangeable and a 4 x 4 board fits one 64-bit key.
#include "tools/checklevels/PipeBoard.h"

#include <deque>
#include <unordered_set>
#include <vector>

namespace levelcheck {
namespace {

constexpr int kCells = kPipeSide * kPipeSide;
// Both tables are indexed by direction. Rows count downwards, so up is -1; entry 0 stays in place.
const int kRowStep[5] = {0, -1, 0, 1, 0};
const int kColStep[5] = {0, 0, 1, 0, -1};

// Turns 1 into 3, 2 into 4, 3 into 1 and 4 into 2; 0 has no opposite.
int opposite(int dir) { return dir == 0 ? 0 : ((dir + 1) % 4) + 1; }

// The order of dirA and dirB matters: the same pipe with its openings swapped becomes a separate
// kind, which costs a palette entry but does not alter the result.
bool sameCell(const PipeCell& a, const PipeCell& b) {
    return a.empty == b.empty && a.movable == b.movable && a.end == b.end && a.dirA == b.dirA &&
           a.dirB == b.dirB;
}

struct Palette {
    std::vector<PipeCell> kinds;  // kind 0 is the empty cell

    Palette() { kinds.push_back(PipeCell{}); }

    // Returns the cell's kind, adding it when new. Empty cells give 0 whatever their other fields
    // hold, so the search can spot a hole by comparing with 0.
    int indexOf(const PipeCell& c) {
        if (c.empty) return 0;
        for (size_t i = 1; i < kinds.size(); ++i)
            if (sameCell(kinds[i], c)) return int(i);
        kinds.push_back(c);
        return int(kinds.size() - 1);
    }
};

uint64_t pack(const std::array<uint8_t, kCells>& cells) {
    uint64_t key = 0;
    // Cell i takes bits 4i to 4i + 3, the last one bits 60 to 63. An index above 15 would spill
    // into its neighbour, hence the palette limit in fewestSlides.
    for (int i = 0; i < kCells; ++i) key |= uint64_t(cells[i]) << (4 * i);
    return key;
}

PipeBoard unpack(uint64_t key, const Palette& palette) {
    PipeBoard board;
    for (int i = 0; i < kCells; ++i) board[i] = palette.kinds[(key >> (4 * i)) & 15];
    return board;
}

}  // namespace

bool pipesConnected(const PipeBoard& board) {
    int start = -1, end = -1;
    for (int i = 0; i < kCells; ++i) {
        // End pipes after the second are ignored here; pipeBoardShape reports a wrong count.
        if (board[i].empty || !board[i].end) continue;
        if (start < 0) start = i;
        else if (end < 0) end = i;
    }
    if (start < 0 || end < 0) return false;
    int heading = board[start].dirA ? board[start].dirA : board[start].dirB;
    int cur = start;
    // A simple chain of two-opening tiles visits each cell at most once.
    for (int steps = 0; steps <= kCells; ++steps) {
        // Tested before the heading, because an end pipe with a single opening leaves heading 0
        // once entered.
        if (cur == end) return true;
        if (heading < 1 || heading > 4) return false;
        int row = cur / kPipeSide + kRowStep[heading];
        int col = cur % kPipeSide + kColStep[heading];
        if (row < 0 || row >= kPipeSide || col < 0 || col >= kPipeSide) return false;
        int next = row * kPipeSide + col;
        const PipeCell& cell = board[next];
        if (cell.empty) return false;
        // A step to the right (2) must enter through a left opening (4); the walk then leaves by
        // the tile's other opening.
        int need = opposite(heading);
        if (cell.dirA == need) heading = cell.dirB;
        else if (cell.dirB == need) heading = cell.dirA;
        else return false;
        cur = next;
    }
    return false;
}

int fewestSlides(const PipeBoard& board, int maxSlides, long maxStates) {
    if (pipesConnected(board)) return 0;
    Palette palette;
    std::array<uint8_t, kCells> cells{};
    for (int i = 0; i < kCells; ++i) cells[i] = uint8_t(palette.indexOf(board[i]));
    // Reached only by 16 distinct tiles plus the reserved empty kind, so a board with a hole
    // always fits.
    if (palette.kinds.size() > 16) return -1;  // more distinct tiles than a key can hold

    std::unordered_set<uint64_t> seen{pack(cells)};
    // First in, first out keeps depths in rising order, so the first joined board found uses the
    // fewest slides.
    std::deque<std::pair<uint64_t, int>> frontier{{pack(cells), 0}};
    while (!frontier.empty()) {
        auto [key, depth] = frontier.front();
        frontier.pop_front();
        if (depth >= maxSlides) continue;
        for (int i = 0; i < kCells; ++i) cells[i] = uint8_t((key >> (4 * i)) & 15);
        for (int hole = 0; hole < kCells; ++hole) {
            if (cells[hole] != 0) continue;
            for (int dir = 1; dir <= 4; ++dir) {
                int row = hole / kPipeSide + kRowStep[dir];
                int col = hole % kPipeSide + kColStep[dir];
                if (row < 0 || row >= kPipeSide || col < 0 || col >= kPipeSide) continue;
                // dir points from the hole to the tile, which therefore slides the opposite way.
                int src = row * kPipeSide + col;
                if (cells[src] == 0 || !palette.kinds[cells[src]].movable) continue;
                std::swap(cells[hole], cells[src]);
                uint64_t next = pack(cells);
                // Undo the slide so that the next direction starts from the same board.
                std::swap(cells[hole], cells[src]);
                // A board seen before was reached in no more slides, so it is not queued again.
                // This also stops a tile sliding back and forth forever.
                if (!seen.insert(next).second) continue;
                if (pipesConnected(unpack(next, palette))) return depth + 1;
                if (long(seen.size()) > maxStates) return -1;
                frontier.push_back({next, depth + 1});
            }
        }
    }
    return -1;
}

Reasons pipeBoardShape(const PipeBoard& board) {
    Reasons out;
    int ends = 0, holes = 0;
    for (const PipeCell& c : board) {
        if (c.empty) ++holes;
        else if (c.end) ++ends;
    }
    if (ends != 2) out.push_back(std::to_string(ends) + " end pipes (needs exactly 2)");
    if (holes == 0) out.push_back("no empty cell: no tile can slide");
    return out;
}

}  // namespace levelcheck
