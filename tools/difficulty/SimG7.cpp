// Game 7, symbols: find the one symbol without a twin. That is a serial search over the board's
// symbols (self-terminating: half of them on average), slower where symbols spin (variants 2 and
// 3: motion to compare as well as shape), then an aimed tap. Errors grow with the distractor
// kinds to tell apart.

#include <memory>
#include <random>
#include <set>

#include "core/g7/G7_SymbolRec.h"
#include "data/DataParse.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/bots/G7Bot.h"
#include "tools/difficulty/Hand.h"
#include "tools/difficulty/LayerEyes.h"
#include "tools/difficulty/Level.h"

namespace sim {

namespace {

constexpr double kPerKindError = 0.01;  // each look-alike kind is one more chance of a false match
constexpr double kSymbolPoints = 80.0, kReachPoints = 400.0;
constexpr double kConfirm = 0.35;  // checking the candidate has no twin before tapping

}  // namespace

std::string playG7(Level& level) {
    const std::shared_ptr<const G7_Data> record = DataParse::getInstance()->record<G7_Data>();
    G7_SymbolRec* game = mgtest::findLayer<G7_SymbolRec>();
    if (!record || !game) {
        return "game 7: no running level";
    }
    game->pinDraws(level.seed);
    Player& person = level.player;
    const double slope = kSearchPerItem * (record->map_type >= 2 ? kSearchMotionFactor : 1.0);
    const double typical =
        kHickBase + slope * 0.5 * record->units_number + kConfirm + fitts(kReachPoints, kSymbolPoints);
    std::set<int> wrong;
    const double error = (kChoiceError + kPerKindError * record->units_kind) / person.skill();
    for (int q = 0; q < record->task; ++q) {
        if (person.chance(error)) wrong.insert(q);
    }
    Hand hand;
    hand.over = levelOver;
    hand.think = [&person, typical](float, float) { return person.time(typical); };
    const g7bot::LevelPlay play =
        g7bot::playLevel(withHand(layerEyes<G7_SymbolRec>(level.session), hand), wrong, 300.f);
    return play.ok ? "" : "game 7 bot: " + play.error;
}

}  // namespace sim
