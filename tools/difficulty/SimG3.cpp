// Game 3, colour words: a yes/no judgement per card under Stroop interference. Kind 1 compares a
// word with its ink, kind 2 with a picture (one more thing to name), kind 3 with the ink of a
// second word (two words to read, the ink of one against the meaning of the other).

#include <memory>
#include <random>

#include "data/DataParse.h"
#include "tests/kit/bots/G3Bot.h"
#include "tools/difficulty/Hand.h"
#include "tools/difficulty/Level.h"

namespace sim {

namespace {

constexpr double kNamePicture = 0.15;      // naming a picture (kind 2)
constexpr double kSecondWord = 0.35;       // reading a second word and its ink (kind 3)
constexpr double kSecondWordError = 0.03;  // crossed meaning and ink between two words
constexpr double kButtonGap = 300.0, kButtonPoints = 180.0;

}  // namespace

std::string playG3(Level& level) {
    const std::shared_ptr<const G3_Data> record = DataParse::getInstance()->record<G3_Data>();
    if (!record) {
        return "game 3: no level record";
    }
    Player& person = level.player;
    const int kind = record->maptype;
    const double typical = hick(2) + person(kCompareNames) + kStroopCost + (kind == 2 ? kNamePicture : 0.0) +
                           (kind == 3 ? kSecondWord : 0.0) + fitts(kButtonGap, kButtonPoints);
    // About half the cards match (congruent: few errors), half do not (Stroop errors).
    const double extra = kind == 3 ? kSecondWordError : 0.0;
    const int mismatched = record->task / 2;
    const int wrong =
        std::binomial_distribution<int>(mismatched, (kStroopError + extra) / person.skill())(person.rng()) +
        std::binomial_distribution<int>(record->task - mismatched,
                                        (kChoiceError + extra) / person.skill())(person.rng());
    Hand hand;
    hand.over = levelOver;
    hand.think = [&person, typical](float, float) { return person.time(typical); };
    G3Bot bot(withHand(level.session.botDriver(), hand));
    bot.loadColoursFromRecord();
    if (!bot.waitForLevelStart(0.4f)) {
        return "game 3 bot: no first card";
    }
    bot.playLevel(wrong);
    return "";
}

}  // namespace sim
