#pragma once
// Whether a game 6 level record can be played: seven tasks (the result card counts seven and
// passes at five) on boards of 2..7 blocks a side (seven fill the screen's width), paths asked
// to reach at least three blocks (a trace needs three) and bomb counts that are not negative.
// Every reason is listed, the ready panel shows the first. A bomb count larger than the free
// blocks is playable (as many as fit are placed); the content checker reports it on its own.
// Pure: reads the record only.

#include "data/GameData.h"
#include "data/LevelProblem.h"

namespace g6 {
constexpr int kTaskCount = 7;
constexpr int kCardPassCount = 5;
}  // namespace g6

LevelProblems G6Problems(const G6_Data* record);
