#include "tests/game8/G8Fixture.h"

#include "core/g8/G8_NumberLetter.h"
#include "data/DataParse.h"
#include "data/GameData.h"

G8SeedPin::G8SeedPin(long seed) { G8_NumberLetter::pinSeed(seed); }
G8SeedPin::~G8SeedPin() { G8_NumberLetter::unpinSeed(); }

G8Fixture::G8Fixture() : m_bot(botDriver()) {}

bool G8Fixture::startGate(const std::string& progress, int gate) { return m_bot.enterGate(*this, progress, gate); }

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
        if (n.image().rfind(folder, 0) == 0 && (n.visible() || !visibleOnly)) {
            return true;
        }
    }
    return false;
}
