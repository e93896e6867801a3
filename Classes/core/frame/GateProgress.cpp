/*
 * Raises a gate's state after a pass and opens the gate behind it. applyPass works on the list it
 * is given; updateGateProgress runs it on the list in DataParse and saves the result.
 */
#include "core/frame/GateProgress.h"

#include "data/DataParse.h"

namespace frame {

int applyPass(std::vector<int>& states, int gate, bool fullScore) {
    if (gate < 1 || gate > static_cast<int>(states.size())) {
        return 0;
    }
    int& state = states[gate - 1];
    int badge = 0;
    if (fullScore) {
        // From open (2) a full score gives badge 3, from passed (3) badge 2, and at 4 nothing
        // rises, so the badge stays 0.
        if (state < 4) {
            badge = state == 3 ? 2 : 3;
            state = 4;
        }
    } else if (state == 2) {
        state = 3;
        badge = 1;
    }
    // Gate 29 is the last one that opens a successor.
    if (gate <= 28 && gate < static_cast<int>(states.size()) && states[gate] == 1) {
        // Entry `gate` belongs to gate + 1, as the list starts at 0. Testing for 1 keeps a next
        // gate already at 3 or 4 from dropping to 2.
        states[gate] = 2;
    }
    return badge;
}

int updateGateProgress(int gate, bool fullScore) {
    DataParse* data = DataParse::getInstance();
    if (!data) {
        return 0;
    }
    const int badge = applyPass(data->m_gateStates, gate, fullScore);
    data->saveGameData();
    return badge;
}

}  // namespace frame
