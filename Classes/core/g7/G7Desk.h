#pragma once
// The board of game 7: one question at a time on the level's background. A question's symbols
// (the target first) start off the board and fly to distinct places of the 54-place grid; once
// the last one has arrived a touch answers: the symbol under it is right (the target) or wrong.
// The answer mark shows for 1.1 s (the board is cleared at 0.5 s), then the listener decides
// whether the next question comes.
//
// States (m_state): 1 symbols flying in, 2 answers accepted, 0 answered (mark showing) or not
// started, 3 ended (nothing is drawn or answered any more).
//
// The desk is a plain object kept by the layer; its nodes belong to the background it was given
// (the scene graph owns them), and the actions that call back into the desk run on those nodes,
// so the layer must outlive them: it does, as the background is its child.

#include <vector>

#include "core/g7/G7Question.h"
#include "core/g7/G7Rules.h"
#include "core/g7/G7SpriteProperty.h"
#include "engine/base/Vec2.h"

class G7Sprite;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class G7DeskListener {
public:
    virtual ~G7DeskListener() = default;
    // A touch answered the question (before the mark shows).
    virtual void questionAnswered(bool right) = 0;
    // The mark sequence is over and the board is clear: the listener asks the next question or
    // ends the level.
    virtual void answerShown() = 0;
    // A question could not be drawn (a record no check refused): the level should end.
    virtual void questionFailed() = 0;
};

struct G7DeskConfig {
    int mapType = 0;
    int unitsNumber = 0;
    int unitsKind = 0;
};

class G7Desk {
public:
    G7Desk() = default;
    G7Desk(const G7Desk&) = delete;
    G7Desk& operator=(const G7Desk&) = delete;

    // Puts the hidden answer mark on `bg` (z-order 2) and takes the grid. False when the mark's
    // image is missing. `bg` and `listener` must outlive the desk's nodes.
    bool build(engine::Node* bg, const G7DeskConfig& config, G7DeskListener* listener);

    // The 54 board places.
    void initQuestionPoint();
    // A new question by the level's type: 1, 2 or 3; nothing for any other type or once ended.
    void createQuestion();
    void createQuestion1();
    void createQuestion2();
    void createQuestion3();

    // A touch ended at `location` (background space): answers once, while answers are
    // accepted, with the hit symbol whose centre is nearest.
    void touchEnded(const engine::Vec2& location);
    void showPlayerAnswer(bool right);
    // Removes every symbol of the question from the board (with clean-up) and empties the list.
    void clearDesk();
    // Ends play for good: no answer and no new question from now on; the board is cleared.
    void end();

    int state() const { return m_state; }
    const std::vector<G7Sprite*>& symbols() const { return m_symbols; }
    engine::Sprite* answerMark() const { return m_answerMark; }

private:
    // Draws and places a question of `mapType`; symbols wait `wait` s, then fly for `move` s.
    void ask(int mapType, float wait, float move);
    void allMoveEnd();
    void markDone();

    engine::Node* m_bg = nullptr;
    G7DeskListener* m_listener = nullptr;
    G7DeskConfig m_config;
    int m_state = 0;
    engine::Sprite* m_answerMark = nullptr;
    std::vector<G7Sprite*> m_symbols;  // the target first; children of m_bg
    std::vector<g7::GridPoint> m_gridPoints;
    std::vector<G7SpriteProperty> m_distractors;  // kind by kind
};
