// Game 2: the bot follows the first balls of every task; the balls rolling in the first task's
// second stage, the same balls under their covers and the card are shot.
#include "tests/kit/bots/G2Bot.h"
#include "tools/screens/Screens.h"

namespace screens {

bool g2Screens(Shots& shots) {
    mgtest::GameSession& session = shots.session();
    if (!session.pressStart()) {
        return shots.fail("the start button did not start the level");
    }
    session.wait(3.f);  // the countdown; the bot looks from its last tick on
    bool shotOk = true;
    const auto onLook = [&](const g2bot::Look& look) {
        if (look.task != 0) return;
        // 4.5 s into the task: the second stage's balls have faded in and all roll.
        if (look.framesWatched == 270) shotOk = shots.shoot("play") && shotOk;
        if (look.covered) shotOk = shots.shoot("answer") && shotOk;
    };
    const g2bot::LevelPlay play = g2bot::playLevel(session.botDriver(), 1, 120.f, onLook);
    if (!play.ok) return shots.fail("the bot did not finish the level: " + play.error);
    if (!shots.waitForRequest(10.f)) return shots.fail("the level did not end");
    session.wait(2.5f);  // the reply, the card sliding in and its marks
    return shots.shoot("result") && shotOk;
}

}  // namespace screens
