// mg-difficulty --game N --players FROM:TO [--gates A:B] [--variant K/V]: simulated people
// (numbers FROM..TO-1) play gates A..B of game N through the real library headless, each gate
// once, and one JSON line per level goes to standard output:
//   {"game":N,"gate":G,"player":P,"variant":K,"stars":S,"seconds":T,"score":C,"dead":D,"fault":"..."}
// (score: the game's own count where it has one, game 10's cleared targets; -1 otherwise; dead:
// game 10's longest unmakeable target, seconds). Variant K of V varies the model's assumed
// constants (Assumptions.h); 0, the default, takes them as written.
// mg-difficulty --design V prints the V variants' factors, one JSON line per assumed constant.
// stars -1: the level never ended (the fault says why). One game per process: the engine and the
// library are singletons. tools/difficulty/difficulty.py runs many of these side by side.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/kit/Progress.h"
#include "tools/difficulty/HumanModel.h"
#include "tools/difficulty/Level.h"
#include "tools/difficulty/LevelRun.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: mg-difficulty --game N --players FROM:TO [--gates A:B] [--variant K/V]\n"
                 "       mg-difficulty --design V\n");
    return 2;
}

int printDesign(int variants) {
    for (int i = 0; i < sim::kAssumedCount; ++i) {
        std::printf("{\"name\":\"%s\",\"factors\":[", sim::kAssumedNames[i]);
        for (int k = 1; k <= variants; ++k) {
            std::printf("%s%.4f", k > 1 ? "," : "", sim::Assumptions(sim::kAssumedCount, k, variants).factor(i));
        }
        std::printf("]}\n");
    }
    return 0;
}

bool range(const char* text, int& from, int& to) { return std::sscanf(text, "%d:%d", &from, &to) == 2 && from <= to; }

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += (c == '\n' || c == '\t') ? ' ' : c;
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    int game = 0, firstPlayer = 0, endPlayer = -1, firstGate = 1, lastGate = mgtest::kGates;
    int variant = 0, variants = 0;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--game") == 0 && hasValue) {
            game = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--players") == 0 && hasValue) {
            if (!range(argv[++i], firstPlayer, endPlayer)) return usage();
        } else if (std::strcmp(argv[i], "--design") == 0 && hasValue) {
            const int count = std::atoi(argv[++i]);
            return count >= 1 ? printDesign(count) : usage();
        } else if (std::strcmp(argv[i], "--variant") == 0 && hasValue) {
            if (std::sscanf(argv[++i], "%d/%d", &variant, &variants) != 2 || variant < 0 || variant > variants) {
                return usage();
            }
        } else if (std::strcmp(argv[i], "--gates") == 0 && hasValue) {
            if (!range(argv[++i], firstGate, lastGate)) return usage();
        } else {
            return usage();
        }
    }
    if (game < 1 || game > 10 || endPlayer < 0 || firstGate < 1 || lastGate > mgtest::kGates) {
        return usage();
    }
    const sim::Assumptions assumed(sim::kAssumedCount, variant, variants);
    mgtest::GameSession session;
    bool started = false;
    for (int player = firstPlayer; player < endPlayer; ++player) {
        for (int gate = firstGate; gate <= lastGate; ++gate) {
            if (!started) {
                session.setFailureSink(
                    [](const std::string& why) { std::fprintf(stderr, "session: %s\n", why.c_str()); });
                started = session.start(game, mgtest::allOpen());
                if (!started) {
                    std::fprintf(stderr, "game %d did not start\n", game);
                    return 1;
                }
            }
            const sim::LevelResult r = sim::playLevelOnce(session, game, gate, player, assumed);
            std::printf(
                "{\"game\":%d,\"gate\":%d,\"player\":%d,\"variant\":%d,\"stars\":%d,\"seconds\":%.2f,"
                "\"score\":%d,\"dead\":%.2f,\"fault\":%s}\n",
                game, gate, player, variant, r.stars, r.seconds, r.score, r.deadSeconds, quoted(r.fault).c_str());
            std::fflush(stdout);
            // A level that went astray leaves the screen in an unknown state: start afresh.
            if (!r.backOnMap) {
                session.stop();
                started = false;
            }
        }
        // A fresh library per person keeps one long run from carrying anything over.
        session.stop();
        started = false;
    }
    return 0;
}
