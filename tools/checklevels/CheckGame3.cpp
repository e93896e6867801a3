// Game 3: a colour table of at least two distinct words, cards, a reachable pass mark, a clock,
// and (for picture questions) the pictures the table names.
#include <set>

#include "data/LevelReaders.h"
#include "tools/checklevels/GameChecks.h"
#include "tools/checklevels/GameRules.h"
#include "tools/checklevels/ReaderLog.h"
#include "tools/checklevels/TimedQuestionGate.h"

namespace levelcheck {

namespace {

void checkColours(const G3_Data& record, ContentFiles& files, Violations& out) {
    constexpr int kGame = 3;
    if (record.units.size() < 2) {
        out.add(kGame, 0, "base/game3_1.json yields " + std::to_string(record.units.size()) +
                              " colours (play needs 2 to draw a different one)");
    }
    std::set<std::string> words;
    const bool art = files.hasImages("game3");
    for (const G3_Data::_data* c : record.units) {
        if (c->name.empty()) out.add(kGame, 0, "a colour has no word");
        else if (!words.insert(c->name).second)
            out.add(kGame, 0, "colour word \"" + c->name + "\" is used twice: its questions have two answers");
        if (art && !files.exists("game3/" + c->image))
            out.add(kGame, 0, "colour \"" + c->name + "\" names the picture game3/" + c->image +
                                  ", which does not exist");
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
        checkTimedQuestionGate(*record, refused, kGame, gate, out);
    }
}

}  // namespace levelcheck
