// mindgates-player: the game on a desktop, in a window or headless, by hand or by script.

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "PlayerApp.h"
#include "PlayerOptions.h"
#include "PlayerPaths.h"
#include "PlayerSession.h"
#include "ScriptRunner.h"

namespace {

// Standard input yields exit code 0 even after errors, as the driving program gets them as
// answers; a file yields 1 if it cannot be read or fails.
int runScript(player::PlayerSession& session, const std::string& script) {
    player::ScriptRunner runner(session, std::cout);
    if (script == "-") {
        runner.run(std::cin, false);
        return 0;
    }
    std::ifstream file(script);
    if (!file) {
        std::cerr << "player: cannot read the script '" << script << "'\n";
        return 1;
    }
    bool ok = runner.run(file, true);
    // A window stays open for play once the script is done, unless it quit.
    if (ok && session.windowed() && !runner.quitRequested() && !session.ended()) return session.runInteractive();
    return ok ? 0 : 1;
}

std::string showcaseDir(const player::PlayerPaths& paths) {
    // An unset and an empty variable both fall back to the data folder.
    const char* dir = std::getenv("MG_SCREENSHOT_DIR");
    return dir && *dir ? dir : paths.dataDir + "/screenshots";
}

}  // namespace

// Exits with 2 for bad options or missing content and 1 for other setup failures; past that the
// code comes from the run itself. The app is made first because it adds its own options to the
// table before parsing.
int main(int argc, char** argv) {
    std::unique_ptr<player::PlayerApp> app = player::createPlayerApp();
    player::OptionTable table = player::OptionTable::standard();
    app->addOptions(table);

    player::PlayerOptions options;
    std::string error;
    if (!table.parse(argc, argv, options, error)) {
        std::cerr << "player: " << error << "\n\n" << table.helpText("mindgates-player");
        return 2;
    }
    if (options.help) {
        std::cout << table.helpText("mindgates-player");
        return 0;
    }

    player::PlayerPaths paths;
    if (!player::resolvePaths(options.dataDir, options.resourceDirs, paths, error)) {
        std::cerr << "player: " << error << "\n";
        return 1;
    }
    // Warns and carries on, for the folders named in the options; the app's own are appended below
    // and judged together with them by missingContent().
    for (const std::string& dir : options.resourceDirs) {
        const std::string reason = player::emptyContentReason(dir);
        if (!reason.empty()) std::cerr << "player: --resources '" << dir << "' " << reason << ": it adds nothing\n";
    }
    for (const std::string& dir : app->extraResourceDirs()) paths.resourceDirs.push_back(dir);
    const std::string missing = app->missingContent(paths.resourceDirs);
    if (!missing.empty()) {
        std::cerr << "player: " << missing << "\n";
        return 2;
    }
    if (!app->prepare(options, paths, error)) {
        std::cerr << "player: " << error << "\n";
        return 1;
    }

    // Starts SDL without a subsystem. The returns above leave before it, so they owe no
    // SDL_Quit().
    if (SDL_Init(0) != 0) {
        std::cerr << "player: SDL does not start: " << SDL_GetError() << "\n";
        return 1;
    }
    int code = 0;
    {
        // The inner block destroys the session before app.reset() and SDL_Quit(): it holds
        // references to the app, the options and the paths, and its window needs SDL running.
        player::PlayerSession session(options, paths, *app, std::cout, std::cerr);
        if (!session.start(error)) {
            std::cerr << "player: " << error << "\n";
            code = 1;
        } else if (!options.script.empty()) {
            code = runScript(session, options.script);
        } else if (session.windowed()) {
            code = session.runInteractive();
        } else {
            std::string dir = showcaseDir(paths);
            if (!player::makeDirs(dir)) {
                std::cerr << "player: cannot create '" << dir << "'\n";
                code = 1;
            } else {
                std::cout << "player: headless " << app->title() << ", screenshots in " << dir << "\n";
                // An app's own showcase script goes through the same runner as a script file and
                // stops at its first error; an empty one selects the session's built-in showcase.
                const std::string tour = app->showcaseScript(dir);
                if (tour.empty()) {
                    code = session.runShowcase(dir);
                } else {
                    std::istringstream in(tour);
                    player::ScriptRunner runner(session, std::cout);
                    code = runner.run(in, true) ? 0 : 1;
                }
            }
        }
        // Printed while the session still exists, and also after a failed start.
        if (options.frameStats) std::cout << "stats " << session.frameStatsLine() << std::endl;
    }
    app.reset();
    SDL_Quit();
    return code;
}
