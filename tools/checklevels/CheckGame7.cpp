// Game 7: every gate has an entry, and the game's own playability check finds nothing wrong
// with its record (variant, pass mark, clock, symbol counts the board and the split can serve).
#include "core/g7/G7Problems.h"
#include "data/LevelReaders.h"
#include "tools/checklevels/GameChecks.h"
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
        addProblems(out, kGame, gate, G7Problems(record.get()));
    }
}

}  // namespace levelcheck
