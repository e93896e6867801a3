// Game 7: a known variant, a reachable pass mark, a clock, and symbol counts the board and the
// distractor split can always serve.
#include "data/LevelReaders.h"
#include "tools/checklevels/GameChecks.h"
#include "tools/checklevels/GameRules.h"
#include "tools/checklevels/ReaderLog.h"

namespace levelcheck {

void checkGame7(ContentFiles& files, Violations& out) {
    constexpr int kGame = 7;
    const char* json = files.levelFile(kGame, "game7.json", out);
    if (!json) return;

    ReaderLog log;
    for (int gate = 1; gate <= kGates; ++gate) {
        auto record = readers::parseG7_data(json, gate);
        const bool refused = reportReaderErrors(log, out, kGame, gate);
        if (record->mapnumber != gate) {
            if (!refused) out.add(kGame, gate, "no level entry with \"mapnumber\" " + std::to_string(gate));
            continue;
        }
        addAll(out, kGame, gate, "", kindProblems("map_type", record->map_type));
        addAll(out, kGame, gate, "", passMarkProblems("task", record->task, "aim", record->aim));
        addAll(out, kGame, gate, "", timeProblems("time", record->time));
        addAll(out, kGame, gate, "", symbolLevelProblems(record->units_number, record->units_kind));
    }
}

}  // namespace levelcheck
