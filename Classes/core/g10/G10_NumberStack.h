#pragma once
// Game 10, number blocks ("数字排排坐"): blocks fall into a 7-column board one after the other; the
// player taps blocks whose values add up to the target at the bottom of the screen. A matching
// selection leaves the board, a new target is drawn and one task counts as done. The level ends
// when a column overflows (the board decides, see G10Board); the grade compares the cleared count
// with the level's task and pass counts.
//
// Flow: countdown card -> initUI (top bar, target strip, pause button) and the first fill ->
// play (touch end selects or deselects, then the sum check) -> the board overflows ->
// finishRequest (one request) -> the host's reply -> showResultLayer (pass-info card).

#include <optional>
#include <string>

#include "PlatformDelegate.h"
#include "core/g10/G10Board.h"
#include "core/frame/GameLayer.h"
#include "core/frame/PlayFrame.h"

class DataParse;
class G10_Data;

namespace engine {
class Label;
class Layer;
class Sprite;
class Touch;
class Event;
}  // namespace engine

class G10_NumberStack : public GameLayer, public PlatformDelegate, public G10BoardListener {
public:
    // The layer for `data` (not owned; DataParse keeps it), autoreleased; null when `data` is null.
    static G10_NumberStack* create(G10_Data* data);

    G10_NumberStack() = default;
    ~G10_NumberStack() override;

    using GameLayer::init;
    bool init(G10_Data* data);
    const char* typeName() const override { return "G10_NumberStack"; }

    void reverseTime(engine::Node* sender);
    void initUI();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    bool cancelTouchTarget(engine::Touch* touch);
    bool isTouchTarget(engine::Touch* touch);
    void isClearTouchTarget();
    void setNumTarget();

    void refershProgress();
    void finishRequest();
    void onResponse() override;
    void showResultLayer(float dt);
    void refershEndPro(float dt);

    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;
    void ShowMenu(bool paused) override;
    void RestartGame() override;
    void ExitGame() override;
    void backSelectMap(engine::Ref* sender) override;

    // G10BoardListener
    bool boardPaused() const override { return m_paused; }
    void boardOverflowed() override { finishRequest(); }

    // For tests and the result screen.
    int doneCount() const { return m_doneCount; }
    G10Board* board() const { return m_blockLayer; }
    int target() const;
    // The target box's label; its text is the only store of the target.
    engine::Label* targetLabel() const { return m_targetLabel; }
    bool hasEnded() const { return m_end.hasEnded(); }
    int starsSent() const { return m_end.starsSent(); }
    // Pins the seed initUI gives the random generator, so a test can replay a level; by default
    // it is the wall clock in milliseconds. Takes effect when set before the countdown runs out.
    void pinSeed(long seed) { m_pinnedSeed = seed; }

private:
    void buildTargetStrip();

    const frame::PlayFrameValues& m_values = frame::playFrameValues(10);
    frame::StartCountdown m_countdown;
    G10_Data* m_data = nullptr;
    engine::Sprite* m_bg = nullptr;
    frame::TopBarProgress m_progress;
    int m_doneCount = 0;
    engine::Layer* m_resultLayer = nullptr;
    frame::EndBar m_endBar;
    G10Board* m_blockLayer = nullptr;
    engine::Label* m_targetLabel = nullptr;
    engine::Label* m_sumLabel = nullptr;
    frame::LevelEnd m_end;
    bool m_started = false;
    std::optional<long> m_pinnedSeed;
};

// Game 10's row of the game registry: the factory and the check that refuses a record that
// cannot be played (no level entry, no tasks, a pass count outside 1..task, an unknown map type).
engine::Layer* createNumberStack(DataParse& data);
std::string checkNumberStackPlayable(const DataParse& data);
