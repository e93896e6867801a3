#pragma once
// One question of game 7, drawn from the lrand48 stream without touching a node.
//
// The target is a random still symbol. Each distractor kind starts as a copy of the target and
// gets step + 1 random changes (step = 0, 1, 2, 0, ... kind by kind): a new shape, colour or image
// variant, and in map types 2 and 3 also a new spin. A kind equal to one already made (the target
// included) gets another step + 1 changes on top, up to kMaxRetries times. Kind i before the last
// takes 2 .. 1 + remaining / (kinds - i) copies, the last kind what remains (none when earlier
// kinds took it all). Draw order: target shape, colour, variant; per kind its count, then its
// changes; then the start points (y, then x for a distractor); then the places.

#include <vector>

#include "core/g7/G7Rules.h"
#include "core/g7/G7SpriteProperty.h"

namespace g7 {

// Rounds of extra changes a kind may take before the question is given up.
constexpr int kMaxRetries = 2000;
// Redraws of one symbol's grid place before it takes the first free one.
constexpr int kMaxPlaceDraws = 10000;

struct DistractorKind {
    G7SpriteProperty look;
    int copies = 0;   // may be 0 (or was asked to be negative) for a last kind left with nothing
    int changes = 0;  // changes applied in all
    int retries = 0;  // rounds of extra changes after meeting a kind already made
};

struct QuestionPlan {
    G7SpriteProperty target;
    std::vector<DistractorKind> kinds;
    std::vector<G7SpriteProperty> distractors;  // kind by kind, `copies` entries each
};

// Draws the target and its distractors for a level of `mapType` (1..3). False (with `out` partly
// filled) for an unknown type, no kinds, or a kind that stayed equal to an earlier one after
// kMaxRetries rounds.
bool drawQuestion(int mapType, int unitsNumber, int unitsKind, QuestionPlan& out);

struct StartPoint {
    int x = 0;
    int y = 0;
};

// Where `count` symbols (the target first) start: y = getRandomNum(0.7 h, 1.2 h), i.e. from the
// upper board up to 1.9 h; the target at the centre x, a distractor left of the screen (x -479 ..
// -360) while y < h + 55, otherwise above it at any x in 0 .. w.
std::vector<StartPoint> drawStartPoints(int count, float visibleWidth, float visibleHeight);

// Distinct grid indices (lrand48() % 54, redrawn while taken) for `count` symbols in order. False
// when `count` exceeds the 54 places.
bool drawPlaces(int count, std::vector<int>& out);

}  // namespace g7
