// The player linked with the game library: the real GameApplication, with the host stand-in
// playing the host app's part. The game id and progress go in through PlatformInterface before
// the engine starts, exactly as the host calls them.
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

#include "GameApplication.h"
#include "GameOptions.h"
#include "HostStandIn.h"
#include "PlatformInterface.h"
#include "PlayerApp.h"
#include "data/ProgressList.h"

namespace player {

namespace {

class GamePlayerApp : public PlayerApp {
public:
    ~GamePlayerApp() override {
        if (PlatformInterface::hostChannel() == m_host.get()) PlatformInterface::setHostChannel(nullptr);
    }

    void addOptions(OptionTable& table) override { addGameOptions(table, m_options); }

    bool prepare(const PlayerOptions&, const PlayerPaths& paths, std::string&) override {
        m_host = std::make_unique<HostStandIn>(paths.dataDir, m_options.gameId);
        m_host->setReplyDelay(m_options.replyDelay);
        m_host->setResultsFile(m_options.resultsFile);
        if (m_options.hasProgress) m_host->setProgressText(m_options.progress);
        PlatformInterface::setHostChannel(m_host.get());
        PlatformInterface::setGameId(m_options.gameId);
        const std::string progress = m_host->progressText();
        // The library reads any text as the host would send it and logs what it made of it; a
        // person at the desktop hears it first.
        const std::string problem = progressTextProblem(progress.c_str());
        if (!problem.empty()) {
            std::cerr << "player: " << (m_options.hasProgress ? "--progress" : m_host->progressPath()) << ": "
                      << problem << "\n";
        }
        PlatformInterface::setGameData(progress.c_str());
        return true;
    }

    std::string missingContent(const std::vector<std::string>& dirs) const override {
        std::error_code ec;
        for (const std::string& dir : dirs) {
            if (std::filesystem::is_directory(std::filesystem::path(dir) / "base", ec)) return "";
        }
        std::string searched;
        for (const std::string& dir : dirs) searched += (searched.empty() ? "'" : ", '") + dir + "'";
        return "no content: none of the content folders (" + searched +
               ") holds base/ with the level files; point --resources or MG_RESOURCES at a Resources folder";
    }

    std::unique_ptr<engine::Application> createApplication() override { return std::make_unique<GameApplication>(); }

    HostPort* host() override { return m_host.get(); }

    std::string title() const override { return "game " + std::to_string(m_options.gameId); }

    // Headless without a script: the map, then gate 1's ready panel.
    std::string showcaseScript(const std::string& dir) const override {
        const std::string base = dir + "/game" + std::to_string(m_options.gameId);
        return "wait 0.5\nscreenshot \"" + base + "-map.png\"\ntap 150 1005\nwait 0.5\nscreenshot \"" + base +
               "-panel.png\"\nquit\n";
    }

private:
    GameOptions m_options;
    std::unique_ptr<HostStandIn> m_host;
};

}  // namespace

std::unique_ptr<PlayerApp> createPlayerApp() { return std::make_unique<GamePlayerApp>(); }

}  // namespace player
