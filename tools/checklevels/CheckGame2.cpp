// Game 2: six tasks per gate with balls to follow and speed and spin lists play can step through.
#include "data/LevelReaders.h"
#include "tools/checklevels/GameChecks.h"
#include "tools/checklevels/GameRules.h"
#include "tools/checklevels/ReaderLog.h"

namespace levelcheck {

void checkGame2(ContentFiles& files, Violations& out) {
    constexpr int kGame = 2, kTasks = 6;
    const char* json = files.levelFile(kGame, "game2.json", out);
    const char* maps = files.levelFile(kGame, "game2_1.json", out);
    if (!json || !maps) return;

    ReaderLog log;
    for (int gate = 1; gate <= kGates; ++gate) {
        auto record = readers::parseG2_data(json, maps, gate);
        reportReaderErrors(log, out, kGame, gate);
        const auto& tasks = record->listStep;
        if (tasks.size() < size_t(kTasks)) {
            out.add(kGame, gate, "has " + std::to_string(tasks.size()) + " tasks (play needs 6)");
        }
        for (size_t t = 0; t < tasks.size() && t < size_t(kTasks); ++t) {
            const G2_Data::_data& task = *tasks[t];
            addAll(out, kGame, gate, "task " + std::to_string(t + 1) + ":",
                   ballTaskProblems(task.first_units, task.second_units, task.speed, task.spin));
        }
    }
}

}  // namespace levelcheck
