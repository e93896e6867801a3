// Game 6: seven tasks per gate (the result card counts seven and passes at five), boards whose
// free blocks hold every bomb whatever path is laid, and boards that fit the screen.
#include "data/LevelReaders.h"
#include "tools/checklevels/GameChecks.h"
#include "tools/checklevels/GameRules.h"
#include "tools/checklevels/ReaderLog.h"

namespace levelcheck {

void checkGame6(ContentFiles& files, Violations& out) {
    constexpr int kGame = 6, kTasks = 7, kCardPass = 5;
    const char* json = files.levelFile(kGame, "game6.json", out);
    const char* maps = files.levelFile(kGame, "game6_1.json", out);
    if (!json || !maps) return;

    // Blocks are pitched by game 1's block image; the board must stay below the top bar.
    int w = 0, h = 0, barW = 0, barH = 0;
    const bool layout = files.imageSize("game1/normal.png", &w, &h) &&
                        files.imageSize("main/top_bg.png", &barW, &barH);

    ReaderLog log;
    for (int gate = 1; gate <= kGates; ++gate) {
        auto record = readers::parseG6_data(json, maps, gate);
        const bool refused = reportReaderErrors(log, out, kGame, gate);
        if (record->stage != gate) {
            if (!refused) out.add(kGame, gate, "no level entry with \"stage\" " + std::to_string(gate));
            continue;
        }
        const auto& tasks = record->listStep;
        if (tasks.size() != size_t(kTasks))
            out.add(kGame, gate, "has " + std::to_string(tasks.size()) +
                                     " tasks (the result card counts 7)");
        if (record->task != kCardPass)
            out.add(kGame, gate, "\"task\" " + std::to_string(record->task) +
                                     " is the pass count the ready panel shows, but the result card passes at 5");
        for (size_t t = 0; t < tasks.size(); ++t) {
            const G6_Data::_data& task = *tasks[t];
            const std::string where = "task " + std::to_string(t + 1) + ":";
            addAll(out, kGame, gate, where, bombTaskProblems(task.size, task.bomb, task.d_max));
            if (layout && task.size > 0) {
                BoardExtent board =
                    centredBoardExtent(task.size, task.size, int(w + 5), int(h + 5), w, h);
                addAll(out, kGame, gate, where, boardFitProblems(board, 1334.f - barH, "the top bar"));
            }
        }
    }
}

}  // namespace levelcheck
