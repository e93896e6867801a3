#pragma once

namespace levelcheck {

// Game 9's group builder draws blocks until it has formed unitsNumber groups or every block is
// taken; groups are capped at cap, cap-1, .., 1, cap, .. blocks. Returns how many groups it forms
// whatever it draws: a group can always start while fewer blocks than the board holds are taken.
int guaranteedBlockGroups(int cols, int rows, int unitsNumber, int cap);

}  // namespace levelcheck
