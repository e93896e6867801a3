#pragma once
// The game library's rows of the player's option table: which game, the progress handed over,
// and how the host stand-in answers.

#include <string>

#include "PlayerOptions.h"

namespace player {

struct GameOptions {
    int gameId = 3;
    bool hasProgress = false;
    std::string progress;     // --progress: handed to the library exactly as given
    float replyDelay = 0.3f;  // seconds; negative: never (only the `reply` command answers)
    std::string resultsFile;  // each request appended as a JSON line
};

// Adds --game, --progress, --reply-delay and --results, writing into `options` (which must
// outlive the table's parse).
void addGameOptions(OptionTable& table, GameOptions& options);

}  // namespace player
