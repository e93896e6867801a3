// Game 9: what play refuses comes from the game's own check (G9Problems); here only what depends
// on the content as shipped: a stage entry for every gate, as many readable maps as the stage
// plays, and rows that fit the boards' images.
#include "core/g9/G9Problems.h"
#include "data/LevelReaders.h"
#include "tools/checklevels/GameChecks.h"
#include "tools/checklevels/ReaderLog.h"

namespace levelcheck {

void checkGame9(ContentFiles& files, Violations& out) {
    constexpr int kGame = 9;
    const char* json = files.levelFile(kGame, "game9.json", out);
    const char* maps = files.levelFile(kGame, "game9_1.json", out);
    if (!json || !maps) return;

    // Cells are square, sized by the board width: rows must fit the height of both boards.
    int playW = 0, playH = 0, targetW = 0, targetH = 0;
    const bool layout = files.imageSize("game9/g9_map_bg0.png", &playW, &playH) &&
                        files.imageSize("game9/g9_map_bg1.png", &targetW, &targetH);

    ReaderLog log;
    for (int gate = 1; gate <= kGates; ++gate) {
        auto record = readers::parseG9_data(json, maps, gate);
        const bool refused = reportReaderErrors(log, out, kGame, gate);
        if (record->task == 0 && record->maps.empty()) {
            if (!refused) out.add(kGame, gate, "no stage entry with \"stage_id\" " + std::to_string(gate));
            continue;
        }
        addProblems(out, kGame, gate, G9Problems(record.get()));
        // Playable, but the stage ends early and can never get full score.
        if (int(record->maps.size()) < record->task)
            out.add(kGame, gate,
                    "plays " + std::to_string(record->task) + " maps but only " + std::to_string(record->maps.size()) +
                        " are in game9_1.json");
        for (size_t m = 0; m < record->maps.size() && int(m) < record->task; ++m) {
            const G9_Data::_data& map = *record->maps[m];
            if (layout && map.cols > 0 &&
                (float(map.rows) * playW / map.cols > playH || float(map.rows) * targetW / map.cols > targetH))
                out.add(kGame, gate,
                        "map " + std::to_string(m + 1) + ": " + std::to_string(map.rows) +
                            " rows of square cells overflow the board images");
        }
    }
}

}  // namespace levelcheck
