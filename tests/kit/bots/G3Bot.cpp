/*
 * Plays the yes/no card game by reading the scene dump and tapping the buttons. enterGate brings a
 * session to the first card and fills the colour table from the level record. playLevel then
 * alternates waitForCard, which polls until the buttons are enabled and a card lies at the top
 * place, with answer, which compares the card with the table and taps. The two share the last
 * dump, so a card is not dumped twice while no frame has passed. Without a loaded table no word is
 * known, and the answer always comes out as no.
 */
#include "tests/kit/bots/G3Bot.h"

#include <cmath>

#include "data/DataParse.h"
#include "data/GameData.h"
#include "engine/core/Director.h"

namespace {

bool isCard(const engine::DumpNode& n) {
    const std::string image = n.image();
    return n.type == "Sprite" && (image == "game3/tip_bg.png" || image == "game3/tip_bg0.png");
}

// Half a point of slack: a card still on its way does not count as the top card until it is this
// close to its place.
bool near(float a, float b) { return std::fabs(a - b) < 0.5f; }

}  // namespace

G3Bot::G3Bot(mgtest::BotDriver driver) : m_driver(std::move(driver)) {}

void G3Bot::wait(float seconds) {
    m_driver.wait(seconds);
    m_waited += seconds;
    // Game time has moved on, so the stored look no longer describes the screen.
    m_seenValid = false;
}

// The steps depend on each other, and the first that fails ends the attempt. The colours are read
// only after all three, when the level record is expected to be there.
bool G3Bot::enterGate(mgtest::GameSession& session, const std::string& progress, int gate) {
    if (!session.start(3, progress) || !session.openGate(gate) || !session.pressStart()) {
        return false;
    }
    loadColoursFromRecord();
    // pressStart waited 0.4 s of the countdown.
    return waitForLevelStart(0.4f);
}

void G3Bot::loadColoursFromRecord() {
    m_colours.clear();
    const G3_Data* record = DataParse::getInstance()->record<G3_Data>().get();
    if (!record) {
        return;
    }
    for (const G3_Data::_data* unit : record->units) {
        G3BotColour c;
        c.name = unit->name;
        // The mask keeps the low byte, so a channel held as -1 becomes 255. The text has the same
        // "R,G,B" form as the dump's colours, which lets them be compared as strings.
        c.rgb = std::to_string(unit->r & 0xff) + "," + std::to_string(unit->g & 0xff) + "," +
                std::to_string(unit->b & 0xff);
        c.image = "game3/" + unit->image;
        m_colours.push_back(c);
    }
}

bool G3Bot::buttonCentre(bool yes, float& x, float& y, bool* enabled) {
    return buttonIn(m_driver.dump(), yes, x, y, enabled);
}

// Relies on the dump listing a node's children right after it, one level deeper: a button is a
// menu item whose first child shows the wanted picture.
bool G3Bot::buttonIn(const std::vector<engine::DumpNode>& nodes, bool yes, float& x, float& y, bool* enabled) {
    const std::string image = yes ? "game3/shi.png" : "game3/fou.png";
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
        const engine::DumpNode& item = nodes[i];
        if (item.type != "MenuItemSprite" || !item.visible()) {
            continue;
        }
        if (nodes[i + 1].depth == item.depth + 1 && nodes[i + 1].image() == image) {
            item.centre(x, y);
            if (enabled) {
                *enabled = item.enabled();
            }
            return true;
        }
    }
    return false;
}

float G3Bot::timePercent() {
    for (const engine::DumpNode& n : m_driver.dump()) {
        if (n.type == "ProgressTimer" && n.image() == "game3/timeProgress.png") {
            return n.percent();
        }
    }
    return -1.f;
}

bool G3Bot::readTopCard(G3CardView& card) { return topCardIn(m_driver.dump(), card); }

bool G3Bot::topCardIn(const std::vector<engine::DumpNode>& nodes, G3CardView& card) {
    int top = -1;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const engine::DumpNode& n = nodes[i];
        // The loop runs on after a match, so of several cards at the top place the last one listed
        // is taken.
        if (isCard(n) && n.visible() && near(n.posX(), 375.f) && near(n.posY(), 670.3f)) {
            top = static_cast<int>(i);
        }
    }
    if (top < 0) {
        return false;
    }
    card = G3CardView();
    const int depth = nodes[static_cast<size_t>(top)].depth;
    int bigLabels = 0;
    // Walks the card's subtree, which ends at the first node no deeper than the card. For a card
    // at depth 4, nodes at depth 5 are read, those at 6 skipped, and the next 4 stops the walk.
    for (size_t j = static_cast<size_t>(top) + 1; j < nodes.size() && nodes[j].depth > depth; ++j) {
        const engine::DumpNode& child = nodes[j];
        if (child.depth != depth + 1) {
            continue;
        }
        if (child.type == "Label" && child.get("fontsize") == "80") {
            if (bigLabels == 0) {
                card.word = child.text();
                card.wordColor = child.get("color");
            } else {
                card.lowerWord = child.text();
                card.lowerColor = child.get("color");
            }
            ++bigLabels;
        } else if (child.type == "Sprite" && child.image().rfind("game3/color_", 0) == 0) {
            card.picture = child.image();
        }
    }
    return !card.word.empty();
}

// The picture decides first, then the lower word's colour, then the word's own colour. A lone word
// whose table entry is "255,0,0" but which is drawn in "0,0,255" gives no.
bool G3Bot::rightAnswerIsYes(const G3CardView& card) const {
    const G3BotColour* meaning = nullptr;
    for (const G3BotColour& c : m_colours) {
        if (c.name == card.word) {
            meaning = &c;
        }
    }
    if (!meaning) {
        return false;
    }
    if (!card.picture.empty()) {
        for (const G3BotColour& c : m_colours) {
            if (c.image == card.picture) {
                return c.rgb == meaning->rgb;
            }
        }
        return false;
    }
    if (!card.lowerWord.empty()) {
        return card.lowerColor == meaning->rgb;
    }
    return card.wordColor == meaning->rgb;
}

bool G3Bot::waitForCard(float limit, bool stopWithoutButtons) {
    G3CardView card;
    for (float t = 0.f; t <= limit; t += 0.05f) {
        const std::vector<engine::DumpNode> nodes = m_driver.dump();
        bool enabled = false;
        float x = 0.f, y = 0.f;
        const bool buttons = buttonIn(nodes, true, x, y, &enabled);
        if (!buttons && stopWithoutButtons) {
            return false;
        }
        if (buttons && enabled && topCardIn(nodes, card)) {
            // The screen has not moved since: answer() may use this look.
            m_seen = nodes;
            m_seenValid = true;
            // The frame number catches frames that were run without going through wait().
            m_seenAtFrame = engine::Director::getInstance()->getTotalFrames();
            return true;
        }
        wait(0.05f);
    }
    return false;
}

bool G3Bot::waitForLevelStart(float alreadyWaited) {
    // With 0.4 s already gone, 3.0 s of the countdown are left.
    const float countdown = 3.4f - alreadyWaited;
    if (countdown > 0.f) {
        wait(countdown);
    }
    return waitForCard(3.f);
}

bool G3Bot::answer(bool right) {
    const bool fresh = m_seenValid && m_seenAtFrame == engine::Director::getInstance()->getTotalFrames();
    const std::vector<engine::DumpNode> nodes = fresh ? m_seen : m_driver.dump();
    m_seenValid = false;
    G3CardView card;
    if (!topCardIn(nodes, card)) {
        return false;
    }
    // Equality flips the button for a wrong answer: if no is right and `right` is false, false ==
    // false presses yes. Waiting for the next card is left to the caller.
    const bool yes = rightAnswerIsYes(card) == right;
    float x = 0.f, y = 0.f;
    if (!buttonIn(nodes, yes, x, y, nullptr)) {
        return false;
    }
    m_driver.tap(x, y);
    m_waited += 2.f / 60.f;
    m_seenValid = false;
    return true;
}

int G3Bot::playLevel(int wrong) {
    int answered = 0;
    while (waitForCard(2.f, true)) {
        const bool right = answered >= wrong;
        if (!answer(right)) {
            break;
        }
        ++answered;
        // A wrong answer gets the longer wait before the next look at the cards.
        wait(right ? 0.35f : 1.65f);
    }
    return answered;
}
