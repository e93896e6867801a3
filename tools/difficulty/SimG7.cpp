// Game 7, symbols: find the one symbol without a twin. The rules name no target, so a person
// looks over the symbols for one whose twin is missing (self-terminating: half of them on
// average) and then checks the candidate has no twin anywhere, an exhaustive target-absent
// search at about twice the slope. Both are slower where symbols spin (variants 2 and 3: motion
// to compare as well as shape) and with more kinds of distractor to tell apart; then an aimed
// tap. Errors grow with the distractor kinds.

#include <algorithm>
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

}  // namespace

std::string playG7(Level& level) {
    const std::shared_ptr<const G7_Data> record = DataParse::getInstance()->record<G7_Data>();
    G7_SymbolRec* game = mgtest::findLayer<G7_SymbolRec>();
    if (!record || !game) {
        return "game 7: no running level";
    }
    game->pinDraws(level.seed);
    Player& person = level.player;
    const double slope = kSearchPerItem * (record->map_type >= 2 ? person(kSearchMotionFactor) : 1.0) *
                         (1.0 + person(kDistractorVariety) * std::max(0, record->units_kind - 1));
    const double n = record->units_number;
    const double typical =
        kHickBase + slope * (0.5 * n + person(kAbsentCheck) * n) + fitts(kReachPoints, kSymbolPoints);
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
