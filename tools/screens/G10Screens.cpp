// Game 10: the board once the first blocks have landed, then the bot clears the level's targets and
// lets the board fill; the card is shot.
#include "data/DataParse.h"
#include "data/GameData.h"
#include "tests/kit/bots/G10Bot.h"
#include "tools/screens/Screens.h"

namespace screens {

bool g10Screens(Shots& shots) {
    mgtest::GameSession& session = shots.session();
    // The level's target count, from the record the ready panel loaded.
    const G10_Data* record = DataParse::getInstance()->record<G10_Data>().get();
    const int task = record ? record->task : 0;
    if (!session.pressStart()) {
        return shots.fail("the start button did not start the level");
    }
    session.wait(3.5f + 4.f);  // the countdown, then a few blocks
    if (!shots.shoot("play")) {
        return false;
    }
    const g10bot::LevelPlay play =
        g10bot::playLevel(session.botDriver(), task, [&session]() { return !session.host().requests().empty(); });
    if (!play.error.empty() || !play.ended) {
        return shots.fail("the bot did not finish the level: " + (play.error.empty() ? "time out" : play.error));
    }
    session.wait(3.f);  // the reply, the card sliding in
    return shots.shoot("result");
}

}  // namespace screens
