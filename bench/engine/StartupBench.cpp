// (c) Process start to the first frame drawn, headless: the player is started with a script
// that runs one frame and saves it as a PNG; the clock stops when the screenshot's "ok" arrives.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

void BM_StartToFirstFrame(benchmark::State& state) {
    const std::string dir = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/mg-startup-bench";
    std::system(("mkdir -p '" + dir + "'").c_str());
    const std::string script = dir + "/first-frame.txt";
    std::ofstream(script) << "frames 1\nscreenshot " << dir << "/first-frame.png\nquit\n";
    const std::string cmd = "XDG_CONFIG_HOME='" + dir + "/config' XDG_DATA_HOME='" + dir +
                            "/data' '" MG_PLAYER "' --headless --script '" + script + "' 2>/dev/null";
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        FILE* out = popen(cmd.c_str(), "r");
        if (!out) {
            state.SkipWithError("cannot start the player");
            return;
        }
        char line[256];
        bool drawn = false;
        int answers = 0;
        while (!drawn && std::fgets(line, sizeof line, out)) drawn = std::string(line) == "ok\n" && ++answers == 2;
        auto firstFrame = std::chrono::steady_clock::now();
        pclose(out);
        if (!drawn) {
            state.SkipWithError("the player drew no frame");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(firstFrame - start).count());
    }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
