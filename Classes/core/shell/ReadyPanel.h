#pragma once
// The ready panel of a gate: the game's title, picture, gate line, instruction and pass goal,
// with the start button. A record that cannot be played is refused here, once for every game:
// the panel shows why and its start button does nothing else. Owned by the scene graph. It knows
// its gate and calls back whoever opened it (the map): start with the gate, or go back.

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}
class DataParse;

// What the panel's buttons do. Either may be empty (the button then does nothing).
struct ReadyPanelActions {
    std::function<void(int gate)> start;  // the level of the panel's gate
    std::function<void()> back;           // the panel's back button
};

class ReadyPanel : public engine::Node {
public:
    // The panel of `gate` of game `gameId` with the values of the record just loaded into
    // `data`. Autoreleased; null for a game id outside 1..10.
    static ReadyPanel* create(int gameId, int gate, const DataParse& data, ReadyPanelActions actions);

    const char* typeName() const override { return "ReadyPanel"; }
    int gate() const { return m_gate; }

    // "" when the level can be started, else the message the panel shows.
    const std::string& refusal() const { return m_refusal; }
    // Brings the panel in: from the map it slides in from the right, from a result screen it
    // enters the game's own way.
    void enter(bool fromMap);
    // Slides out to the right, then removes itself.
    void leave();

private:
    bool initPanel(int gameId, int gate, const DataParse& data);
    void onStart(engine::Ref* sender);
    void onBack(engine::Ref* sender);
    void showMessage(const std::string& text);

    int m_gameId = 0;
    int m_gate = 0;
    ReadyPanelActions m_actions;
    std::string m_refusal;
    engine::Label* m_message = nullptr;
    bool m_leaving = false;
};
