#pragma once
// A bot's driver with a person's hand on it: before every tap (and before a drag begins) the time
// `think` gives passes in the game; `aim` may move the tap somewhere else (a slip, a wrong pick).
// The bot's eyes are untouched: it still sees the screen as it is.

#include <functional>

#include "tests/kit/BotDriver.h"

namespace sim {

struct Hand {
    // Seconds before the tap at (x, y).
    std::function<double(float x, float y)> think;
    // May move the tap; null: it lands where the bot aimed.
    std::function<void(float& x, float& y)> aim;
    // True once the level is over (the result card is up): a person stops tapping there, where
    // a late tap of the bot would land on the card's buttons. Null: never.
    std::function<bool()> over;
};

inline mgtest::BotDriver withHand(const mgtest::BotDriver& bot, const Hand& hand) {
    mgtest::BotDriver driver = bot;
    // False when the tap is not made.
    const auto before = [bot, hand](float& x, float& y) {
        if (hand.over && hand.over()) {
            return false;
        }
        if (hand.think) {
            bot.wait(static_cast<float>(hand.think(x, y)));
        }
        if (hand.over && hand.over()) {
            return false;
        }
        if (hand.aim) {
            hand.aim(x, y);
        }
        return true;
    };
    driver.tap = [bot, before](float x, float y) {
        if (before(x, y)) {
            bot.tap(x, y);
        } else {
            bot.frames(2);
        }
    };
    driver.down = [bot, before](float x, float y) {
        if (before(x, y)) {
            bot.down(x, y);
        }
    };
    return driver;
}

}  // namespace sim
