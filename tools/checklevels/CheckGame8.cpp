// Game 8: per gate, every reason the game itself refuses the gate (G8Problems; a reason shared by
// all 30 gates, such as a bad symbol list, is reported once), then what only content review
// asks: a question kind the game names (others play as kind 3), a pass mark that needs play, and
// symbol lists that hold what their names say.
#include <map>
#include <string>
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
    std::vector<LevelProblems> refusals(kGates + 1);
    std::map<std::string, int> gatesWith;
    Violations content;
    for (int gate = 1; gate <= kGates; ++gate) {
        auto record = readers::parseG8_data(json, symbols, gate);
        reportReaderErrors(log, content, kGame, gate);
        if (gate == 1) {
            addAll(content, kGame, 0, "base/game8_1.json:",
                   numberSymbolProblems(record->odds, record->evens, record->vowels, record->consonants));
        }
        refusals[gate] = G8Problems(record.get());
        for (const LevelProblem& p : refusals[gate]) ++gatesWith[p.reason];
        if (record->mapnumber != gate) continue;
        addAll(content, kGame, gate, "", kindProblems("maptype", record->maptype));
        if (record->target < 1)
            content.add(kGame, gate, "target is " + std::to_string(record->target) + ": the level passes without play");
    }
    for (const auto& [reason, gates] : gatesWith) {
        if (gates == kGates) out.add(kGame, 0, reason);
    }
    for (int gate = 1; gate <= kGates; ++gate) {
        LevelProblems once;
        for (const LevelProblem& p : refusals[gate]) {
            if (gatesWith[p.reason] < kGates) once.push_back(p);
        }
        addProblems(out, kGame, gate, once);
    }
    for (const Violation& v : content.list()) out.add(v.game, v.gate, v.reason);
}

}  // namespace levelcheck
