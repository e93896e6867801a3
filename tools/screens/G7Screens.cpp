// Game 7: a board of spinning look-alikes once the symbols have landed; then the bot answers
// every question and the pass-info card is shot.
#include "tests/kit/bots/G7Bot.h"
#include "tools/screens/Screens.h"

namespace screens {

bool g7Screens(Shots& shots) {
    mgtest::GameSession& session = shots.session();
    if (!session.pressStart()) {
        return shots.fail("the start button did not start the level");
    }
    session.wait(3.5f + 1.f);  // the countdown, then the first question flies in
    if (!shots.shoot("play")) {
        return false;
    }
    const g7bot::LevelPlay play = g7bot::playLevel(session.botDriver());
    if (!play.ok) {
        return shots.fail("the bot did not finish the level: " + play.error);
    }
    session.wait(2.5f);  // the card sliding in
    return shots.shoot("result");
}

}  // namespace screens
