#pragma once
#include <string>

#include "data/LevelProblem.h"
#include "tools/checklevels/ContentFiles.h"
#include "tools/checklevels/Violations.h"

namespace levelcheck {

constexpr int kGates = 30;
constexpr int kGames = 10;

// One check per game: reads the game's files, loads each of the 30 gates through the game's
// level reader and reports what play needs and the record lacks.
void checkGame1(ContentFiles& files, Violations& out);
void checkGame2(ContentFiles& files, Violations& out);
void checkGame3(ContentFiles& files, Violations& out);
void checkGame4(ContentFiles& files, Violations& out);
void checkGame5(ContentFiles& files, Violations& out);
void checkGame6(ContentFiles& files, Violations& out);
void checkGame7(ContentFiles& files, Violations& out);
void checkGame8(ContentFiles& files, Violations& out);
void checkGame9(ContentFiles& files, Violations& out);
void checkGame10(ContentFiles& files, Violations& out);

// Runs the check of `game` (1..10); false for any other number.
bool checkGame(int game, ContentFiles& files, Violations& out);

// Adds each reason as "prefix reason" (prefix may be empty).
void addAll(Violations& out, int game, int gate, const std::string& prefix, const Reasons& reasons);

// Adds the reasons of the game's own playability check (G<N>Problems), every one of them.
void addProblems(Violations& out, int game, int gate, const LevelProblems& problems);

}  // namespace levelcheck
