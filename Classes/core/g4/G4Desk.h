#pragma once
// Game 4's two panels and what is drawn on them: the side view of the current stack (one bar per
// disk) in the upper panel, the options (a touch area with its rings each) in the lower one, and
// the right/wrong mark. Option places depend on the number of options (2, 3 or 4).
//
// Ownership: the scene graph owns every node; the desk keeps non-owning references to the panels,
// the mark and the nodes of the current question, and forgets the question's nodes when it clears
// them (they fade out and remove themselves).

#include <map>
#include <vector>

#include "core/g4/G4Disk.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class TouchDisk;

class G4Desk {
public:
    // The side-view panel at (0.5, 0.7) and the top-view panel at (0.5, 0.3) of `bg`'s size.
    // False when a panel image is missing.
    bool build(engine::Node* bg);
    // Option places by option count on the top-view panel, and the hidden mark at its top.
    void initAnswerPoint();

    // The stack, bottom first: one bar per disk, 30 points apart from 0.4 of the panel's height.
    void createTopStackDisk(const g4::DiskList& stack);
    // The options at the places for their count, rings fading in over 0.5 s; the area of option
    // `correct` is the right one. False (nothing shown) when there are no places for the count.
    bool createChooseStackDisk(const std::vector<g4::DiskList>& options, int correct);
    // Bars and rings fade out in 0.3 s and go; the desk forgets them at once.
    void clearDesk();

    void setPanelsVisible(bool visible);
    // Options whose area contains the world point, in option order.
    std::vector<TouchDisk*> optionsAt(const engine::Vec2& world) const;

    engine::Sprite* sidePanel() const { return m_sidePanel; }
    engine::Sprite* topPanel() const { return m_topPanel; }
    engine::Sprite* answerMark() const { return m_answerMark; }
    const std::vector<TouchDisk*>& options() const { return m_options; }
    const std::vector<engine::Sprite*>& sideBars() const { return m_sideBars; }

private:
    engine::Sprite* m_sidePanel = nullptr;
    engine::Sprite* m_topPanel = nullptr;
    engine::Sprite* m_answerMark = nullptr;
    std::map<int, std::vector<engine::Vec2>> m_answerPoints;
    std::vector<engine::Sprite*> m_sideBars;
    std::vector<TouchDisk*> m_options;
};
