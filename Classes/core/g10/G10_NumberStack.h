#pragma once
// Game 10, number blocks ("数字排排坐"): blocks fall into a 7-column board one after the other; the
// player taps blocks whose values add up to the target at the bottom of the screen. A matching
// selection leaves the board, a new target is drawn and one task counts as done. The level ends
// when a column overflows (the board decides, see G10Board); the grade compares the cleared count
// with the level's task and pass counts.
//
// Flow: countdown card -> initUI (top bar, target strip, pause button) and the first fill ->
// play (touch end selects or deselects, then the sum check) -> the board overflows ->
// finishRequest (one request) -> the host's reply -> the pass-info card (PlayLayer::showResult).

#include <memory>
#include <string>

#include "core/frame/PlayLayer.h"
#include "core/g10/G10Board.h"

class G10_Data;

namespace engine {
class Label;
class Layer;
class Sprite;
class Touch;
class Event;
}  // namespace engine

class G10_NumberStack : public PlayLayer, public G10BoardListener {
public:
    // The layer for `data` (shared with DataParse), autoreleased; null when G10Problems refuses it.
    static G10_NumberStack* create(std::shared_ptr<const G10_Data> data, int gate);

    G10_NumberStack() : PlayLayer(10) {}
    ~G10_NumberStack() override;

    using GameLayer::init;
    bool init(std::shared_ptr<const G10_Data> data, int gate);
    const char* typeName() const override { return "G10_NumberStack"; }

    void initUI();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool cancelTouchTarget(engine::Touch* touch);
    bool isTouchTarget(engine::Touch* touch);
    void isClearTouchTarget();
    void setNumTarget();

    void refershProgress();
    void finishRequest();

    // G10BoardListener
    // The table's pause policy holds the spawns.
    bool boardPaused() const override { return spawnsHeld(); }
    void boardOverflowed() override { finishRequest(); }
    void boardLanded() override;

    // For tests and the result screen.
    int doneCount() const { return m_doneCount; }
    G10Board* board() const { return m_blockLayer; }
    int target() const;
    // The target box's label; its text is the only store of the target.
    engine::Label* targetLabel() const { return m_targetLabel; }

protected:
    // The countdown's last tick: top bar, target strip, touches and the first fill. The draws
    // are seeded once, from the clock in milliseconds (or the pinned seed).
    void startPlay() override;
    // Blocks still falling behind the card redraw no target.
    void onLevelEnded() override {
        if (m_blockLayer) m_blockLayer->stopLandingReports();
    }

private:
    void buildTargetStrip();

    std::shared_ptr<const G10_Data> m_data;
    int m_doneCount = 0;
    G10Board* m_blockLayer = nullptr;
    engine::Label* m_targetLabel = nullptr;
    engine::Label* m_sumLabel = nullptr;
};
