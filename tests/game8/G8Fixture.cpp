/*
 * Brings game 8 to the first card of a chosen gate and answers questions about what is then on
 * screen. startGate has to succeed first; the readers of the level record and the image searches,
 * which go through a fresh dump each time, rely on the gate it opened.
 */
#include "tests/game8/G8Fixture.h"

#include "core/g8/G8_NumberLetter.h"
#include "data/DataParse.h"
#include "data/GameData.h"
#include "tests/kit/FindNode.h"

G8Fixture::G8Fixture() : m_bot(botDriver()) {}

bool G8Fixture::startGate(const std::string& progress, int gate, std::optional<long> seed) {
    if (!start(8, progress) || !openGate(gate) || !pressStart()) return false;
    // The layer is looked up after pressStart, and the seed is pinned before the wait for the
    // first card.
    if (seed) {
        G8_NumberLetter* game = mgtest::findLayer<G8_NumberLetter>();
        if (!game) return false;
        game->pinDraws(*seed);
    }
    // pressStart waited 0.4 s of the countdown.
    return m_bot.waitForLevelStart(0.4f);
}

// The record is fetched anew at each call, so a test that moves on to another gate reads that
// gate's numbers.
int G8Fixture::task() const { return DataParse::getInstance()->record<G8_Data>()->task; }
int G8Fixture::target() const { return DataParse::getInstance()->record<G8_Data>()->target; }
int G8Fixture::timeLimit() const { return DataParse::getInstance()->record<G8_Data>()->time; }
int G8Fixture::kind() const { return DataParse::getInstance()->record<G8_Data>()->maptype; }

bool G8Fixture::hasImage(const std::string& image) { return visibleCount("", image) > 0; }

int G8Fixture::visibleCount(const std::string& type, const std::string& image) {
    int count = 0;
    for (const engine::DumpNode& n : dump()) {
        if (n.visible() && (type.empty() || n.type == type) && (image.empty() || n.image() == image)) {
            ++count;
        }
    }
    return count;
}

bool G8Fixture::showsFolder(const std::string& folder, bool visibleOnly) {
    for (const engine::DumpNode& n : dump()) {
        // rfind with position 0 matches only at the start of the path, so "game3/" does not match
        // "main/game3/a.png".
        if (n.image().rfind(folder, 0) == 0 && (n.visible() || !visibleOnly)) {
            return true;
        }
    }
    return false;
}
