#pragma once
// A player for game 8 that sees only the screen: it reads the top card of the stack from the
// scene dump (its question label and its text, a letter followed by a number), answers the
// question the way a person who knows vowels and odd numbers would, and presses yes or no
// through real touches.
//
//   G8Bot bot(session.botDriver());  // or a HeadlessApp's
//   bot.waitForLevelStart(0.4f);     // the countdown ends, the first card is on top
//   bot.playLevel(2);                // two wrong answers, the rest right

#include <string>
#include <vector>

#include "engine/platform/DumpFormat.h"
#include "tests/kit/BotDriver.h"
#include "tests/kit/GameSession.h"

namespace g8bot {

// What a card's question asks about its text.
enum class Asks { Unknown, Even, Odd, Vowel, Consonant };

// The question a label's text asks ("偶数?", "这个字母是元音吗", ...).
Asks asksOf(const std::string& question);

struct SeenCard {
    std::string question;  // the small grey label
    std::string text;      // the big label: letter(s) then digits
};

struct SeenStack {
    bool hasTopCard = false;  // a card settled at the top place
    SeenCard top;
    bool buttonsShown = false;
    bool buttonsEnabled = false;
    float yesX = 0.f, yesY = 0.f, noX = 0.f, noY = 0.f;
    float timePercent = -1.f;  // the time bar, -1 when not on screen
};

// Reads the stack from a parsed dump; `folder` is the game's image folder ("game8").
SeenStack readStack(const std::vector<engine::DumpNode>& nodes, const std::string& folder = "game8");

// 1 when yes is right for the card, 0 when no is, -1 when the card cannot be read (an unknown
// question, or a text without a letter or a number).
int rightAnswer(const SeenCard& card);

}  // namespace g8bot

class G8Bot {
public:
    explicit G8Bot(mgtest::BotDriver driver);

    // Starts game 8 on `session` with `progress`, opens `gate`, presses start and waits for the
    // first card.
    bool enterGate(mgtest::GameSession& session, const std::string& progress, int gate);

    // Waits (up to `limit` seconds) for a settled top card with the buttons enabled. With
    // `stopWithoutButtons`, gives up at once when the buttons are gone (the level has ended).
    bool waitForCard(float limit = 6.f, bool stopWithoutButtons = false);
    // After the start button: lets the countdown run (3.4 s from the layer's creation, of which
    // `alreadyWaited` have passed), then waits for the first card.
    bool waitForLevelStart(float alreadyWaited);
    // Presses the right (or the wrong) button for the top card. False when no card could be read.
    bool answer(bool right);
    // Answers every card, the first `wrong` of them wrongly. Returns the number of answers given.
    int playLevel(int wrong);

    // The last stack read by waitForCard.
    const g8bot::SeenStack& seen() const { return m_seen; }
    // Seconds of game time the bot waited for, in total.
    float waited() const { return m_waited; }

private:
    void wait(float seconds);

    mgtest::BotDriver m_driver;
    g8bot::SeenStack m_seen;
    bool m_seenFresh = false;  // no time has passed since m_seen was read
    float m_waited = 0.f;
};
