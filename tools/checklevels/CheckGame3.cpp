// Game 3: a colour table of at least two distinct words, cards, a reachable pass mark, a clock,
// and (for picture questions) the pictures the table names.
#include <set>

#include "core/g3/G3Problems.h"
#include "data/LevelReaders.h"
#include "tools/checklevels/GameChecks.h"
#include "tools/checklevels/GameRules.h"
#include "tools/checklevels/ReaderLog.h"

namespace levelcheck {

namespace {

// The colour table is the same for every gate: its faults are reported once.
void checkColours(const G3_Data& record, ContentFiles& files, Violations& out) {
    constexpr int kGame = 3;
    if (record.units.size() < 2) {
        out.add(kGame, 0,
                "base/game3_1.json yields " + std::to_string(record.units.size()) +
                    " colours (play needs 2 to draw a different one)");
    }
    std::set<std::string> words;
    const bool art = files.hasImages("game3");
    for (const G3_Data::_data* c : record.units) {
        if (c->name.empty())
            out.add(kGame, 0, "a colour has no word");
        else if (!words.insert(c->name).second)
            out.add(kGame, 0, "colour word \"" + c->name + "\" is used twice: its questions have two answers");
        if (art && !files.exists("game3/" + c->image))
            out.add(kGame, 0,
                    "colour \"" + c->name + "\" names the picture game3/" + c->image + ", which does not exist");
    }
}

}  // namespace

void checkGame3(ContentFiles& files, Violations& out) {
    constexpr int kGame = 3;
    const char* json = files.levelFile(kGame, "game3.json", out);
    const char* colours = files.levelFile(kGame, "game3_1.json", out);
    if (!json || !colours) return;

    ReaderLog log;
    for (int gate = 1; gate <= kGates; ++gate) {
        auto record = readers::parseG3_data(json, colours, gate);
        const bool refused = reportReaderErrors(log, out, kGame, gate);
        if (gate == 1) checkColours(*record, files, out);
        if (record->mapnumber != gate) {
            if (!refused) out.add(kGame, gate, "no level entry with \"mapnumber\" " + std::to_string(gate));
            continue;
        }
        LevelProblems problems = G3Problems(record.get());
        // The colour table's fault is reported once above, not for every gate.
        std::erase_if(problems,
                      [](const LevelProblem& p) { return p.reason.find("colour table") != std::string::npos; });
        addProblems(out, kGame, gate, problems);
        // Content beyond what play needs: a pass mark that asks something, a clock that runs.
        if (record->target < 1)
            out.add(kGame, gate, "target is " + std::to_string(record->target) + ": the level passes without play");
        addAll(out, kGame, gate, "", timeProblems("time", record->time));
    }
}

}  // namespace levelcheck
