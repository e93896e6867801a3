#pragma once
// The yes/no level's first shots (games 3 and 8): play once the first card is up, then the
// wrong-answer hint 0.8 s after a wrong answer, and the second it takes to go.

#include "tools/screens/Screens.h"

namespace screens {

// Bot: a yes/no bot of tests/kit/bots (waitForLevelStart, answer). Right after pressStart.
template <class Bot>
bool shootPlayAndWrongHint(Shots& shots, Bot& bot) {
    // pressStart waited 0.4 s of the countdown.
    if (!bot.waitForLevelStart(0.4f) || !shots.shoot("play")) {
        return shots.fail("no card came up");
    }
    if (!bot.answer(false)) {
        return shots.fail("the bot could not read the first card");
    }
    shots.session().wait(0.8f);
    shots.shoot("wrong-hint");
    shots.session().wait(1.f);
    return true;
}

}  // namespace screens
