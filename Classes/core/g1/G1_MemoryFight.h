#pragma once
// Game 1, memory blocks. A level is seven tasks. In each a board grows in, its coloured and
// marked blocks turn over to show their faces, the player looks for 2.0 s (counted only while no
// block moves), the blocks turn back, and a banner asks for one kind. Picking the asked number of
// right blocks ends the task right; the first wrong pick ends it wrong and reveals the rest.
//
// update() runs every 0.01 s and steps the state machine, in this order:
//   1. nothing while any block still moves, or once the result layer exists;
//   2. while m_pauseTime > 0, count it down and do nothing else;
//   3. by state: NewTask builds the board -> Memorize counts the look and covers the board ->
//      WaitPick waits for touches -> JudgePick (set by a pick) judges once the board is still ->
//      TaskDone clears into the next NewTask, or LevelDone after the seventh task, which sends
//      the request to the host (once) and parks in WaitPick until the reply brings the card.

#include <memory>
#include <utility>
#include <vector>

#include "core/frame/PlayLayer.h"
#include "core/g1/G1TaskBuilder.h"
#include "data/GameData.h"

namespace engine {
class Event;
class Label;
class Layer;
class Node;
class Sprite;
class Touch;
}  // namespace engine

class G1Board;

class G1_MemoryFight : public PlayLayer {
public:
    class Block;

    enum State : int {
        WaitPick = 0,
        NewTask = 1,
        TaskDone = 2,
        Memorize = 3,
        JudgePick = 4,
        LevelDone = 5,
    };

    static constexpr int kTaskCount = 7;

    // The layer for `data` (shared with DataParse), autoreleased; null when the record cannot be
    // played (see G1Problems).
    static G1_MemoryFight* create(std::shared_ptr<const G1_Data> data);

    G1_MemoryFight();
    ~G1_MemoryFight() override;

    using engine::Layer::init;
    bool init(std::shared_ptr<const G1_Data> data);
    const char* typeName() const override { return "G1_MemoryFight"; }

    void update(float dt) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void createBlock();
    void changeAllBlock();
    void showMissionLayer();
    void removeMissionLayer();
    Block* findBlockByPoint(const engine::Vec2& point) const;
    void clickBlock(Block* block);
    bool checkClickRightBlock(const Block* block) const;
    void showRealityBlock(engine::Node* node);
    void calcClickResult();
    void showNotSelectBlock(bool allRight);
    void refershUI();
    bool allBlockHasStop() const;
    void finishRequest();

    State state() const { return m_state; }

protected:
    // The countdown's last tick: the state machine's clock and the touches. Task k (from 0)
    // seeds its draws from the clock in seconds, or with the pinned seed + k.
    void startPlay() override;
    void onResultShown(const frame::ResultScreen& screen) override;

private:
    void clearBlocks();
    void setRemainText();
    void fadeRemain(bool in);
    bool isPicked(const Block* block) const;
    int rightCount() const;
    void markNextAnswering();
    long nextDraw();

    unsigned int m_taskIndex = 0;
    G1Board* m_board = nullptr;  // the task's blocks and their animations
    engine::Node* m_missionLayer = nullptr;
    std::shared_ptr<const G1_Data> m_data;
    State m_state = NewTask;
    int m_mission = 0;
    G1_Data::BlockColor m_missionColor = G1_Data::Normal;
    std::vector<Block*> m_pickedBlocks;  // right picks of the task, not owned
    int m_results[kTaskCount] = {-1, -1, -1, -1, -1, -1, -1};
    bool m_wrongPick = false;
    engine::Label* m_remainLabel = nullptr;
    engine::Label* m_remainCaption = nullptr;
    engine::Label* m_missionLabel = nullptr;
    engine::Layer* m_resultLayer = nullptr;
    Block* m_touchedBlock = nullptr;
    Block* m_wrongBlock = nullptr;  // the wrong pick of the task, kept for the reveal
    float m_memorizeTime = 0.f;
    float m_pauseTime = 0.f;
    bool m_lastPickRight = false;
};
