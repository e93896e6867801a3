#pragma once
// What differs per game on the ready panel: picture, gate line, instruction, goal and how the
// panel comes in when opened by a result screen's next-gate button. One row per game; the title
// is the game's own (gamePanelTitle).

#include <string>

class DataParse;

enum class PanelLayout {
    Standard,  // picture over the background, instruction at 700, goal at 347
    YesNo      // games 3 and 8: background first, picture lower, instruction at 674, goal at 334
};

enum class PanelEntry {
    SlideFromRight,  // starts at (750, 0) and moves to (0, 0) in 0.3 s
    SlideFromLeft,   // starts at (-750, 0)
    Placed           // at (0, 0) at once
};

enum class GateLineForm {
    Decimal,         // "第%d关"
    ChineseNumerals  // "第 %s 关"
};

struct ReadyPanelValues {
    const char* instruction;
    GateLineForm gateLine;
    PanelLayout layout;
    PanelEntry entryByNextGate;  // from the map it always slides in from the right
    // The game's picture; may depend on the loaded record.
    std::string (*picture)(const DataParse& data);
    // The pass goal with the values of the loaded record.
    std::string (*goal)(const DataParse& data);
    // Whether the running game's record is loaded.
    bool (*recordLoaded)(const DataParse& data);
};

// The row of game 1..10, or null for any other id.
const ReadyPanelValues* readyPanelValues(int gameId);

// The gate line of `gate` in the game's form.
std::string readyPanelGateLine(GateLineForm form, int gate);
