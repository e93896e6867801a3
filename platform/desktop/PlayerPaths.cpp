/*
 * Works out where settings, player data and content live, from the options first and the
 * environment second. The settings and data folders are created and tested with a real write
 * before the paths are accepted, while content folders are only listed here.
 */
#include "PlayerPaths.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace player {

namespace fs = std::filesystem;

// A variable that is set but empty counts as unset.
static std::string envOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
    return fallback;
}

static std::string homeDir() { return envOr("HOME", "."); }

bool makeDirs(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // create_directories returns false for a folder that already exists, so the check afterwards
    // decides, not its result.
    return fs::is_directory(dir, ec);
}

// Whether a file can be made in `dir`: permissions alone do not say (root, read-only mounts).
static bool canWriteIn(const std::string& dir, std::string& why) {
    // The process id keeps two players started at the same time from removing each other's probe.
    const std::string probe = dir + "/.mindgates-write-check-" + std::to_string(getpid());
    FILE* f = std::fopen(probe.c_str(), "w");
    if (!f) {
        why = std::strerror(errno);
        return false;
    }
    std::fclose(f);
    std::remove(probe.c_str());
    return true;
}

std::string emptyContentReason(const std::string& dir) {
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
    if (!fs::exists(status)) return "is missing";
    if (!fs::is_directory(status)) return "is not a folder";
    if (fs::directory_iterator(dir, ec) == fs::directory_iterator()) return "is empty";
    return "";
}

bool resolvePaths(const std::string& dataDir, const std::vector<std::string>& extraResources, PlayerPaths& paths,
                  std::string& error) {
    paths.configDir = envOr("XDG_CONFIG_HOME", homeDir() + "/.config") + "/mindgates";
    paths.settingsFile = paths.configDir + "/settings.xml";
    // With XDG_DATA_HOME=/srv/d the result is /srv/d/mindgates; a folder given by option is used
    // as it is, with nothing appended.
    paths.dataDir = dataDir.empty() ? envOr("XDG_DATA_HOME", homeDir() + "/.local/share") + "/mindgates" : dataDir;
    for (const std::string* dir : {&paths.configDir, &paths.dataDir}) {
        if (!makeDirs(*dir)) {
            error = "cannot create the folder '" + *dir + "'";
            return false;
        }
        std::string why;
        if (!canWriteIn(*dir, why)) {
            error = "cannot write in the folder '" + *dir + "' (" + why + "): progress and settings could not be kept";
            return false;
        }
    }
    paths.resourceDirs = extraResources;
    // Last, so that the folders from the options are searched first.
    paths.resourceDirs.push_back(builtinResourceDir());
    return true;
}

}  // namespace player
