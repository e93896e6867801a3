// Game 6: what play refuses (G6Problems: seven tasks, boards of 2..7, paths of three, bomb
// counts), and content only: "task" matches the card's pass mark of five, the bombs asked for
// fit the free blocks (play would place fewer), and boards stay below the top bar.
#include "core/g6/G6Problems.h"
#include "data/LevelReaders.h"
#include "tools/checklevels/GameChecks.h"
#include "tools/checklevels/GameRules.h"
#include "tools/checklevels/ReaderLog.h"

namespace levelcheck {

void checkGame6(ContentFiles& files, Violations& out) {
    constexpr int kGame = 6;
    const char* json = files.levelFile(kGame, "game6.json", out);
    const char* maps = files.levelFile(kGame, "game6_1.json", out);
    if (!json || !maps) return;

    // Blocks are pitched by game 1's block image; the board must stay below the top bar.
    int w = 0, h = 0, barW = 0, barH = 0;
    const bool layout = files.imageSize("game1/normal.png", &w, &h) && files.imageSize("main/top_bg.png", &barW, &barH);

    ReaderLog log;
    for (int gate = 1; gate <= kGates; ++gate) {
        auto record = readers::parseG6_data(json, maps, gate);
        const bool refused = reportReaderErrors(log, out, kGame, gate);
        if (record->stage != gate) {
            if (!refused) out.add(kGame, gate, "no level entry with \"stage\" " + std::to_string(gate));
            continue;
        }
        addProblems(out, kGame, gate, G6Problems(record.get()));
        if (record->task != g6::kCardPassCount)
            out.add(kGame, gate,
                    "\"task\" " + std::to_string(record->task) +
                        " is the pass count the ready panel shows, but the result card passes at 5");
        const auto& tasks = record->listStep;
        for (size_t t = 0; t < tasks.size(); ++t) {
            if (!tasks[t]) continue;
            const G6_Data::_data& task = *tasks[t];
            const std::string where = "task " + std::to_string(t + 1) + ":";
            addAll(out, kGame, gate, where, bombTaskProblems(task.size, task.bomb, task.d_max));
            if (layout && task.size > 0) {
                BoardExtent board = centredBoardExtent(task.size, task.size, int(w + 5), int(h + 5), w, h);
                addAll(out, kGame, gate, where, boardFitProblems(board, 1334.f - barH, "the top bar"));
            }
        }
    }
}

}  // namespace levelcheck
