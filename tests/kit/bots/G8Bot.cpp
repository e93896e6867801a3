/*
 * Reads the front card and the two answer buttons out of a dump, works out the answer from the
 * card's text and taps a button. playLevel alternates waitForCard, which leaves a usable stack in
 * m_seen, with answer, which uses it up. m_seenFresh lets answer reuse that read only while no
 * wait has come between; wait() clears it and adds the time to m_waited.
 */
#include "tests/kit/bots/G8Bot.h"

#include <cctype>
#include <cmath>

namespace g8bot {

namespace {

bool near(float a, float b) { return std::fabs(a - b) < 0.5f; }

bool contains(const std::string& s, const char* piece) { return s.find(piece) != std::string::npos; }

// The menu item whose first child is the image `image`.
bool buttonIn(const std::vector<engine::DumpNode>& nodes, const std::string& image, float& x, float& y, bool& enabled) {
    // Relies on the dump listing a parent directly before its first child, one level deeper. The
    // outputs are written only on a match, so a missing button leaves the caller's values as they
    // were.
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
        const engine::DumpNode& item = nodes[i];
        if (item.type != "MenuItemSprite" || !item.visible()) continue;
        if (nodes[i + 1].depth == item.depth + 1 && nodes[i + 1].image() == image) {
            item.centre(x, y);
            enabled = item.enabled();
            return true;
        }
    }
    return false;
}

}  // namespace

Asks asksOf(const std::string& q) {
    // Vowel before odd: "这个字母是元音吗" names no number.
    if (contains(q, "辅音")) return Asks::Consonant;
    if (contains(q, "元音")) return Asks::Vowel;
    if (contains(q, "偶数")) return Asks::Even;
    if (contains(q, "奇数")) return Asks::Odd;
    return Asks::Unknown;
}

SeenStack readStack(const std::vector<engine::DumpNode>& nodes, const std::string& folder) {
    SeenStack out;
    const std::string card0 = folder + "/tip_bg0.png";
    const std::string card1 = folder + "/tip_bg.png";
    int top = -1;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const engine::DumpNode& n = nodes[i];
        // A card half a point or more away from the resting place is skipped, so one still on the
        // move is not read. Of several cards at rest, the last one in the list wins.
        if (n.type == "Sprite" && (n.image() == card0 || n.image() == card1) && n.visible() && near(n.posX(), 375.f) &&
            near(n.posY(), 670.3f)) {
            top = static_cast<int>(i);  // drawn last: the front card
        }
        if (n.type == "ProgressTimer" && n.image() == folder + "/timeProgress.png") {
            out.timePercent = n.percent();
        }
    }
    if (top >= 0) {
        const int depth = nodes[static_cast<size_t>(top)].depth;
        // The card's subtree is the run of deeper nodes right after it, and only its direct
        // children count. The two labels are told apart by font size alone, so a new size in the
        // game would leave hasTopCard false.
        for (size_t j = static_cast<size_t>(top) + 1; j < nodes.size() && nodes[j].depth > depth; ++j) {
            const engine::DumpNode& child = nodes[j];
            if (child.depth != depth + 1 || child.type != "Label") continue;
            if (child.get("fontsize") == "100") {
                out.top.text = child.text();
            } else if (child.get("fontsize") == "26") {
                out.top.question = child.text();
            }
        }
        out.hasTopCard = !out.top.text.empty() && !out.top.question.empty();
    }
    bool yesEnabled = false;
    bool noEnabled = false;
    const bool yes = buttonIn(nodes, folder + "/shi.png", out.yesX, out.yesY, yesEnabled);
    const bool no = buttonIn(nodes, folder + "/fou.png", out.noX, out.noY, noEnabled);
    out.buttonsShown = yes && no;
    out.buttonsEnabled = out.buttonsShown && yesEnabled && noEnabled;
    return out;
}

int rightAnswer(const SeenCard& card) {
    const std::string& t = card.text;
    // Walks back over the trailing digits to split the text: "B17" stops at 1 and gives "B" and
    // "17". A text of digits only, or with none at the end, leaves one part empty and yields -1.
    size_t digits = t.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(t[digits - 1]))) --digits;
    const std::string letter = t.substr(0, digits);
    const std::string number = t.substr(digits);
    if (letter.empty() || number.empty()) return -1;
    // The last digit alone settles odd or even, so the number is never converted and its length
    // does not matter.
    const bool odd = (number.back() - '0') % 2 == 1;
    const bool vowel = letter.size() == 1 && std::string("AEIOUaeiou").find(letter[0]) != std::string::npos;
    switch (asksOf(card.question)) {
    case Asks::Even:
        return odd ? 0 : 1;
    case Asks::Odd:
        return odd ? 1 : 0;
    case Asks::Vowel:
        return vowel ? 1 : 0;
    case Asks::Consonant:
        return vowel ? 0 : 1;
    case Asks::Unknown:
        break;
    }
    return -1;
}

}  // namespace g8bot

G8Bot::G8Bot(mgtest::BotDriver driver) : m_driver(std::move(driver)) {}

bool G8Bot::enterGate(mgtest::GameSession& session, const std::string& progress, int gate) {
    // The steps must run in this order, and the first one to fail stops the rest.
    if (!session.start(8, progress) || !session.openGate(gate) || !session.pressStart()) {
        return false;
    }
    // pressStart waited 0.4 s of the countdown.
    return waitForLevelStart(0.4f);
}

void G8Bot::wait(float seconds) {
    m_driver.wait(seconds);
    m_waited += seconds;
    m_seenFresh = false;
}

bool G8Bot::waitForCard(float limit, bool stopWithoutButtons) {
    // The first look comes before any waiting, so a card already at rest is found at once, even
    // with a limit of 0.
    for (float t = 0.f; t <= limit; t += 0.05f) {
        m_seen = g8bot::readStack(m_driver.dump());
        if (!m_seen.buttonsShown && stopWithoutButtons) return false;
        if (m_seen.buttonsEnabled && m_seen.hasTopCard) {
            m_seenFresh = true;
            return true;
        }
        wait(0.05f);
    }
    return false;
}

bool G8Bot::waitForLevelStart(float alreadyWaited) {
    // With 0.4 s already gone, 3.0 s are left to wait. When more than 3.4 s have passed the wait
    // is skipped and the search for the card starts directly.
    const float countdown = 3.4f - alreadyWaited;
    if (countdown > 0.f) wait(countdown);
    return waitForCard(3.f);
}

bool G8Bot::answer(bool right) {
    if (!m_seenFresh) m_seen = g8bot::readStack(m_driver.dump());
    m_seenFresh = false;
    if (!m_seen.hasTopCard || !m_seen.buttonsShown) return false;
    const int yesIsRight = g8bot::rightAnswer(m_seen.top);
    if (yesIsRight < 0) return false;
    // Taps yes when "yes is right" and "answer rightly" agree. If no is right (0) and a wrong
    // answer is wanted, false equals false and yes is tapped.
    const bool yes = (yesIsRight == 1) == right;
    m_driver.tap(yes ? m_seen.yesX : m_seen.noX, yes ? m_seen.yesY : m_seen.noY);
    m_waited += 2.f / 60.f;
    return true;
}

int G8Bot::playLevel(int wrong) {
    int answered = 0;
    while (waitForCard(2.f, true)) {
        // The wrong answers come first: with wrong = 2, answers 0 and 1 are wrong and the rest
        // right.
        const bool right = answered >= wrong;
        if (!answer(right)) break;
        ++answered;
        wait(right ? 0.35f : 1.65f);
    }
    return answered;
}
