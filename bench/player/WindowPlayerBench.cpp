// The window player under a virtual display (Xvfb, so an OpenGL ES 2 context on Mesa), drawing every
// frame ("before": --draw-every-frame) and drawing only changed frames ("after"), in one run:
//   - idle on the level-select map, then idle on each game's ready panel (the player's own loop,
//     no script running): frames drawn per second and CPU time per wall second;
//   - a scripted level of every game (start pressed, then left to run): the same two figures.
// The player reports its frames through the protocol's `stats` command; CPU time is read from
// /proc for exactly the measured span. Counters: drawn_per_s, cpu_pct (percent of one core).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kIdleSeconds = 2.0;
constexpr double kLevelSeconds = 6.0;

std::string tempRoot() {
    const char* t = std::getenv("TMPDIR");
    return std::string(t && *t ? t : "/tmp") + "/mg-window-bench";
}

// One Xvfb for the whole run.
class VirtualDisplay {
public:
    static VirtualDisplay& get() {
        static VirtualDisplay display;
        return display;
    }
    bool ok() const { return !m_name.empty(); }
    const std::string& name() const { return m_name; }
    ~VirtualDisplay() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

private:
    VirtualDisplay() {
        for (int n = 91; n < 120 && m_name.empty(); ++n) {
            if (access(("/tmp/.X" + std::to_string(n) + "-lock").c_str(), F_OK) == 0) continue;
            const std::string display = ":" + std::to_string(n);
            pid_t pid = fork();
            if (pid == 0) {
                int null = open("/dev/null", O_WRONLY);
                dup2(null, 1);
                dup2(null, 2);
                execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                       static_cast<char*>(nullptr));
                _exit(127);
            }
            if (pid < 0) return;
            // Ready once its socket is there (or it died: try the next number).
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            for (int i = 0; i < 100; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (waitpid(pid, nullptr, WNOHANG) == pid) break;
                if (access(socket.c_str(), F_OK) == 0) {
                    m_pid = pid;
                    m_name = display;
                    break;
                }
            }
            if (m_name.empty() && waitpid(pid, nullptr, WNOHANG) == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
    }
    pid_t m_pid = -1;
    std::string m_name;
};

// The player as a child process, its standard output read line by line.
class Player {
public:
    Player(const std::vector<std::string>& args, const std::string& display) {
        int out[2];
        if (pipe(out) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(out[1], 1);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            close(out[0]);
            if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
            std::vector<char*> argv;
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        m_out = fdopen(out[0], "r");
    }
    ~Player() {
        stop();
        if (m_out) fclose(m_out);
    }
    bool running() const { return m_pid > 0 && m_out; }

    // The next line starting with `prefix` ("" and false at the end of the output).
    bool readUntil(const std::string& prefix, std::string& line) {
        char buf[4096];
        while (m_out && std::fgets(buf, sizeof buf, m_out)) {
            line = buf;
            if (line.rfind(prefix, 0) == 0) return true;
        }
        return false;
    }
    // User + system CPU seconds so far.
    double cpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(m_pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        size_t close = text.rfind(')');
        if (close == std::string::npos) return 0;
        std::istringstream fields(text.substr(close + 2));
        std::string f;
        long utime = 0, stime = 0;
        for (int i = 3; fields >> f; ++i) {
            if (i == 14) utime = std::atol(f.c_str());
            if (i == 15) {
                stime = std::atol(f.c_str());
                break;
            }
        }
        return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    // SIGTERM (SDL turns it into a quit), then the exit.
    void stop() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    FILE* m_out = nullptr;
};

// "stats frames=N drawn=M" -> M.
long drawnIn(const std::string& line) {
    size_t at = line.find("drawn=");
    return at == std::string::npos ? -1 : std::atol(line.c_str() + at + 6);
}

struct Span {
    double wall = 0, cpu = 0;
    long drawn = 0;
};

std::vector<std::string> playerArgs(int game, bool everyFrame, const std::string& script, bool headless) {
    const std::string data = tempRoot() + "/data-" + std::to_string(game) + (everyFrame ? "-b" : "-a");
    std::system(("rm -rf '" + data + "' && mkdir -p '" + data + "'").c_str());
    std::vector<std::string> args = {MG_PLAYER,       "--game", std::to_string(game), "--data-dir", data,
                                     "--reply-delay", "0.3",    "--frame-stats",      "--script",   script};
    if (everyFrame) args.push_back("--draw-every-frame");
    if (headless) args.push_back("--headless");
    return args;
}

std::string writeScript(const std::string& name, const std::string& text) {
    const std::string path = tempRoot() + "/" + name;
    std::ofstream(path) << text;
    return path;
}

// A visible label or item position from the headless player's dump: "X Y" of the first line
// containing every piece, "" when there is none.
std::string findInDump(int game, const std::string& before, const std::vector<std::string>& pieces) {
    const std::string script = writeScript("probe.txt", before + "dump\nquit\n");
    Player player(playerArgs(game, false, script, true), "");
    std::string line;
    while (player.readUntil("", line)) {
        bool all = line.find("visible=1") != std::string::npos;
        for (const std::string& p : pieces) all = all && line.find(p) != std::string::npos;
        if (!all) continue;
        size_t at = line.find(" pos=");
        if (at == std::string::npos) continue;
        std::string pos = line.substr(at + 5, line.find(' ', at + 5) - at - 5);
        pos[pos.find(',')] = ' ';
        return pos;
    }
    return "";
}

struct GamePoints {
    std::string gate;   // gate 1 on the map
    std::string start;  // the ready panel's start button
};

const GamePoints& pointsFor(int game) {
    static GamePoints points[11];
    GamePoints& p = points[game];
    if (p.gate.empty()) {
        p.gate = findInDump(game, "frames 30\n", {" tag=1 ", " enabled=1"});
        if (!p.gate.empty())
            p.start = findInDump(game, "frames 30\ntap " + p.gate + "\nwait 1\n", {"text=\"开   始\""});
    }
    return p;
}

// Runs `script` in a window; measures from the first `stats` answer to the second one (the
// script's), or for `idleSeconds` of the player's own loop after it when there is no second.
bool measure(int game, bool everyFrame, const std::string& script, double idleSeconds, Span& span, std::string& error) {
    Player player(playerArgs(game, everyFrame, script, false), VirtualDisplay::get().name());
    std::string line;
    if (!player.running() || !player.readUntil("stats ", line)) {
        error = "the player gave no stats";
        return false;
    }
    const long drawn0 = drawnIn(line);
    const double cpu0 = player.cpuSeconds();
    const auto t0 = Clock::now();
    if (idleSeconds > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
        span.cpu = player.cpuSeconds() - cpu0;
        span.wall = std::chrono::duration<double>(Clock::now() - t0).count();
        player.stop();
        if (!player.readUntil("stats ", line)) {
            error = "the player printed no frame statistics at the end";
            return false;
        }
    } else {
        if (!player.readUntil("stats ", line)) {
            error = "the script ended early";
            return false;
        }
        span.cpu = player.cpuSeconds() - cpu0;
        span.wall = std::chrono::duration<double>(Clock::now() - t0).count();
    }
    span.drawn = drawnIn(line) - drawn0;
    return true;
}

void report(benchmark::State& state, const Span& span) {
    state.SetIterationTime(span.wall);
    state.counters["drawn_per_s"] = static_cast<double>(span.drawn) / span.wall;
    state.counters["cpu_pct"] = 100.0 * span.cpu / span.wall;
    state.counters["drawn"] = static_cast<double>(span.drawn);
}

bool ready(benchmark::State& state) {
    if (!VirtualDisplay::get().ok()) {
        state.SkipWithError("no virtual display (is Xvfb installed?)");
        return false;
    }
    return true;
}

void BM_IdleMap(benchmark::State& state, bool everyFrame) {
    if (!ready(state)) return;
    const std::string script = writeScript("idle-map.txt", "wait 1\nstats\n");
    for (auto _ : state) {
        Span span;
        std::string error;
        if (!measure(3, everyFrame, script, kIdleSeconds, span, error)) return state.SkipWithError(error.c_str());
        report(state, span);
    }
}

void BM_IdlePanel(benchmark::State& state, int game, bool everyFrame) {
    if (!ready(state)) return;
    const GamePoints& p = pointsFor(game);
    if (p.gate.empty()) return state.SkipWithError("gate 1 not found on the map");
    const std::string script =
        writeScript("idle-panel.txt", "wait 0.5\ntap " + p.gate + "\nwait 1.5\nexpect \"开   始\"\nstats\n");
    for (auto _ : state) {
        Span span;
        std::string error;
        if (!measure(game, everyFrame, script, kIdleSeconds, span, error)) return state.SkipWithError(error.c_str());
        report(state, span);
    }
}

void BM_ScriptedLevel(benchmark::State& state, int game, bool everyFrame) {
    if (!ready(state)) return;
    const GamePoints& p = pointsFor(game);
    if (p.start.empty()) return state.SkipWithError("no start button on the ready panel");
    std::ostringstream text;
    text << "wait 0.5\ntap " << p.gate << "\nwait 1.5\ntap " << p.start << "\nstats\nwait " << kLevelSeconds
         << "\nstats\nquit\n";
    const std::string script = writeScript("level.txt", text.str());
    for (auto _ : state) {
        Span span;
        std::string error;
        if (!measure(game, everyFrame, script, 0, span, error)) return state.SkipWithError(error.c_str());
        report(state, span);
    }
}

void once(benchmark::internal::Benchmark* b) { b->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond); }

void registerAll() {
    std::system(("mkdir -p '" + tempRoot() + "'").c_str());
    for (bool every : {true, false}) {
        const std::string mode = every ? "/before" : "/after";
        once(benchmark::RegisterBenchmark(("BM_IdleMap" + mode).c_str(), BM_IdleMap, every));
    }
    for (int game = 1; game <= 10; ++game) {
        for (bool every : {true, false}) {
            const std::string name = "/game" + std::to_string(game) + (every ? "/before" : "/after");
            once(benchmark::RegisterBenchmark(("BM_IdlePanel" + name).c_str(), BM_IdlePanel, game, every));
        }
    }
    for (int game = 1; game <= 10; ++game) {
        for (bool every : {true, false}) {
            const std::string name = "/game" + std::to_string(game) + (every ? "/before" : "/after");
            once(benchmark::RegisterBenchmark(("BM_ScriptedLevel" + name).c_str(), BM_ScriptedLevel, game, every));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
