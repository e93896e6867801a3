// mg-difficulty --game N --players FROM:TO [--gates A:B]: simulated people (numbers FROM..TO-1)
// play gates A..B of game N through the real library headless, each gate once, and one JSON line
// per level goes to standard output:
//   {"game":N,"gate":G,"player":P,"stars":S,"seconds":T,"score":C,"fault":"..."}
// (score: the game's own count where it has one, game 10's cleared targets; -1 otherwise)
// stars -1: the level never ended (the fault says why). One game per process: the engine and the
// library are singletons. tools/difficulty/difficulty.py runs many of these side by side.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/kit/Progress.h"
#include "tools/difficulty/Level.h"
#include "tools/difficulty/LevelRun.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: mg-difficulty --game N --players FROM:TO [--gates A:B]\n");
    return 2;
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
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--game") == 0 && hasValue) {
            game = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--players") == 0 && hasValue) {
            if (!range(argv[++i], firstPlayer, endPlayer)) return usage();
        } else if (std::strcmp(argv[i], "--gates") == 0 && hasValue) {
            if (!range(argv[++i], firstGate, lastGate)) return usage();
        } else {
            return usage();
        }
    }
    if (game < 1 || game > 10 || endPlayer < 0 || firstGate < 1 || lastGate > mgtest::kGates) {
        return usage();
    }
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
            const sim::LevelResult r = sim::playLevelOnce(session, game, gate, player);
            std::printf(
                "{\"game\":%d,\"gate\":%d,\"player\":%d,\"stars\":%d,\"seconds\":%.2f,\"score\":%d,\"fault\":%s}\n",
                game, gate, player, r.stars, r.seconds, r.score, quoted(r.fault).c_str());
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
