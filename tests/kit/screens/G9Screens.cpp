// Game 9: the first map with its target, a fall in progress after the first removal, then the
// bot solves every map and the pass-bar card of a full score is shot.
#include "tests/kit/bots/G9Bot.h"
#include "tests/kit/screens/Screens.h"

namespace screens {

bool g9Screens(Shots& shots) {
    mgtest::GameSession& session = shots.session();
    if (!session.pressStart()) {
        return shots.fail("the start button did not start the level");
    }
    G9Bot bot(session.botDriver());
    if (!bot.waitForMap()) {
        return shots.fail("no map came up");
    }
    if (!shots.shoot("play")) {
        return false;
    }
    // One removal, shot while the blocks above it come down; the rest of the map after it.
    const g9bot::SeenBoards seen = g9bot::readBoards(session.dump());
    const std::vector<g9bot::Tap> taps = g9bot::solve(seen.play, seen.target);
    if (taps.empty()) {
        return shots.fail("no removal found on the first map");
    }
    for (size_t k = 0; k < taps.size(); ++k) {
        session.tap(taps[k].x, taps[k].y);
        if (k == 0) {
            session.frames(4);
            if (!shots.shoot("fall")) {
                return false;
            }
        }
    }
    bot.playStage();
    if (!shots.waitForRequest(60.f)) {
        return shots.fail("the stage did not end with a request");
    }
    session.wait(2.f);  // the reply and the card growing in
    return shots.shoot("result");
}

}  // namespace screens
