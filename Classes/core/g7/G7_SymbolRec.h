#pragma once
// Game 7, symbol recognition ("符号识别"): each question flies a target symbol and its look-alike
// distractors (each kind at least twice) onto a 54-place board; the player taps the one symbol
// without a twin. Right answers fill the top bar; the level ends after `task` answers or when the
// level clock runs out, whichever comes first, and is graded on the right answers against `task`
// (full score) and `aim` (pass).
//
// Flow: countdown card -> startPlay (top bar with progress and time bar, the desk, the 0.1 s
// level clock, touches, the first question) -> questions (the desk: fly in, answer, mark) ->
// finishRequest (one request) -> the host's reply -> the pass-info card (PlayLayer::showResult).

#include <memory>

#include "core/frame/PlayLayer.h"
#include "core/g7/G7Desk.h"

class G7_Data;

namespace engine {
class Event;
class Layer;
class Touch;
}  // namespace engine

class G7_SymbolRec : public PlayLayer, public G7DeskListener {
public:
    // The layer for `data` (shared with DataParse), autoreleased; null when G7Problems refuses it.
    static G7_SymbolRec* create(std::shared_ptr<const G7_Data> data, int gate);

    G7_SymbolRec() : PlayLayer(7) {}
    ~G7_SymbolRec() override;

    using GameLayer::init;
    bool init(std::shared_ptr<const G7_Data> data, int gate);
    const char* typeName() const override { return "G7_SymbolRec"; }

    void initUI();
    void initQuestionPoint();
    void createQuestion();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void refershProgress();
    void finishRequest();

    // G7DeskListener
    void questionAnswered(bool right) override;
    void answerShown() override;
    void questionFailed() override;

    // For tests.
    int rightCount() const { return m_rightCount; }
    int questionIndex() const { return m_questionIndex; }
    const G7Desk& desk() const { return m_desk; }

protected:
    // Draws seeded once, from the clock in milliseconds (or the pinned seed).
    void startPlay() override;
    void onLevelEnded() override;
    void clearPlay() override;

private:
    std::shared_ptr<const G7_Data> m_data;
    int m_questionIndex = 0;
    int m_rightCount = 0;
    G7Desk m_desk;
};
