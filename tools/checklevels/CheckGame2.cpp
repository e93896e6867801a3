// Game 2: what play refuses comes from the game's own check (G2Problems); here only what the
// reader reports about the files as shipped.
#include "core/g2/G2Problems.h"
#include "data/LevelReaders.h"
#include "tools/checklevels/GameChecks.h"
#include "tools/checklevels/ReaderLog.h"

namespace levelcheck {

void checkGame2(ContentFiles& files, Violations& out) {
    constexpr int kGame = 2;
    const char* json = files.levelFile(kGame, "game2.json", out);
    const char* maps = files.levelFile(kGame, "game2_1.json", out);
    if (!json || !maps) return;

    ReaderLog log;
    for (int gate = 1; gate <= kGates; ++gate) {
        auto record = readers::parseG2_data(json, maps, gate);
        reportReaderErrors(log, out, kGame, gate);
        addProblems(out, kGame, gate, G2Problems(record.get()));
    }
}

}  // namespace levelcheck
