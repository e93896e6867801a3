// Game 3: the first card, a wrong answer's hint, the pause panel, then the bot answers the rest
// and the result card is shot.
#include "tests/kit/bots/G3Bot.h"
#include "tools/screens/Screens.h"
#include "tools/screens/YesNoShots.h"

namespace screens {

bool g3Screens(Shots& shots) {
    mgtest::GameSession& session = shots.session();
    G3Bot bot(session.botDriver());
    if (!session.pressStart()) {
        return shots.fail("the start button did not start the level");
    }
    bot.loadColoursFromRecord();
    if (!shootPlayAndWrongHint(shots, bot)) return false;
    if (session.tapItem("main/pause.png")) {
        session.wait(0.2f);
        shots.shoot("pause");
        session.tapText("开始游戏");
        session.wait(0.2f);
    }
    bot.playLevel(0);
    if (!shots.waitForRequest(5.f)) {
        return shots.fail("the level did not end");
    }
    session.wait(2.5f);  // the reply, the card sliding in, its marks
    return shots.shoot("result");
}

}  // namespace screens
