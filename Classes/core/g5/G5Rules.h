#pragma once
// Game 5's rules on plain values, free of any node: the 4 x 4 board of pipe cells, how a swipe
// reads, which cell a point hits, the slide into an empty neighbour, the path walk from the first
// end pipe, and a breadth-first search over slides. The play layer keeps its tiles in a grid and
// asks these functions; the content checker and the bot ask the same ones.

#include <array>
#include <vector>

namespace g5 {

constexpr int kSide = 4;
constexpr int kCells = kSide * kSide;

// Board geometry, design points: cell (row r, column c) is centred at
// (kOriginX + kPitch c, kOriginY - kPitch r); row 0 is the top row.
constexpr float kPitch = 152.f;
constexpr float kOriginX = 127.5f;
constexpr float kOriginY = 867.1f;
constexpr float kBoardX = 355.5f;  // centre of the grid, where the board image sits
constexpr float kBoardY = 639.1f;
constexpr float kHitHalf = 80.f;   // a point hits a cell less than this far from its centre
constexpr float kTapSlack = 20.f;  // a touch that moves no more than this in both axes is a tap

// Directions: 0 none, 1 up (towards row 0), 2 right, 3 down, 4 left.
enum Dir { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };

int opposite(int dir);

struct Cell {
    bool empty = true;     // no tile
    bool movable = false;  // the player may slide it
    bool end = false;      // an end pipe: its code contains "a"
    int dirA = 0;
    int dirB = 0;
};

using Board = std::array<Cell, kCells>;  // row-major, row 0 on top

inline int indexOf(int row, int col) { return row * kSide + col; }
float cellX(int col);
float cellY(int row);

// The first cell in row-major order whose centre is within the hit box of (x, y), or -1.
int cellAtPoint(float x, float y);

// What a finished touch from (sx, sy) to (ex, ey) asks for: None for a tap (at most kTapSlack
// in both axes), else the direction the tile should slide. Equal |dx| and |dy| reads vertical.
Dir swipeDirection(float sx, float sy, float ex, float ey);

// The neighbour of `index` in `dir`, or -1 off the board.
int neighbour(int index, int dir);

// The cell a slide of the tile at `index` in `dir` lands on: a neighbour on the board that is
// empty, while the tile itself is movable. -1 when the slide is not allowed.
int slideTarget(const Board& board, int index, int dir);

// The first and second end pipe in row-major order (-1 when missing).
struct Ends {
    int start = -1;
    int end = -1;
};
Ends findEnds(const Board& board);

// The path walk from the start pipe: the cells it collected (start first) and whether it
// reached the end pipe. Any other end pipe on the way stops it (it has one opening).
struct Walk {
    bool connected = false;
    std::vector<int> cells;
};
Walk walkPath(const Board& board);

// One slide: the tile at `from` moves one cell in `dir`.
struct Slide {
    int from = 0;
    int dir = 0;
};

// Moves the tile of `slide` (no checks).
void applySlide(Board& board, const Slide& slide);

// A shortest list of slides after which the walk connects; empty when it already does.
// `found` is false when no list of at most `maxSlides` slides does it, or the search passes
// `maxStates` positions.
struct Solution {
    bool found = false;
    std::vector<Slide> slides;
};
Solution solve(const Board& board, int maxSlides, long maxStates = 2000000);

}  // namespace g5
