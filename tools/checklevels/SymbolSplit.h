#pragma once

namespace levelcheck {

// Game 7 spreads units_number - 1 distractors over units_kind kinds: kind i (all but the last)
// takes 2 .. max(2, 1 + remaining / (kinds - i)) copies, the last kind what remains. Returns the
// fewest copies any kind can end up with over every possible draw (negative when a draw takes
// more than remains).
int fewestSymbolCopies(int unitsNumber, int unitsKind);

}  // namespace levelcheck
