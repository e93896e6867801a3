#pragma once
// Whether a game-7 level record can be played: every reason it cannot, as the short Chinese
// message the ready panel shows (the first one) and the content checker lists (all of them).
// A pure function of the record; no engine dependency.

#include <string>
#include <vector>

class G7_Data;

std::vector<std::string> G7Problems(const G7_Data& record);
