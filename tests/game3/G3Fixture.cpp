/*
 * Gives the game 3 tests their link between harness and bot: the bot drives the harness that the
 * fixture inherits, level figures come from the shared data parser, and screen checks count nodes
 * in a fresh scene dump.
 */
#include "tests/game3/G3Fixture.h"

#include "data/DataParse.h"
#include "data/GameData.h"

G3Fixture::G3Fixture() : m_bot(botDriver()) {}

std::string G3Fixture::progressText(const std::vector<int>& firstStates) { return mgtest::progressText(firstStates); }

bool G3Fixture::startGate(const std::string& progress, int gate) { return m_bot.enterGate(*this, progress, gate); }

// The record is used without a null check, so call these three only after a gate has been opened.
int G3Fixture::task() const { return DataParse::getInstance()->record<G3_Data>()->task; }
int G3Fixture::target() const { return DataParse::getInstance()->record<G3_Data>()->target; }
int G3Fixture::timeLimit() const { return DataParse::getInstance()->record<G3_Data>()->time; }

bool G3Fixture::hasImage(const std::string& image) { return visibleCount("", image) > 0; }

int G3Fixture::visibleCount(const std::string& type, const std::string& image) {
    int count = 0;
    for (const engine::DumpNode& n : dump()) {
        // An empty type or image matches every node.
        if (n.visible() && (type.empty() || n.type == type) && (image.empty() || n.image() == image)) {
            ++count;
        }
    }
    return count;
}
