#pragma once
// The built-in content folder, found the same way by the player, the tools, the test kit and the
// benchmarks: $MG_RESOURCES if set, else the repository's Resources/ (an absolute path compiled
// in), so none of them depends on the folder it is started from.

#include <string>

namespace player {

std::string builtinResourceDir();

}  // namespace player
