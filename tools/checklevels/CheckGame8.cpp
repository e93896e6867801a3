// Game 8: per gate, every reason the game itself refuses the gate (G8Problems; a reason shared
// by all 30 gates is reported once), then what only content review asks: a question kind the
// game names (others play as kind 3), a pass mark that needs play, and symbol lists that hold
// what their names say.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/g8/G8Problems.h"
#include "data/LevelReaders.h"
#include "tools/checklevels/GameChecks.h"
#include "tools/checklevels/GameRules.h"
#include "tools/checklevels/ReaderLog.h"

namespace levelcheck {

void checkGame8(ContentFiles& files, Violations& out) {
    constexpr int kGame = 8;
    const char* json = files.levelFile(kGame, "game8.json", out);
    const char* symbols = files.levelFile(kGame, "game8_1.json", out);
    if (!json || !symbols) return;

    ReaderLog log;
    std::vector<std::vector<std::string>> refusals(kGates + 1);
    std::map<std::string, int> gatesWith;
    Violations content;
    for (int gate = 1; gate <= kGates; ++gate) {
        auto record = readers::parseG8_data(json, symbols, gate);
        reportReaderErrors(log, content, kGame, gate);
        if (gate == 1) {
            addAll(content, kGame, 0, "base/game8_1.json:",
                   numberSymbolProblems(record->odds, record->evens, record->vowels, record->consonants));
        }
        refusals[gate] = G8Problems(*record);
        for (const std::string& reason : refusals[gate]) ++gatesWith[reason];
        if (record->mapnumber != gate) continue;
        addAll(content, kGame, gate, "", kindProblems("maptype", record->maptype));
        if (record->target < 1)
            content.add(kGame, gate, "target " + std::to_string(record->target) + ": the level passes without play");
    }
    for (const auto& [reason, gates] : gatesWith) {
        if (gates == kGates) out.add(kGame, 0, "play refuses every gate: " + reason);
    }
    for (int gate = 1; gate <= kGates; ++gate) {
        for (const std::string& reason : refusals[gate]) {
            if (gatesWith[reason] < kGates) out.add(kGame, gate, "play refuses the gate: " + reason);
        }
    }
    for (const Violation& v : content.list()) out.add(v.game, v.gate, v.reason);
}

}  // namespace levelcheck
