// mg-screens: the screens of one game (or of every game) as PNG files.
//
//   mg-screens --game N|all [--out DIR]
//
// Each game: its map (gates in every state), the ready panel of its chosen gate, and, when the
// game has a screens driver, its play and result screens (game<N>-map.png, -panel, -play,
// -result, ...). Runs headless on the test kit with a fresh data folder.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tests/kit/GameSession.h"
#include "tests/kit/Progress.h"
#include "tools/screens/Screens.h"

namespace {

constexpr int kGames = 10;

// Open, full score, passed and locked gates on the map; the shown gate open.
std::string mapProgress(int gate) {
    std::vector<int> states = {2, 4, 3, 1, 4, 3, 4, 2, 1, 1, 3, 1, 2, 4};
    if (gate > static_cast<int>(states.size())) {
        states.resize(static_cast<size_t>(gate), 1);
    }
    states[static_cast<size_t>(gate - 1)] = 2;
    return mgtest::progressText(states);
}

bool shootGame(int game, const std::string& out) {
    const screens::DriverRow* row = screens::driverFor(game);
    const int gate = row ? row->gate : 1;
    mgtest::GameSession session;
    bool sessionFailed = false;  // e.g. a stale frame, in the comparison mode
    session.setFailureSink([&sessionFailed, game](const std::string& why) {
        sessionFailed = true;
        std::fprintf(stderr, "mg-screens: game %d: %s\n", game, why.c_str());
    });
    session.setDrawOnlyOnCapture(true);
    if (!session.start(game, mapProgress(gate), true)) {
        std::fprintf(stderr, "mg-screens: game %d did not start\n", game);
        return false;
    }
    screens::Shots shots(session, game, gate, out);
    session.wait(0.5f);
    if (!shots.shoot("map")) {
        return false;
    }
    if (!session.openGate(gate)) {
        return shots.fail("gate " + std::to_string(gate) + " opened no ready panel");
    }
    session.wait(0.1f);
    if (!shots.shoot("panel")) {
        return false;
    }
    const bool ok = !row || row->play(shots);
    session.stop();
    return ok && !sessionFailed;
}

int usage() {
    std::fprintf(stderr, "usage: mg-screens --game N|all [--out DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    std::string out = "screenshots";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--game" || arg == "--out") && i + 1 < argc) {
            (arg == "--game" ? game : out) = argv[++i];
        } else {
            return usage();
        }
    }
    std::vector<int> games;
    if (game == "all") {
        for (int g = 1; g <= kGames; ++g) {
            games.push_back(g);
        }
    } else {
        const int g = std::atoi(game.c_str());
        if (g < 1 || g > kGames || std::to_string(g) != game) {
            return usage();
        }
        games.push_back(g);
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    int failed = 0;
    for (int g : games) {
        failed += shootGame(g, out) ? 0 : 1;
    }
    return failed ? 1 : 0;
}
