#pragma once
// One game's 30 gates end to end: the real library with the player's host stand-in (so the
// stored progress is the one a host app would keep), a fresh data folder, the default progress
// (gate 1 open), gate 1..30 in order through the result card's next-gate button, each played to
// full score by the game's bot. Shared by mg-all-gates, its tests and the memory benchmark.

#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/HostStandIn.h"

namespace mgtest {

struct AllGatesRun {
    int gameId = 0;
    bool skipped = false;  // an id with no bot or no registered game (none of 1..10); `why` says which
    bool ok = false;
    std::string why;  // the first fault
    std::vector<HostRequest> requests;
    std::vector<int> stored;  // the progress the host stand-in stored at the end
    double wallSeconds = 0.0;
    double gameSeconds = 0.0;  // frames run / 60
};

// `afterGate` (if set) runs once each gate's request has been answered, with the gate number.
AllGatesRun playAllGates(int gameId, const std::function<void(int gate)>& afterGate = {});

}  // namespace mgtest
