// Game 10, number blocks: find settled blocks that add up to the target while more keep falling.
// The first tap of a selection waits for the sum to be found (mental addition by the target's
// size, plus a look over each block on the board); a wrong try (more likely with larger targets)
// costs the search again. The next taps of the selection are aimed taps.

#include <memory>

#include "core/g10/G10_NumberStack.h"
#include "data/DataParse.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/bots/G10Bot.h"
#include "tools/difficulty/Hand.h"
#include "tools/difficulty/LayerEyes.h"
#include "tools/difficulty/Level.h"

namespace sim {

namespace {

constexpr double kTermsPerUnit = 0.2;  // a target of 15 is about three terms to keep in mind
constexpr double kSlip = 0.05;         // a sum slip however small the target (Ashcraft 1992)
constexpr double kNextTerm = 0.25;     // adding the next block to the running sum
constexpr double kBlockPoints = 100.0, kReachPoints = 350.0;

}  // namespace

std::string playG10(Level& level) {
    G10_NumberStack* game = mgtest::findLayer<G10_NumberStack>();
    const std::shared_ptr<const G10_Data> record = DataParse::getInstance()->record<G10_Data>();
    if (!game || !record) {
        return "game 10: no running level";
    }
    game->pinDraws(level.seed);
    Player& person = level.player;
    mgtest::GameSession& session = level.session;
    session.wait(3.1f);  // the rest of the countdown
    const mgtest::BotDriver eyes = layerEyes<G10_NumberStack>(session);
    Hand hand;
    hand.over = levelOver;
    hand.think = [&person, eyes](float, float) {
        const g10bot::SeenBoard board = g10bot::readBoard(eyes.dump());
        const double aimed = fitts(kReachPoints, kBlockPoints);
        if (board.sum != 0 || board.target < 0) {
            return person.time(kNextTerm + aimed);
        }
        const double search = kAddBase + kAddPerUnit * board.target + kSumSearchPerBlock * board.blocks.size();
        double t = person.time(search + aimed);
        while (!person.chance(holds(kTermsPerUnit * board.target, kObjectMemory * person.skill(), kSlip))) {
            t += person.time(search);  // tried a set that did not add up; looked again
            if (t > 30.0) break;
        }
        return t;
    };
    const size_t before = session.host().requests().size();
    const g10bot::LevelPlay play = g10bot::playLevel(
        withHand(eyes, hand), 1000, [&session, before]() { return session.host().requests().size() > before; }, 1200.f);
    // A count at or above the full-score mark is a full score; at or above the pass mark a pass.
    level.stars = play.cleared >= record->task ? 3 : play.cleared >= record->target ? 1 : 0;
    level.score = play.cleared;
    return play.error.empty() ? "" : "game 10 bot: " + play.error;
}

}  // namespace sim
