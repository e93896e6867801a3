#pragma once
// A level entered the way a test wants it: the gate opened from the map, the record the ready panel
// loaded edited by the test, the start pressed, the level's draws pinned, the countdown waited out.

#include <functional>

#include "data/DataParse.h"
#include "data/GameData.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameSession.h"

namespace mgtest {

// Opens `gate` on the running map, lets `tweak` (if set) edit the loaded record, presses start,
// pins the level's draws to `seed` and waits `countdown` seconds (the turning card's last tick
// comes at 3.4 s). The running layer, or null when a step failed.
template <class Layer, class Record>
Layer* enterLevel(GameSession& session, int gate, const std::function<void(Record&)>& tweak, long seed,
                  float countdown) {
    if (!session.openGate(gate)) {
        return nullptr;
    }
    Record* record = DataParse::getInstance()->records().edit<Record>();
    if (!record) {
        return nullptr;
    }
    if (tweak) {
        tweak(*record);
    }
    if (!session.pressStart()) {
        return nullptr;
    }
    if (Layer* game = findLayer<Layer>()) {
        game->pinDraws(seed);
    }
    session.wait(countdown);
    return findLayer<Layer>();
}

}  // namespace mgtest
