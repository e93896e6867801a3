// Game 6's screens: the bombs shown, a trace being drawn (halfway between the ends) and the
// result card, played by the game's bot.
#include "tests/kit/bots/G6Bot.h"
#include "tools/screens/Screens.h"

namespace screens {

bool g6Screens(Shots& shots) {
    mgtest::GameSession& session = shots.session();
    if (!session.pressStart()) return shots.fail("the start button did not start the level");
    // The level starts at once; the bombs are fully shown from 0.6 s to 2.9 s.
    session.wait(1.2f);
    if (!shots.shoot("play")) return false;
    bool traced = false;
    const g6bot::LevelPlay play = g6bot::playLevel(g6bot::driverFor(session), {}, 7, 200.f, [&](int task) {
        if (task == 0) traced = shots.shoot("trace");
    });
    if (!play.ok) return shots.fail("the bot could not play: " + play.error);
    if (!traced) return false;
    if (!shots.waitForRequest(20.f)) return shots.fail("the level did not end");
    session.wait(3.f);  // the reply, the card growing in, the seven marks
    return shots.shoot("result");
}

}  // namespace screens
