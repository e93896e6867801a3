// Game 8: a card of each question kind (gates 1, 11 and 21, card draws pinned so the shots stay
// the same), a wrong answer's hint, and the result card of a level the bot played.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/g8/G8_NumberLetter.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/Progress.h"
#include "tests/kit/bots/G8Bot.h"
#include "tools/screens/Screens.h"
#include "tools/screens/YesNoShots.h"

namespace screens {

namespace {

// From the map: opens `gate`, starts it and waits for its first card.
bool enter(Shots& shots, G8Bot& bot, int gate) {
    mgtest::GameSession& session = shots.session();
    // A fresh launch: the map shows every gate where a launch puts it.
    if (!session.start(8, mgtest::allOpen(), true) || !session.openGate(gate)) {
        return shots.fail("gate " + std::to_string(gate) + " did not open");
    }
    if (!session.pressStart()) {
        return shots.fail("gate " + std::to_string(gate) + " did not start");
    }
    return bot.waitForLevelStart(0.4f);
}

// The same cards on every run; the drivers of the games shot after this one find the process's
// lrand48 state as it was before.
struct SeedPin {
    SeedPin() {
        unsigned short probe[3] = {0, 0, 0};
        const unsigned short* old = seed48(probe);
        std::copy(old, old + 3, m_saved);
        seed48(m_saved);
    }
    ~SeedPin() { seed48(m_saved); }
    unsigned short m_saved[3] = {0, 0, 0};
};

}  // namespace

bool g8Screens(Shots& shots) {
    mgtest::GameSession& session = shots.session();
    G8Bot bot(session.botDriver());
    const SeedPin pin;
    if (!session.pressStart()) {
        return shots.fail("the start button did not start the level");
    }
    if (G8_NumberLetter* game = mgtest::findLayer<G8_NumberLetter>()) game->pinDraws(8);
    if (!shootPlayAndWrongHint(shots, bot)) return false;
    bot.playLevel(0);
    if (!shots.waitForRequest(5.f)) {
        return shots.fail("the level did not end");
    }
    session.wait(2.5f);  // the reply, the card growing, the bar filling
    if (!shots.shoot("result")) {
        return false;
    }

    // The two other question kinds.
    const struct {
        int gate;
        const char* name;
    } kinds[] = {{11, "play-kind2"}, {21, "play-kind3"}};
    for (const auto& k : kinds) {
        if (!enter(shots, bot, k.gate) || !shots.shoot(k.name)) {
            return shots.fail(std::string("no card came up on gate ") + std::to_string(k.gate));
        }
    }
    return true;
}

}  // namespace screens
