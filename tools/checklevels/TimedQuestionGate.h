#pragma once
// The per-gate checks of games 3 and 8, whose records carry the same level numbers.
#include <string>

#include "tools/checklevels/GameChecks.h"
#include "tools/checklevels/GameRules.h"
#include "tools/checklevels/Violations.h"

namespace levelcheck {

// An entry for the gate (unless the reader already refused it), a known question kind, a
// reachable pass mark and a clock.
template <class Record>
void checkTimedQuestionGate(const Record& record, bool refused, int game, int gate, Violations& out) {
    if (record.mapnumber != gate) {
        if (!refused) out.add(game, gate, "no level entry with \"mapnumber\" " + std::to_string(gate));
        return;
    }
    addAll(out, game, gate, "", kindProblems("maptype", record.maptype));
    addAll(out, game, gate, "", passMarkProblems("task", record.task, "target", record.target));
    addAll(out, game, gate, "", timeProblems("time", record.time));
}

}  // namespace levelcheck
