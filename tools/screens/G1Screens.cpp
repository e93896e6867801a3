// Game 1: the faces up at the start of the first task, then the bot plays the level without a
// mistake and the full-score card is shot.
#include "tests/kit/bots/G1Bot.h"
#include "tools/screens/Screens.h"

namespace screens {

namespace {

bool facesUp(const std::vector<g1bot::SeenBlock>& blocks) {
    for (const g1bot::SeenBlock& b : blocks) {
        const int face = g1bot::faceOf(b.image);
        if (face >= 0 && face < 6) {
            return !g1bot::boardMoving(blocks);
        }
    }
    return false;
}

}  // namespace

bool g1Screens(Shots& shots) {
    mgtest::GameSession& session = shots.session();
    if (!session.pressStart()) {
        return shots.fail("the start button did not start the level");
    }
    bool up = false;
    for (int i = 0; i < 600 && !up; ++i) {
        up = facesUp(g1bot::readBlocks(session.dump()));
        if (!up) {
            session.frames(6);
        }
    }
    if (!up || !shots.shoot("play")) {
        return shots.fail("no faces came up");
    }
    const g1bot::LevelPlay play = g1bot::playLevel(session.botDriver(), {});
    if (!play.ok) {
        return shots.fail("the bot did not finish the level: " + play.error);
    }
    if (!shots.waitForText("非常好", 10.f)) {
        return shots.fail("no full-score card");
    }
    session.wait(1.5f);  // the marks pop in
    return shots.shoot("result");
}

}  // namespace screens
