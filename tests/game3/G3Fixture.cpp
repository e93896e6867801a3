#include "tests/game3/G3Fixture.h"

#include "data/DataParse.h"
#include "data/GameData.h"

G3Fixture::G3Fixture()
    : m_bot(G3BotDriver{[this]() { return dump(); }, [this](float x, float y) { tap(x, y); },
                        [this](float seconds) { wait(seconds); }}) {}

std::string G3Fixture::progressText(const std::vector<int>& firstStates) {
    std::string text;
    for (int g = 0; g < 30; ++g) {
        const int state = g < static_cast<int>(firstStates.size()) ? firstStates[static_cast<size_t>(g)] : 1;
        text += (g ? "," : "") + std::to_string(state);
    }
    return text;
}

bool G3Fixture::startGate(const std::string& progress, int gate) {
    if (!start(3, progress) || !openGate(gate) || !pressStart()) {
        return false;
    }
    m_bot.loadColoursFromRecord();
    // pressStart waited 0.4 s of the countdown.
    return m_bot.waitForLevelStart(0.4f);
}

int G3Fixture::task() const { return DataParse::getInstance()->m_g3Data->task; }
int G3Fixture::target() const { return DataParse::getInstance()->m_g3Data->target; }
int G3Fixture::timeLimit() const { return DataParse::getInstance()->m_g3Data->time; }

bool G3Fixture::hasImage(const std::string& image) { return visibleCount("", image) > 0; }

int G3Fixture::visibleCount(const std::string& type, const std::string& image) {
    int count = 0;
    for (const engine::DumpNode& n : dump()) {
        if (n.visible() && (type.empty() || n.type == type) && (image.empty() || n.image() == image)) {
            ++count;
        }
    }
    return count;
}

bool G3Fixture::tapItem(const std::string& image) {
    const std::vector<engine::DumpNode> nodes = dump();
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
        if (nodes[i].type == "MenuItemSprite" && nodes[i].visible() && nodes[i + 1].depth == nodes[i].depth + 1 &&
            nodes[i + 1].image() == image) {
            float x = 0.f, y = 0.f;
            nodes[i].centre(x, y);
            tap(x, y);
            return true;
        }
    }
    return false;
}

bool G3Fixture::tapText(const std::string& text) {
    const std::vector<engine::DumpNode> nodes = dump();
    const engine::DumpNode* label = engine::findVisibleText(nodes, text);
    if (!label) {
        return false;
    }
    float x = 0.f, y = 0.f;
    label->centre(x, y);
    tap(x, y);
    return true;
}
