// Game 5: the first board as it comes in, the same board with its path lit, and the card of a
// gate played to full score by the bot.
#include "tests/kit/bots/G5Bot.h"
#include "tools/screens/Screens.h"

namespace screens {

namespace {

int swipeIn(mgtest::GameSession& session, const g5bot::Swipe& s) {
    session.touchDown(s.x1, s.y1);
    session.touchMove(0.5f * (s.x1 + s.x2), 0.5f * (s.y1 + s.y2));
    session.touchMove(s.x2, s.y2);
    session.touchUp(s.x2, s.y2);
    return 4;
}

}  // namespace

bool g5Screens(Shots& shots) {
    mgtest::GameSession& session = shots.session();
    if (!session.pressStart()) {
        return shots.fail("the start button did not start the level");
    }
    session.wait(3.5f + 1.f);  // the countdown, the banner fading in
    if (!shots.shoot("play")) {
        return false;
    }
    const mgtest::BotDriver driver = session.botDriver();
    auto swipe = [&session](const g5bot::Swipe& s) { return swipeIn(session, s); };
    if (g5bot::playLevel(driver, swipe, 120.f, true).boards != 1) {
        return shots.fail("the bot did not join the first board");
    }
    if (!shots.shoot("lit")) {
        return false;
    }
    if (!g5bot::playLevel(driver, swipe, 300.f).resultShown) {
        return shots.fail("the bot did not finish the level");
    }
    session.wait(2.5f);  // the card scaling in, the four marks
    return shots.shoot("result");
}

}  // namespace screens
