#pragma once
// Where the player keeps things: stored settings, player data, content folders.

#include <string>
#include <vector>

#include "platform/desktop/ContentFolder.h"

namespace player {

struct PlayerPaths {
    std::string configDir;                  // stored settings live here
    std::string settingsFile;               // configDir + "/settings.xml"
    std::string dataDir;                    // progress and other player data
    std::vector<std::string> resourceDirs;  // search order: --resources dirs, then the built-in one
};

// Resolves and creates the folders. `dataDir` and `extraResources` come from the options.
// False with `error` set when a folder cannot be created or written in: progress is stored at
// the end of a level, too late to say so.
bool resolvePaths(const std::string& dataDir, const std::vector<std::string>& extraResources, PlayerPaths& paths,
                  std::string& error);

// Creates `dir` and its parents; true if it exists afterwards.
bool makeDirs(const std::string& dir);

// Why the content folder `dir` adds nothing ("is missing", "is not a folder", "is empty"), or ""
// when it holds something.
std::string emptyContentReason(const std::string& dir);

}  // namespace player
