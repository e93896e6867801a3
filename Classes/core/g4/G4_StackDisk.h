#pragma once
// Game 4, stacked disks ("堆叠圆盘"): each question shows a stack of coloured disks from the side
// and two to four top views; the player taps the top view that matches. A right or wrong mark
// shows for 1.1 s, the panels are cleared and the next question follows, until every question
// was answered or the level time ran out. The grade compares the right answers with the level's
// question count and pass mark.
//
// Flow: countdown card -> initUI (panels, top bar with progress and time bar, option places)
// and the first question -> touch end on an option: shake, mark, next question ->
// finishRequest (once) -> the host's reply -> the pass-info card.
//
// When the level ends the desk goes; a mark still showing fades as it would, but draws no new
// question, and no touch changes the count once the result is out.

#include <memory>
#include <string>

#include "core/frame/PlayLayer.h"
#include "core/g4/G4Desk.h"
#include "core/g4/G4Questions.h"

class G4_Data;

namespace engine {
class Layer;
}  // namespace engine

class G4_StackDisk : public PlayLayer {
public:
    // The layer for `data` (shared with DataParse), autoreleased; null when G4Problems refuses it.
    static G4_StackDisk* create(std::shared_ptr<const G4_Data> data, int gate);

    G4_StackDisk() : PlayLayer(4) {}
    ~G4_StackDisk() override;

    using GameLayer::init;
    bool init(std::shared_ptr<const G4_Data> data, int gate);
    const char* typeName() const override { return "G4_StackDisk"; }

    void initUI();
    void initAnswerPoint();
    // The next question of the level's class (none once the level has ended).
    void createQuestion();
    void createTopStackDisk(const g4::DiskList& stack);
    void createChooseStackDisk(const std::vector<g4::DiskList>& options, int correct);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void showPlayerAnswer(bool right);
    void clearDesk();

    void refershProgress();
    void finishRequest();

    // For tests.
    int rightCount() const { return m_rightCount; }
    int questionIndex() const { return m_questionIndex; }
    int state() const { return m_state; }
    const G4Desk& desk() const { return m_desk; }

protected:
    // Draws seeded once, from the clock in milliseconds (or the pinned seed).
    void startPlay() override;
    void onLevelEnded() override;

private:
    // The shape of the current question, from the catalogue entry questions_index names.
    bool currentShape(g4::QuestionShape& shape) const;
    void afterMark();

    std::shared_ptr<const G4_Data> m_data;
    int m_questionIndex = 0;
    int m_state = 0;  // 0 waiting, 1 options shown (answers accepted), 2 level ended
    int m_colorCount = g4::kColourCount;
    int m_rightCount = 0;
    G4Desk m_desk;
};
