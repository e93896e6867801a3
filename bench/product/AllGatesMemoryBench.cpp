// Memory over the whole product: every game's 30 gates played end to end by the bots, one game
// after the other in one process (each with a fresh data folder, as mg-all-gates plays them),
// then game 1 once more. Goal: peak at most 64 MB, drift at most 1 MB.
//
// Counters:
//   peak_rss_mb          the high-water resident size (VmHWM)
//   rss_gate30_mb        resident size on game 1's gate 30 result card
//   rss_gate300_mb       the same on game 10's gate 30 (the 300th gate)
//   drift_mb             their difference
//   drift_anon_mb        the part of it that is heap and stacks (RssAnon); the rest is pages
//                        of code and fonts first touched by the later games
//   heap_drift_mb        live heap bytes at the two points
//   replay_drift_mb      game 1's gate 30 again after all the others, against its first time
//   replay_drift_anon_mb the heap-and-stacks part of it
//   drift_untrimmed_mb   drift_mb read without trimming first (see below)
//
// Every resident size is read after malloc_trim(0). glibc raises its mmap threshold after the
// first big free, so from the second game on texture pixels come from the heap and stay
// resident after they are freed; that is the allocator keeping pages for reuse, and it
// would show as several MB of drift that no code of ours holds. drift_untrimmed_mb shows it.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/allgates/AllGates.h"

namespace {

// A "Key:" line of /proc/self/status (VmRSS, VmHWM, RssAnon...), in MB; -1 when unreadable.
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

// What the process holds at one moment.
struct MemoryReading {
    double untrimmedRss = -1.0;
    double rss = -1.0;
    double anon = -1.0;
    double heap = -1.0;
};

MemoryReading readMemory() {
    MemoryReading r;
    r.untrimmedRss = statusMegabytes("VmRSS:");
    malloc_trim(0);
    r.rss = statusMegabytes("VmRSS:");
    r.anon = statusMegabytes("RssAnon:");
    const struct mallinfo2 heap = mallinfo2();
    r.heap = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
    return r;
}

void BM_AllGatesMemory(benchmark::State& state) {
    for (auto _ : state) {
        int gatesPlayed = 0;
        int gamesPlayed = 0;
        MemoryReading firstGate30;
        MemoryReading lastGate;
        MemoryReading replayGate30;
        // Games 1..10, then game 1 again (the 11th run).
        for (int run = 1; run <= 11; ++run) {
            const int id = run <= 10 ? run : 1;
            const mgtest::AllGatesRun played =
                mgtest::playAllGates(id, [&](mgtest::GameSession&, int gate) -> std::string {
                    if (run <= 10) {
                        ++gatesPlayed;
                    }
                    if (gate != 30) {
                        return "";
                    }
                    const MemoryReading now = readMemory();
                    if (run == 11) {
                        replayGate30 = now;
                        return "";
                    }
                    lastGate = now;
                    if (firstGate30.rss < 0.0) {
                        firstGate30 = now;
                    }
                    return "";
                });
            if (!played.ok) {
                state.SkipWithError(("game " + std::to_string(id) + ": " + played.why).c_str());
                return;
            }
            if (run <= 10) {
                ++gamesPlayed;
            }
        }
        state.counters["peak_rss_mb"] = statusMegabytes("VmHWM:");
        state.counters["rss_gate30_mb"] = firstGate30.rss;
        state.counters["rss_gate300_mb"] = lastGate.rss;
        state.counters["drift_mb"] = lastGate.rss - firstGate30.rss;
        state.counters["drift_anon_mb"] = lastGate.anon - firstGate30.anon;
        state.counters["heap_drift_mb"] = lastGate.heap - firstGate30.heap;
        state.counters["replay_drift_mb"] = replayGate30.rss - firstGate30.rss;
        state.counters["replay_drift_anon_mb"] = replayGate30.anon - firstGate30.anon;
        state.counters["drift_untrimmed_mb"] = lastGate.untrimmedRss - firstGate30.untrimmedRss;
        state.counters["gates"] = gatesPlayed;
        state.counters["games"] = gamesPlayed;
    }
}

}  // namespace

BENCHMARK(BM_AllGatesMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

BENCHMARK_MAIN();
