#pragma once
// A player for game 3 that sees only the screen: it reads the top card from the scene dump (the
// word, its colour, the picture or the second word) and presses yes or no through real touches.
// The colour table comes from the level record's colour list, as the words on the cards do.
//
//   G3Bot bot(driver);               // session.botDriver(), or a HeadlessApp's
//   bot.waitForCard();               // the countdown ends, the first card is on top
//   bot.playLevel(2);                // two wrong answers, the rest right

#include <string>
#include <vector>

#include "engine/platform/DumpFormat.h"
#include "tests/kit/BotDriver.h"
#include "tests/kit/GameSession.h"

// What the top card shows.
struct G3CardView {
    std::string word;        // the upper word
    std::string wordColor;   // "R,G,B" as drawn
    std::string picture;     // kind 2: the picture's file ("" otherwise)
    std::string lowerWord;   // kind 3: the lower word ("" otherwise)
    std::string lowerColor;  // kind 3: its colour
};

struct G3BotColour {
    std::string name;
    std::string rgb;    // "R,G,B"
    std::string image;  // "game3/..."
};

class G3Bot {
public:
    explicit G3Bot(mgtest::BotDriver driver);

    // The colour table, read from the loaded level record of DataParse.
    void loadColoursFromRecord();

    // The settled top card (at the top place, the answer buttons enabled); false when none.
    bool readTopCard(G3CardView& card);
    // Whether yes is the right answer for `card`; false when the word is unknown.
    bool rightAnswerIsYes(const G3CardView& card) const;
    // Presses yes or no for the top card so that the answer is right or wrong, then waits for the
    // stack to settle. False when no card could be read.
    bool answer(bool right);
    // Waits (up to `limit` seconds) for a settled top card. With `stopWithoutButtons`, gives up
    // at once when the answer buttons are gone (the level has ended).
    bool waitForCard(float limit = 6.f, bool stopWithoutButtons = false);
    // After the start button: lets the countdown run (3.4 s from the layer's creation, of which
    // `alreadyWaited` have passed), then waits for the first card.
    bool waitForLevelStart(float alreadyWaited);
    // Starts game 3 on `session` with `progress`, opens `gate`, presses start, reads the colour
    // table and waits for the first card. The session must be the one this bot's driver drives.
    bool enterGate(mgtest::GameSession& session, const std::string& progress, int gate);
    // Answers every card, the first `wrong` of them wrongly. Returns the number of answers given.
    int playLevel(int wrong);

    // Centre of the yes (true) or no button; false when it is not on screen.
    bool buttonCentre(bool yes, float& x, float& y, bool* enabled = nullptr);
    // The time bar's percentage, or -1.
    float timePercent();

    // Seconds of game time the bot waited for, in total.
    float waited() const { return m_waited; }

private:
    void wait(float seconds);
    static bool buttonIn(const std::vector<engine::DumpNode>& nodes, bool yes, float& x, float& y, bool* enabled);
    static bool topCardIn(const std::vector<engine::DumpNode>& nodes, G3CardView& card);

    mgtest::BotDriver m_driver;
    std::vector<G3BotColour> m_colours;
    float m_waited = 0.f;
    // The last look at the screen, while no time has passed since.
    std::vector<engine::DumpNode> m_seen;
    bool m_seenValid = false;
    unsigned int m_seenAtFrame = 0;
};
