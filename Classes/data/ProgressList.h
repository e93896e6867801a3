#pragma once
// The player's progress as the host sends it: comma-separated gate states, one per gate in gate
// order (entry k is the state of gate k+1: 1 locked, 2 open, 3 passed, 4 full score).

#include <string>
#include <vector>

// The states of `csv` (null reads as ""): cut at every ","; a piece without digits gives 0, so
// "3,,1" gives 3, 0, 1 and a trailing comma adds a 0. "" gives an empty list. Logs the text it
// was given and the length it read.
std::vector<int> readProgressList(const char* csv);

// What is wrong with the progress text `csv` for a map of `gates` gates, and what the reading
// above made of it, in one line ("" when it is `gates` states of 1..4). readProgressList logs it
// as an error; the desktop player also prints it.
std::string progressTextProblem(const char* csv, int gates = 30);
