// Game 8, numbers and letters: a category judgement per card (parity of the number, vowel or
// consonant of the letter). Kind 1 asks one question; kinds 2 and 3 mix them, and a card that asks
// something else than the one before costs a task switch. Practice speeds the answers as the
// power law has it: at gate G a person has answered about G gates' worth of cards.

#include <cmath>
#include <memory>
#include <random>

#include "core/g8/G8_NumberLetter.h"
#include "data/DataParse.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/bots/G8Bot.h"
#include "tools/difficulty/Hand.h"
#include "tools/difficulty/Level.h"

namespace sim {

namespace {

constexpr double kSwitchError = 0.02;  // switch trials are more error-prone (Monsell 2003)
constexpr double kButtonGap = 300.0, kButtonPoints = 180.0;

// How often the next card asks another question: kind 2 mixes three, kind 3 four (drawn at random).
double switchShare(int kind) { return kind == 1 ? 0.0 : kind == 2 ? 2.0 / 3.0 : 3.0 / 4.0; }

}  // namespace

std::string playG8(Level& level) {
    const std::shared_ptr<const G8_Data> record = DataParse::getInstance()->record<G8_Data>();
    G8_NumberLetter* game = mgtest::findLayer<G8_NumberLetter>();
    if (!record || !game) {
        return "game 8: no running level";
    }
    // The cards are drawn when play starts: pinned to the level's seed.
    game->pinDraws(level.seed);
    Player& person = level.player;
    const double switches = switchShare(record->maptype);
    const double practice = std::pow(static_cast<double>(level.gate), -person(kPracticeExponent));
    const double typical =
        practice * (hick(2) + person(kReadCard) + kCategoryJudgement + fitts(kButtonGap, kButtonPoints));
    const double error = kChoiceError + switches * kSwitchError;
    const int wrong = std::binomial_distribution<int>(record->task, error / person.skill())(person.rng());
    Hand hand;
    hand.over = levelOver;
    hand.think = [&person, typical, switches, practice](float, float) {
        return person.time(typical + (person.chance(switches) ? practice * kSwitchCost : 0.0));
    };
    G8Bot bot(withHand(level.session.botDriver(), hand));
    if (!bot.waitForLevelStart(0.4f)) {
        return "game 8 bot: no first card";
    }
    bot.playLevel(wrong);
    return "";
}

}  // namespace sim
