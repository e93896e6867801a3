#pragma once
// Whether a game-8 level record can be played: every reason it cannot, in the order the ready
// panel should name them (the first is shown there; the content checker reports all).

#include <string>
#include <vector>

class G8_Data;

std::vector<std::string> G8Problems(const G8_Data& record);
