// mg-all-gates [--game N] [--requests]: every gate of every game (or of game N) played end to end by the bots,
// with the host stand-in's requests and stored progress checked; per game the wall time against
// the game time played. Exit 0 when every game asked for passed, 1 on any fault (a game without
// its bot or its registry row is one). A clock-seeded game prints its seed; MG_BOT_SEED replays it.
// --requests also prints every request the host received and the progress it stored, so two
// builds can be compared line by line.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/allgates/AllGates.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: mg-all-gates [--game N] [--requests]   (N in 1..10; all games without it)\n");
    return 2;
}

void printRequests(const mgtest::AllGatesRun& run) {
    for (const HostRequest& r : run.requests) {
        std::printf("request: user \"%s\" game \"%s\" gate \"%s\" stars %d extra \"%s\"\n", r.user.c_str(),
                    r.game.c_str(), r.gate.c_str(), r.stars, r.extra.c_str());
    }
    std::string stored;
    for (int state : run.stored) {
        stored += (stored.empty() ? "" : ",") + std::to_string(state);
    }
    std::printf("stored: %s\n", stored.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    int only = 0;
    bool listRequests = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--requests") == 0) {
            listRequests = true;
        } else if (std::strcmp(argv[i], "--game") == 0 && i + 1 < argc) {
            only = std::atoi(argv[++i]);
            if (only < 1 || only > 10) {
                return usage();
            }
        } else {
            return usage();
        }
    }
    int failed = 0;
    size_t requests = 0;
    double wall = 0.0, game = 0.0;
    for (int id = only ? only : 1; id <= (only ? only : 10); ++id) {
        const mgtest::AllGatesRun run = mgtest::playAllGates(id);
        if (!run.seed.empty()) {
            std::printf("%s\n", run.seed.c_str());
        }
        if (listRequests) {
            printRequests(run);
        }
        requests += run.requests.size();
        wall += run.wallSeconds;
        game += run.gameSeconds;
        if (!run.ok) {
            ++failed;
        }
        std::printf("game %2d: %s, %zu requests, %.1f s game time in %.1f s wall (%.1fx)%s%s\n", id,
                    run.ok ? "30 gates at full score" : "FAILED", run.requests.size(), run.gameSeconds, run.wallSeconds,
                    run.wallSeconds > 0.0 ? run.gameSeconds / run.wallSeconds : 0.0, run.ok ? "" : ": ",
                    run.ok ? "" : run.why.c_str());
        std::fflush(stdout);
    }
    std::printf("all: %zu requests, %.1f s game time in %.1f s wall, %d failed\n", requests, game, wall, failed);
    if (!only && requests != 10u * 30u) {
        std::printf("all: %zu requests, not 300\n", requests);
        ++failed;
    }
    return failed ? 1 : 0;
}
