// mg-rates --game N --seeds FIRST,COUNT [--gates FROM,TO]: how often game N's bot reaches full
// score on each gate when the level's draws are pinned to seeds FIRST .. FIRST+COUNT-1 (game 5:
// the stored board window's start). Each try launches the game with every gate open, opens the
// gate and plays it through the kit's level bot; one line per gate, then the whole run. Exit 0
// once measured, 1 when a launch or a gate's start failed, 2 on bad options.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/shell/GameRegistry.h"
#include "tests/kit/GameSession.h"
#include "tests/kit/Progress.h"
#include "tests/kit/bots/LevelBots.h"

namespace {

struct Options {
    int game = 0;
    long firstSeed = 0;
    int count = 0;
    int fromGate = 1;
    int toGate = mgtest::kGates;
};

int usage() {
    std::fprintf(stderr,
                 "usage: mg-rates --game N --seeds FIRST,COUNT [--gates FROM,TO]\n"
                 "  N in 1..10, COUNT >= 1, 1 <= FROM <= TO <= 30\n");
    return 2;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const char* value = argv[i + 1];
        char tail = 0;
        if (std::strcmp(argv[i], "--game") == 0) {
            if (std::sscanf(value, "%d%c", &o.game, &tail) != 1) return false;
        } else if (std::strcmp(argv[i], "--seeds") == 0) {
            if (std::sscanf(value, "%ld,%d%c", &o.firstSeed, &o.count, &tail) != 2) return false;
        } else if (std::strcmp(argv[i], "--gates") == 0) {
            if (std::sscanf(value, "%d,%d%c", &o.fromGate, &o.toGate, &tail) != 2) return false;
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && o.game >= 1 && o.game <= 10 && o.count >= 1 && o.firstSeed >= 0 && o.fromGate >= 1 &&
           o.fromGate <= o.toGate && o.toGate <= mgtest::kGates;
}

// One try: true when the level ended with a grade-3 request; `fault` set when the try could not
// be made at all.
bool fullScore(const Options& o, const mgtest::LevelBotEntry& bot, int gate, long seed, std::string& fault) {
    mgtest::GameSession session;
    session.setFailureSink([&fault](const std::string& why) {
        if (fault.empty()) fault = why;
    });
    if (!session.start(o.game, mgtest::allOpen())) return false;
    if (bot.prepare) bot.prepare(session, seed);
    if (!session.openGate(gate)) {
        if (fault.empty()) fault = "gate " + std::to_string(gate) + ": no ready panel";
        return false;
    }
    const mgtest::Check started = mgtest::startLevel(session, bot, mgtest::LevelRun{gate, seed});
    if (!started) {
        if (fault.empty()) fault = "gate " + std::to_string(gate) + ": " + started.why();
        return false;
    }
    const mgtest::RecordingHostChannel& host = session.host();
    const mgtest::RequestCount requests = [&host]() { return host.requests().size(); };
    const mgtest::Check played = bot.play(session, gate, requests);
    return played && !host.requests().empty() && host.requests().back().stars == 3;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return usage();
    const mgtest::LevelBotEntry& bot = mgtest::levelBot(o.game);
    if (!bot.play || !gameRegistryEntry(o.game).create) {
        std::printf("mg-rates: game %d has no bot or no layer\n", o.game);
        return 2;
    }
    std::unique_ptr<GameRegistryOverride> pinned;
    if (bot.create) {
        pinned = std::make_unique<GameRegistryOverride>(o.game, gameRowWithFactory(o.game, bot.create));
    }
    int full = 0;
    int tries = 0;
    for (int gate = o.fromGate; gate <= o.toGate; ++gate) {
        int gateFull = 0;
        std::string missed;
        for (long seed = o.firstSeed; seed < o.firstSeed + o.count; ++seed) {
            std::string fault;
            if (fullScore(o, bot, gate, seed, fault)) {
                ++gateFull;
            } else if (!fault.empty()) {
                std::printf("mg-rates: game %d gate %d seed %ld: %s\n", o.game, gate, seed, fault.c_str());
                return 1;
            } else {
                missed += " " + std::to_string(seed);
            }
        }
        std::printf("game %d gate %2d: full score on %d of %d seeds (%.0f %%)%s%s\n", o.game, gate, gateFull, o.count,
                    100.0 * gateFull / o.count, missed.empty() ? "" : "; missed:", missed.c_str());
        std::fflush(stdout);
        full += gateFull;
        tries += o.count;
    }
    std::printf("game %d all: full score on %d of %d levels (%.1f %%)\n", o.game, full, tries, 100.0 * full / tries);
    return 0;
}
