// Game 4: each gate's record through the game's own playability check (G4Problems, with more
// seeded replays of every question shape than the ready panel uses), plus what only content
// decides: the pass mark the ready panel promises and time enough for every question.
#include "core/g4/G4Problems.h"
#include "data/LevelReaders.h"
#include "tools/checklevels/GameChecks.h"
#include "tools/checklevels/ReaderLog.h"

namespace levelcheck {

namespace {

constexpr int kReplays = 300;
// The ready panel asks for "最后给出5个正确答案".
constexpr int kPanelAim = 5;
// An answer's mark sequence takes 1.1 s; a player needs a moment to compare the pictures too.
constexpr double kSecondsPerQuestion = 3.0;

}  // namespace

void checkGame4(ContentFiles& files, Violations& out) {
    constexpr int kGame = 4;
    const char* json = files.levelFile(kGame, "game4.json", out);
    const char* catalogue = files.levelFile(kGame, "game4_question.json", out);
    if (!json || !catalogue) return;

    ReaderLog log;
    for (int gate = 1; gate <= kGates; ++gate) {
        auto record = readers::parseG4_data(json, catalogue, gate);
        const bool refused = reportReaderErrors(log, out, kGame, gate);
        if (record->stage_id != gate) {
            if (!refused) out.add(kGame, gate, "no stage entry with \"stage_id\" " + std::to_string(gate));
            continue;
        }
        addProblems(out, kGame, gate, G4Problems(record.get(), kReplays));
        if (record->stage_aim != kPanelAim)
            out.add(kGame, gate,
                    "stage_aim " + std::to_string(record->stage_aim) +
                        " differs from the 5 right answers the ready panel asks for");
        if (record->stage_time < kSecondsPerQuestion * record->question_number)
            out.add(kGame, gate,
                    "stage_time " + std::to_string(record->stage_time) + " s leaves under " +
                        std::to_string(int(kSecondsPerQuestion)) + " s for each of " +
                        std::to_string(record->question_number) + " questions");
    }
}

}  // namespace levelcheck
