// mg-all-gates [--game N]: every gate of every game (or of game N) played end to end by the bots,
// with the host stand-in's requests and stored progress checked; per game the wall time against
// the game time played. Exit 0 when every game played passed, 77 when the one asked for has no
// bot or no registered game (an id outside 1..10; a skip for CTest), 1 on any fault.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/kit/allgates/AllGates.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: mg-all-gates [--game N]   (N in 1..10; all games without it)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int only = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--game") == 0 && i + 1 < argc) {
            only = std::atoi(argv[++i]);
            if (only < 1 || only > 10) {
                return usage();
            }
        } else {
            return usage();
        }
    }
    int failed = 0, skipped = 0;
    size_t requests = 0;
    double wall = 0.0, game = 0.0;
    for (int id = only ? only : 1; id <= (only ? only : 10); ++id) {
        const mgtest::AllGatesRun run = mgtest::playAllGates(id);
        if (run.skipped) {
            ++skipped;
            std::printf("game %2d: skipped: %s\n", id, run.why.c_str());
            std::fflush(stdout);
            continue;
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
    std::printf("all: %zu requests, %.1f s game time in %.1f s wall, %d failed, %d skipped\n", requests, game, wall,
                failed, skipped);
    if (!only && !skipped && requests != 10u * 30u) {
        std::printf("all: %zu requests, not 300\n", requests);
        ++failed;
    }
    if (failed) {
        return 1;
    }
    if (only && skipped) {
        return 77;
    }
    return 0;
}
