/*
 * Takes one simulated person through one gate and back to the map. The game, gate and player
 * numbers are hashed into one seed, which drives both the person's dice and the level's own draws,
 * so a repeated call starts from the same dice. The game's layer plays, then the grade is read
 * from a new host request or, failing that, from the text of the result card.
 */
#include "tools/difficulty/LevelRun.h"

#include <cstdio>
#include <cstdlib>
#include <random>

#include "core/frame/PlayLayer.h"
#include "engine/core/Director.h"
#include "tests/kit/FindNode.h"
#include "tools/difficulty/HumanModel.h"
#include "tools/difficulty/Level.h"

namespace sim {

namespace {

// Order counts: only a is multiplied before the sum, so swapping game and gate gives another seed.
// Overflow wraps, as unsigned arithmetic does.
unsigned long long mix(unsigned long long a, unsigned long long b) {
    unsigned long long z = a * 0x9E3779B97F4A7C15ull + b + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

unsigned int frameNow() { return engine::Director::getInstance()->getTotalFrames(); }

// The result card's verdict: 0 failed, 1 passed, 3 full score (form A says so), -1 none yet.
int verdictShown(mgtest::GameSession& session) {
    if (session.hasText("未过关")) return 0;
    if (session.hasText("非常好")) return 3;
    if (session.hasText("已过关")) return 1;
    return -1;
}

}  // namespace

bool levelOver() {
    const PlayLayer* level = mgtest::findLayer<PlayLayer>();
    // A missing layer counts as over, so a hand stops tapping once the level has been torn down
    // too.
    return !level || level->hasEnded();
}

namespace {

bool backToMap(mgtest::GameSession& session, int gate) {
    for (int tries = 0; tries < 10; ++tries) {
        if (session.tapItem("main/backSelect.png")) {
            session.wait(1.f);
            const std::vector<int> states = session.gateStates();
            // Gate 1 is states[0]; a state of 0 or a panel still showing means another try.
            if (!session.panelShown() && states[static_cast<size_t>(gate - 1)] != 0) {
                return true;
            }
        } else {
            session.wait(0.5f);
        }
    }
    return false;
}

}  // namespace

// The exponential of a normal draw centres skill on 1; one sigma up is e^0.15, about 1.16. Neither
// game nor gate enters the seed.
double playerSkill(int player) {
    std::mt19937_64 rng(mix(0x5EED, static_cast<unsigned long long>(player)));
    return std::exp(std::normal_distribution<double>(0.0, kSkillSpread)(rng));
}

LevelResult playLevelOnce(mgtest::GameSession& session, int gameId, int gate, int player, const Assumptions& assumed) {
    LevelResult result;
    const GameSim& game = gameSim(gameId);
    const unsigned long long seed =
        mix(mix(static_cast<unsigned long long>(gameId), static_cast<unsigned long long>(gate)),
            static_cast<unsigned long long>(player));
    Player person(seed, playerSkill(player), assumed);
    // The remainder plus 1 keeps the seed within 1..1000000007, so it is never 0 or the -1 that
    // means no seed.
    Level level{session, person, gate, static_cast<long>(seed % 1000000007ull) + 1, -1};
    // Must precede openGate: game 1's factory reads the seed stored here when it creates the
    // layer.
    if (game.prepare) {
        game.prepare(level);
    }
    if (!session.openGate(gate)) {
        result.fault = "no ready panel";
        return result;
    }
    // Loading the gate seeded the C library's generator from the clock; the level's own draws
    // from it are the same for the same level.
    srand48(level.seed);
    const size_t requestsBefore = session.host().requests().size();
    if (!session.pressStart()) {
        result.fault = "the ready panel did not start the level";
        return result;
    }
    const unsigned int start = frameNow() - 24;  // pressStart waited 0.4 s after the tap
    // A fault does not return early: the session must still get back to the map.
    result.fault = game.play(level);
    result.score = level.score;
    result.deadSeconds = level.deadSeconds;
    int verdict = -1;
    // Up to 200 looks 0.1 s apart, about 20 s of game time.
    for (int i = 0; i < 200; ++i) {
        if (session.host().requests().size() > requestsBefore) {
            break;
        }
        verdict = verdictShown(session);
        if (verdict >= 0) {
            break;
        }
        session.wait(0.1f);
    }
    result.seconds = (frameNow() - start) / 60.0;
    if (session.host().requests().size() > requestsBefore) {
        result.stars = session.host().requests().back().stars;
    } else {
        result.stars = verdict;
    }
    // The layer's own grade replaces only a grade that arrived; an unfinished level stays -1.
    if (result.stars >= 0 && level.stars >= 0) {
        result.stars = level.stars;
    }
    session.wait(1.f);  // the reply and the card
    result.backOnMap = backToMap(session, gate);
    if (!result.backOnMap && std::getenv("MG_DIFFICULTY_TRACE")) {
        std::fprintf(stderr, "screen after the level:\n%s\n", session.dumpText().c_str());
    }
    // An earlier fault from the layer is kept, being nearer the cause.
    if (!result.backOnMap && result.fault.empty()) {
        result.fault = "the result card did not lead back to the map";
    }
    session.app().clearLog();
    return result;
}

}  // namespace sim
