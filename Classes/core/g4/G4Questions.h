#pragma once
// Game 4's questions: a stack of coloured disks (the side view), its top view (the right answer)
// and options - 1 wrong top views, with the right one put at a random place among them.
//
// Class 1: distinct sizes, stack sorted largest first, wrong views recoloured.
// Classes 2 and 3: sizes with repeats, the stack shuffled, every disk not larger than the one
// above it removed (pass after pass), and the whole stack drawn again while more than a third of
// `units` disks went; wrong views get two changes each, a resize or (class 2) a colour the question
// does not use or (class 3) the other ring image.
//
// Every loop that draws until something fits stops after kMaxAttempts; the question is then not
// made and `stuck` names the loop. The draws come in a fixed order from the given stream, so a
// seeded stream replays a question.

#include <functional>
#include <string>
#include <vector>

#include "core/g4/G4Disk.h"
#include "core/g4/G4Draws.h"

namespace g4 {

constexpr int kSizeCount = 10;
constexpr int kMaxAttempts = 4000;

// What one question is made from: the level's class and colour count, the catalogue entry's disk
// and option counts.
struct QuestionShape {
    int questionClass = 0;
    int units = 0;
    int options = 0;
    int colors = 0;
};

struct Question {
    DiskList stack;                 // bottom to top, as the side view shows it
    DiskList topView;               // the right answer
    std::vector<DiskList> options;  // options - 1 wrong views with the right one at `correct`
    int correct = 0;
    int removals = 0;    // classes 2 and 3: disks removed from the accepted stack
    int stackDraws = 0;  // classes 2 and 3: stacks drawn until one was accepted
    std::string stuck;   // empty when made; else the loop that passed its bound
};

// Receives the generator's debug lines; an empty Trace skips their formatting.
using Trace = std::function<void(const std::string&)>;

// Why a shape can never be generated (no generator for the class, no disks, more distinct sizes
// or colours than exist, no colour left for class 2's recolouring); empty when it can be tried.
std::vector<std::string> shapeLimits(const QuestionShape& shape);

// One question of the shape's class. False (with question.stuck set) when a loop passed its
// bound or the shape has limits.
bool createQuestion(const QuestionShape& shape, Draws& draws, Question& question, const Trace& trace = {});
bool createQuestion1(const QuestionShape& shape, Draws& draws, Question& question, const Trace& trace = {});
bool createQuestion2(const QuestionShape& shape, Draws& draws, Question& question, const Trace& trace = {});
bool createQuestion3(const QuestionShape& shape, Draws& draws, Question& question, const Trace& trace = {});

// The steps, in the order the generators use them.

// `count` distinct colour numbers, each (int)(u x 7), in drawing order. False after
// kMaxAttempts redraws of one colour (or a count outside 1..7).
bool drawColours(Draws& draws, int count, std::vector<int>& colours);
// Disk i gets size sizes[i] and the colour colours[j], j dealt in turn (0, 1, .., C-1, 0, ..).
DiskList dealDisks(const std::vector<int>& sizes, const std::vector<int>& colours);
// Uniform shuffle from the stream (Fisher-Yates, next() mod i).
void shuffleDisks(DiskList& disks, Draws& draws);
// Removal passes: every disk not larger than the one right above it goes, all at once, until a
// pass finds none. The number removed.
int removeUnderPasses(DiskList& stack);
// The top view of a stack. Walking up from the bottom with stack position i: a disk whose colour
// is not in the view yet, or is at a view position w with |w - i| != 1, is appended; otherwise it
// merges with that disk, taking its place when it is larger (counted in *takeovers).
DiskList topView(const DiskList& stack, int* takeovers = nullptr);
// The resize of a wrong view's disk (classes 2 and 3): 1 -> 2|3, 2 -> 3|1, 9 -> 10|8, 10 -> 9|8,
// 3..8 -> up or down by 1 or 2.
int resizedSize(int size, Draws& draws);
// Later disks of a colour already seen are dropped.
DiskList keepFirstOfEachColour(const DiskList& view);
// Puts the right view at (int)(u x (D + 1)) among the D wrong ones; that position.
int placeCorrect(std::vector<DiskList>& options, const DiskList& correct, Draws& draws);

}  // namespace g4
