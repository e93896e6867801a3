// Memory over the whole product: every game's 30 gates played end to end by the bots, one game
// after the other in one process (each with a fresh data folder, as mg-all-gates plays them).
// Counters: peak RSS (VmHWM), the resident size at the end of the first game's gate 30 and at the
// end of the last gate played, their difference (the drift over the other games' gates), and
// the gates played. Goal: peak at most 64 MB, drift at most 1 MB.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/kit/allgates/AllGates.h"

namespace {

// A "VmRSS:" / "VmHWM:" line of /proc/self/status, in MB; -1 when it cannot be read.
double statusMegabytes(const char* key) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) {
        return -1.0;
    }
    char line[256];
    double mb = -1.0;
    const size_t keyLength = std::strlen(key);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, key, keyLength) == 0) {
            mb = std::atof(line + keyLength) / 1024.0;  // kB
            break;
        }
    }
    std::fclose(f);
    return mb;
}

void BM_AllGatesMemory(benchmark::State& state) {
    for (auto _ : state) {
        int gatesPlayed = 0;
        int gamesPlayed = 0;
        double afterFirstGame = -1.0;
        double afterLast = -1.0;
        for (int id = 1; id <= 10; ++id) {
            const mgtest::AllGatesRun run = mgtest::playAllGates(id, [&](int gate) {
                ++gatesPlayed;
                afterLast = statusMegabytes("VmRSS:");
                if (gate == 30 && afterFirstGame < 0.0) {
                    afterFirstGame = afterLast;
                }
            });
            if (run.skipped) {
                std::fprintf(stderr, "game %d skipped: %s\n", id, run.why.c_str());
                continue;
            }
            if (!run.ok) {
                state.SkipWithError(("game " + std::to_string(id) + ": " + run.why).c_str());
                return;
            }
            ++gamesPlayed;
        }
        state.counters["peak_rss_mb"] = statusMegabytes("VmHWM:");
        state.counters["rss_after_first_game_mb"] = afterFirstGame;
        state.counters["rss_at_end_mb"] = afterLast;
        state.counters["drift_mb"] = afterLast - afterFirstGame;
        state.counters["gates"] = gatesPlayed;
        state.counters["games"] = gamesPlayed;
    }
}

}  // namespace

BENCHMARK(BM_AllGatesMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char** argv) {
#ifdef MG_BUILTIN_RESOURCES
    setenv("MG_RESOURCES", MG_BUILTIN_RESOURCES, 0);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
