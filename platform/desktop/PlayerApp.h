#pragma once
// The application a player build runs, supplied at link time by whoever links the player:
// the engine demo today, the game library later. The player's main knows only this.

#include <memory>
#include <string>
#include <vector>

#include "PlayerOptions.h"
#include "PlayerPaths.h"

namespace engine {
class Application;
}

namespace player {

class HostPort;

class PlayerApp {
public:
    virtual ~PlayerApp() = default;

    // Adds the application's own rows to the option table (e.g. --game).
    virtual void addOptions(OptionTable& table) { (void)table; }
    // Called once the options are parsed and the folders exist, before the engine starts.
    // False (with `error` set) stops the player.
    virtual bool prepare(const PlayerOptions& options, const PlayerPaths& paths, std::string& error) {
        (void)options;
        (void)paths;
        (void)error;
        return true;
    }
    // What the content folders `dirs` (in search order) lack for this application to run, or "".
    virtual std::string missingContent(const std::vector<std::string>& dirs) const {
        (void)dirs;
        return "";
    }
    // Content folders of the application's own, searched after the built-in one.
    virtual std::vector<std::string> extraResourceDirs() const { return {}; }
    // Creates the engine application (it registers itself as Application::getInstance()).
    virtual std::unique_ptr<engine::Application> createApplication() = 0;
    // The host stand-in, or null when there is none. Owned by the PlayerApp.
    virtual HostPort* host() { return nullptr; }
    // Protocol commands the headless run without a script performs instead of the timed
    // screenshots ("" = the timed ones); screenshots go to `dir`.
    virtual std::string showcaseScript(const std::string& dir) const {
        (void)dir;
        return "";
    }
    // Short name for the start line ("engine demo", "game 3").
    virtual std::string title() const = 0;
};

// Defined by the linked application.
std::unique_ptr<PlayerApp> createPlayerApp();

}  // namespace player
