#pragma once
// The progress text the host hands over (setGameData): 30 gate states, comma separated
// (1 locked, 2 open, 3 passed, 4 full score).

#include <string>
#include <vector>

namespace mgtest {

constexpr int kGates = 30;

// Gates 1..head.size() as `head` says, every later gate `rest`.
std::string progressText(const std::vector<int>& head, int rest = 1);

// Every gate open.
inline std::string allOpen() { return progressText({}, 2); }

// Gate `gate` in state `state`, every other gate locked.
std::string progressWithGate(int gate, int state);

}  // namespace mgtest
