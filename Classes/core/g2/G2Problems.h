#pragma once
// Whether a game-2 level record can be played: every reason it cannot, as the short Chinese
// message the ready panel shows (the first one) and the content checker lists (all of them).
// Pure: it reads the record only.

#include <string>
#include <vector>

class G2_Data;

// Empty when the record can be played. Play needs six tasks, each with a ball to follow, no
// negative count, at most g2::kMaxBalls balls, a speed list of finite speeds above 0 and a spin
// list of finite entries at least as long.
std::vector<std::string> G2Problems(const G2_Data& record);
