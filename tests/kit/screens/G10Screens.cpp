// Game 10: the board once the first blocks have landed; then nobody plays, the blocks fill the
// board, and the card of a gate not passed is shot.
#include "tests/kit/screens/Screens.h"

namespace screens {

bool g10Screens(Shots& shots) {
    mgtest::GameSession& session = shots.session();
    if (!session.pressStart()) {
        return shots.fail("the start button did not start the level");
    }
    session.wait(3.5f + 4.f);  // the countdown, then a few blocks
    if (!shots.shoot("play")) {
        return false;
    }
    if (!shots.waitForRequest(900.f)) {
        return shots.fail("the board never filled");
    }
    session.wait(3.f);  // the reply, the card sliding in
    return shots.shoot("result");
}

}  // namespace screens
