/*
 * Works out the player's folders from the options and the environment, creates the config and data
 * folders, and lists the content folders in search order.
 */
#include "PlayerPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace player {

namespace fs = std::filesystem;

static std::string envOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset.
    if (value && *value) return value;
    return fallback;
}

static std::string homeDir() { return envOr("HOME", "."); }

bool makeDirs(const std::string& dir) {
    std::error_code ec;
    // create_directories returns false for a folder that already exists, so is_directory decides
    // the result.
    fs::create_directories(dir, ec);
    return fs::is_directory(dir, ec);
}

bool resolvePaths(const std::string& dataDir, const std::vector<std::string>& extraResources, PlayerPaths& paths,
                  std::string& error) {
    paths.configDir = envOr("XDG_CONFIG_HOME", homeDir() + "/.config") + "/mindgates";
    paths.settingsFile = paths.configDir + "/settings.xml";
    // A folder from the options is used as given; only the default gets "/mindgates".
    paths.dataDir = dataDir.empty() ? envOr("XDG_DATA_HOME", homeDir() + "/.local/share") + "/mindgates" : dataDir;
    for (const std::string* dir : {&paths.configDir, &paths.dataDir}) {
        if (!makeDirs(*dir)) {
            error = "cannot create the folder '" + *dir + "'";
            return false;
        }
    }
    paths.resourceDirs = extraResources;
    paths.resourceDirs.push_back(builtinResourceDir());
    return true;
}

}  // namespace player
