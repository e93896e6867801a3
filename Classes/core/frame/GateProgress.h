#pragma once
// The progress list after a passed level: the played gate's state rises, the next gate opens, and
// the rise is shown as an IQ badge ("main/iq%d.png", 0 = no badge).

#include <vector>

namespace frame {

// states: entry k is the state of gate k+1 (1 locked, 2 open, 3 passed, 4 full score).
// Returns the badge number 0..3. A gate outside the list changes nothing and gives 0.
int applyPass(std::vector<int>& states, int gate, bool fullScore);

// applyPass on the progress list the host gave us, then saves it. Returns the badge number.
int updateGateProgress(int gate, bool fullScore);

}  // namespace frame
