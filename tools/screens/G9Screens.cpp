// Game 9: the first map with its target; then, on the first map where one of the removals makes
// blocks fall, that removal shot while they come down; the bot solves every map and the pass-bar
// card of a full score is shot.
#include <cstdio>

#include "tests/kit/bots/G9Bot.h"
#include "tools/screens/Screens.h"

namespace screens {

namespace {

// A removal of the solution after which something falls, or -1.
int fallingTap(const g9bot::SeenGrid& play, const std::vector<g9bot::Tap>& taps) {
    for (size_t k = 0; k < taps.size(); ++k) {
        g9bot::SeenGrid removed = play;
        for (int& v : removed.cells) {
            if (v == taps[k].group) v = -1;
        }
        g9bot::SeenGrid fallen = removed;
        g9bot::fall(fallen);
        if (fallen.cells != removed.cells) return static_cast<int>(k);
    }
    return -1;
}

}  // namespace

bool g9Screens(Shots& shots) {
    mgtest::GameSession& session = shots.session();
    if (!session.pressStart()) {
        return shots.fail("the start button did not start the level");
    }
    G9Bot bot(session.botDriver());
    bool fallShot = false;
    for (int map = 0; bot.waitForMap(); ++map) {
        if (map == 0 && !shots.shoot("play")) {
            return false;
        }
        if (!fallShot) {
            // Any removal of a solution can come first: the cells left do not depend on the order.
            const g9bot::SeenBoards seen = g9bot::readBoards(session.dump());
            const std::vector<g9bot::Tap> taps = g9bot::solve(seen.play, seen.target);
            const int k = fallingTap(seen.play, taps);
            if (k >= 0) {
                session.tap(taps[static_cast<size_t>(k)].x, taps[static_cast<size_t>(k)].y);
                session.frames(4);
                if (!shots.shoot("fall")) {
                    return false;
                }
                fallShot = true;
                session.wait(0.3f);
                if (taps.size() == 1) continue;
            }
        }
        if (!bot.playMap()) {
            return shots.fail("the bot found no removal: " + bot.lastError());
        }
    }
    if (!fallShot) {
        // Every removal of this stage left the rest standing: no fall to show (the boards vary).
        std::fprintf(stderr, "mg-screens: game 9: no removal made blocks fall, no fall screen\n");
    }
    if (!shots.waitForRequest(60.f)) {
        return shots.fail("the stage did not end with a request");
    }
    session.wait(2.f);  // the reply and the card growing in
    return shots.shoot("result");
}

}  // namespace screens
