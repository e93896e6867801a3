// Game 1: seven tasks per gate, each a board the builder can fill and a mission it can ask.
#include <vector>

#include "core/g1/G1Problems.h"
#include "data/LevelReaders.h"
#include "tools/checklevels/GameChecks.h"
#include "tools/checklevels/GameRules.h"
#include "tools/checklevels/ReaderLog.h"

namespace levelcheck {

void checkGame1(ContentFiles& files, Violations& out) {
    constexpr int kGame = 1, kTasks = 7;
    const char* json = files.levelFile(kGame, "game1.json", out);
    if (!json) return;

    // The board is pitched by the block image and must stay below the mission banner.
    int w = 0, h = 0, bannerW = 0, bannerH = 0;
    // If either image cannot be measured, only the board fit is skipped; the tasks are still
    // checked.
    const bool layout =
        files.imageSize("game1/normal.png", &w, &h) && files.imageSize("game1/missionBg.png", &bannerW, &bannerH);
    // The banner is centred on y 1067.2, so half its height leads to its lower edge: a height of
    // 100 gives 1017.2.
    const float bannerBottom = 1067.2f - bannerH / 2.f;

    // Alive across all the parses, and emptied into the report after each one, so that a reader
    // message is booked under the gate that caused it.
    ReaderLog log;
    for (int gate = 1; gate <= kGates; ++gate) {
        auto record = readers::parseG1_data(json, gate);
        const bool refused = reportReaderErrors(log, out, kGame, gate);
        const auto& tasks = record->listStep;
        if (tasks.empty()) {
            // A gate whose reader errors were already reported does not get a second message for
            // the same cause.
            if (!refused) out.add(kGame, gate, "no level entry \"map_" + std::to_string(gate) + "\" with tasks");
            continue;
        }
        addProblems(out, kGame, gate, G1Problems(record.get()));
        // Looks at no more than the first seven tasks, and at fewer when the list is short.
        for (size_t t = 0; t < tasks.size() && t < size_t(kTasks); ++t) {
            if (!tasks[t]) continue;
            const G1_Data::_data& task = *tasks[t];
            const std::string where = "task " + std::to_string(t + 1) + ":";
            std::vector<int> mission(task.mission, task.mission + 6);
            addAll(out, kGame, gate, where, memoryContentProblems(task.size[0], task.size[1], task.units, mission));
            if (layout && task.size[0] > 0 && task.size[1] > 0) {
                // The pitch is the block plus a gap of 10, so a block 100 wide repeats every 110.
                BoardExtent board = centredBoardExtent(task.size[0], task.size[1], int(w + 10), int(h + 10), w, h);
                addAll(out, kGame, gate, where, boardFitProblems(board, bannerBottom, "the mission banner"));
            }
        }
    }
}

}  // namespace levelcheck
