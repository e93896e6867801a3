#pragma once
// One game's 30 gates end to end: the real library with the player's host stand-in (so the
// stored progress is the one a host app would keep), a fresh data folder, the default progress
// (gate 1 open), gate 1..30 in order through the result card's next-gate button, each played to
// full score by the game's bot. Shared by mg-all-gates, each game's 30-gate test and the memory
// benchmark. A game whose draws come from the clock plays from one base seed, named in `seed` and
// taken from MG_BOT_SEED when it is set, so a failed run can be replayed.

#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/HostStandIn.h"
#include "tests/kit/GameSession.h"

namespace mgtest {

struct AllGatesRun {
    int gameId = 0;
    bool ok = false;
    std::string why;   // the first fault (a game without its bot or its registry row is one)
    std::string seed;  // how the draws were seeded, for clock-seeded games ("" otherwise)
    std::vector<HostRequest> requests;
    std::vector<int> stored;  // the progress the host stand-in stored at the end
    double wallSeconds = 0.0;
    double gameSeconds = 0.0;  // frames run / 60
};

// What a caller checks after a gate: "" when the screen is right, the fault otherwise.
using AfterGate = std::function<std::string(GameSession& session, int gate)>;

// `afterGate` (if set) runs once each gate's request has been answered, on the result card; its
// first fault ends the run.
AllGatesRun playAllGates(int gameId, const AfterGate& afterGate = {});

}  // namespace mgtest
