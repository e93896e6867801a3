#pragma once
// Game 1's task builder: which kind the player picks and how many, the face of every cell of the
// board (filled in kind order, then shuffled five times) and the board's grid centred on
// (375, 667). It draws no numbers itself: the caller hands in the draw (play passes lrand48, tests
// a scripted sequence), so the order of draws is the one contract between the two.

#include <functional>
#include <string>
#include <vector>

#include "data/GameData.h"

using G1Face = G1_Data::BlockColor;
// One draw of a non-negative random number.
using G1Draw = std::function<long()>;

struct G1TaskPlan {
    G1Face missionColor = G1_Data::Normal;
    int mission = 0;  // blocks to pick
    int columns = 0;
    int rows = 0;
    // Entry i * rows + j is the face of column i, row j.
    std::vector<G1Face> faces;
};

// The banner's question for the mission kind: green, blue, or the marks shown.
const char* g1MissionText(G1Face kind);

// Largest board side a task may ask for; anything bigger cannot be laid out on the screen.
constexpr int kG1MaxSide = 12;

// Why `task` cannot be played ("" when it can): no four unit counts, a board side outside
// 1..kG1MaxSide, no mission kind with a count above 0, or a mission that asks for more blocks
// than the board will hold of that kind.
std::string g1TaskProblem(const G1_Data::_data& task);

// Blocks to pick for a combined kind when the smaller of its two mission counts is `smaller`:
// 1 + draw mod (smaller - 1), and 1 when `smaller` is below 2.
int g1CombinedCount(int smaller, long draw);

// The face list before shuffling: the combined mission's blocks first, then green, blue, circle
// and triangle by their unit counts (cut at the cell count), the rest plain.
std::vector<G1Face> g1FaceList(int cells, const std::vector<int>& units, G1Face missionColor, int mission);

// One shuffle pass: for p = 1 .. n-1, swap entries p and draw mod (p + 1).
void g1ShufflePass(std::vector<G1Face>& faces, const G1Draw& draw);

// Builds the plan of `task` (it must pass g1TaskProblem): ten logged draws, the mission draw,
// the combined kind's count draw, then five shuffle passes. False (and a log line) when the task
// cannot be played.
bool buildG1Task(const G1_Data::_data& task, const G1Draw& draw, G1TaskPlan& plan);

// First column (or row) coordinate of `count` cells `pitch` apart centred on `centre`.
int g1FirstCoord(int centre, int pitch, int count);

// The grid of the board: pitch from the plain face's size plus a 10-point gap, first cell x, y.
struct G1Grid {
    int pitchX = 0;
    int pitchY = 0;
    int x0 = 0;
    int y0 = 0;
};
G1Grid g1Grid(float faceWidth, float faceHeight, int columns, int rows);

// Text of the face list joined by ",", as the shuffle log writes it.
std::string g1FacesText(const std::vector<G1Face>& faces);
