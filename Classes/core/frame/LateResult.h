#pragma once
// The host's answer to a level that left before it came. Once the request is out the host has
// stored the result, so the library's progress list must rise with it even though no result card
// will show: the answer still applies the pass (GateProgress) and the map redraws its gates.
// One waits at a time for the whole run (the bridge has one receiver); a new hand-over replaces
// the old one, and a level's own request takes the receiver back.

namespace frame {

// A passed level of `gate` leaves with its request unanswered: the host's next reply applies the
// pass and refreshes the map.
void applyPassOnReply(int gate, bool fullScore);

}  // namespace frame
