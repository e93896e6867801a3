// Game 8: four symbol lists that each hold what their names say, and per gate a known question
// kind, a reachable pass mark and a clock.
#include "data/LevelReaders.h"
#include "tools/checklevels/GameChecks.h"
#include "tools/checklevels/GameRules.h"
#include "tools/checklevels/ReaderLog.h"
#include "tools/checklevels/TimedQuestionGate.h"

namespace levelcheck {

void checkGame8(ContentFiles& files, Violations& out) {
    constexpr int kGame = 8;
    const char* json = files.levelFile(kGame, "game8.json", out);
    const char* symbols = files.levelFile(kGame, "game8_1.json", out);
    if (!json || !symbols) return;

    ReaderLog log;
    for (int gate = 1; gate <= kGates; ++gate) {
        auto record = readers::parseG8_data(json, symbols, gate);
        const bool refused = reportReaderErrors(log, out, kGame, gate);
        if (gate == 1) {
            addAll(out, kGame, 0, "base/game8_1.json:",
                   numberSymbolProblems(record->odds, record->evens, record->vowels, record->consonants));
        }
        checkTimedQuestionGate(*record, refused, kGame, gate, out);
    }
}

}  // namespace levelcheck
