#pragma once
// Game 1, memory blocks. A level is seven tasks. In each a board grows in, its coloured and
// marked blocks turn over to show their faces, the player looks for 2.0 s (counted only while no
// block moves), the blocks turn back, and a banner asks for one kind. Picking the asked number of
// right blocks ends the task right; the first wrong pick ends it wrong and reveals the rest.
//
// update() runs every 0.01 s of play and steps the state machine, in this order:
//   1. nothing while any block still moves;
//   2. while m_taskWait > 0 (the wait after a decided task), count it down and do nothing else;
//   3. by state: NewTask builds the board -> Memorize counts the look and covers the board ->
//      WaitPick waits for touches -> JudgePick (set by a pick) judges once the board is still ->
//      TaskDone clears into the next NewTask, or LevelDone after the seventh task, which ends
//      the level with the task row's outcome.

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "core/frame/PlayLayer.h"
#include "core/g1/G1Board.h"
#include "core/g1/G1Remain.h"
#include "core/g1/G1TaskBuilder.h"
#include "data/GameData.h"
#include "engine/base/Create.h"

namespace engine {
class Event;
class Label;
class Node;
class Sprite;
class Touch;
}  // namespace engine

class G1_MemoryFight : public PlayLayer {
public:
    using Block = G1Block;

    enum State : int {
        WaitPick = 0,
        NewTask = 1,
        TaskDone = 2,
        Memorize = 3,
        JudgePick = 4,
        LevelDone = 5,
    };

    static constexpr int kTaskCount = 7;
    static constexpr int kPassCount = 5;

    // The layer for `data` (shared with DataParse), autoreleased; null when the record cannot be
    // played (see G1Problems).
    static G1_MemoryFight* create(std::shared_ptr<const G1_Data> data, int gate) {
        return engine::create<G1_MemoryFight>(data, gate);
    }

    G1_MemoryFight() : PlayLayer(1) {}
    ~G1_MemoryFight() override;

    using engine::Layer::init;
    bool init(std::shared_ptr<const G1_Data> data, int gate);
    const char* typeName() const override { return "G1_MemoryFight"; }

    void update(float dt) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void createBlock();
    void changeAllBlock() { m_board->coverAll(); }
    void showMissionLayer();
    void removeMissionLayer();
    Block* findBlockByPoint(const engine::Vec2& point) const { return m_board ? m_board->blockAt(point) : nullptr; }
    void clickBlock(Block* block);
    bool checkClickRightBlock(const Block* block) const { return block && block->color == m_missionColor; }
    void showRealityBlock(engine::Node* node);
    void calcClickResult();
    void showNotSelectBlock(bool allRight);
    void refershUI() { showTaskRow(); }
    bool allBlockHasStop() const { return !m_board || m_board->allStill(); }
    void finishRequest() { finishLevel(taskOutcome(kPassCount)); }

    State state() const { return m_state; }

protected:
    // The countdown's last tick: the state machine's clock and the touches. Task k (from 0)
    // seeds its draws from the clock in seconds, or with the pinned seed + k.
    void startPlay() override;
    void onLevelEnded() override;
    // The top bar was retitled: its labels went with its old children.
    void onResultShown(const frame::ResultScreen&) override { m_remain.forget(); }

private:
    void clearBlocks();
    void setRemainText();
    bool picking() const;
    void decideTask(bool right);
    long nextDraw() { return lrand48(); }

    static constexpr float kLookTime = 2.0f;
    static constexpr float kWaitAfterWrong = 1.0f;
    static constexpr float kWaitAfterRight = 0.3f;

    unsigned int m_taskIndex = 0;
    G1Board* m_board = nullptr;  // the task's blocks and their animations
    engine::Node* m_missionLayer = nullptr;
    std::shared_ptr<const G1_Data> m_data;
    State m_state = NewTask;
    int m_mission = 0;
    G1_Data::BlockColor m_missionColor = G1_Data::Normal;
    G1Remain m_remain;
    Block* m_touchedBlock = nullptr;
    float m_memorizeTime = 0.f;
    float m_taskWait = 0.f;  // the wait after a decided task, before the next one
    bool m_lastPickRight = false;
};
