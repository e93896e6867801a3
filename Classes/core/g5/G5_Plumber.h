#pragma once
// Game 5, sliding pipes: four 4 x 4 boards against one clock of the record's timeLimit seconds.
// The player swipes a movable tile into an empty neighbour; when a pipe path joins the two end
// pipes it lights up, and 1.5 s later the board slides out and the next one slides in.
//
// updateCore (every 0.01 s, not while paused) steps the play state:
//   Idle        waiting for a swipe (the only state that takes touches)
//   BuildBoard  build the first board                                   -> Idle
//   ShowSolved  the lit path stays 1.5 s                                -> NextBoard
//   Settling    a slide or the board change runs; when no tile moves    -> Idle
//   NextBoard   count the solved board; the fourth ends the level (EndLevel), else the board
//               change                                                  -> Settling
//   EndLevel    finishRequest()
// A finished slide walks the path (calcMoveResult): joined -> ShowSolved, else -> Idle.
// The level clock (the skeleton's, every 0.1 s) runs in every state; when it reaches zero the
// level ends with the boards solved so far. Four solved boards, or the clock running out on the fourth,
// send a request to the host (grade 3 in time, else 1); a fail shows the result card at once.
//
// Ownership: the scene graph owns every node; node fields are non-owning. The layer holds a share
// of its level record, so the record lives as long as the layer.

#include <array>
#include <memory>
#include <string>

#include "core/frame/PlayLayer.h"
#include "core/g5/G5Block.h"
#include "data/GameData.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
}  // namespace engine

class G5Board;

class G5_Plumber : public PlayLayer {
public:
    using Block = G5Block;

    enum State { Idle = 0, BuildBoard = 1, ShowSolved = 2, Settling = 3, NextBoard = 4, EndLevel = 5 };

    // The layer for `data` (shared with DataParse), autoreleased; null when it cannot be built.
    static G5_Plumber* create(std::shared_ptr<const G5_Data> data, int gate);

    G5_Plumber();
    using GameLayer::init;
    bool init(std::shared_ptr<const G5_Data> data, int gate);
    const char* typeName() const override { return "G5_Plumber"; }

    void updateCore(float dt);
    void finishRequest();

    // Test hooks.
    int state() const { return m_state; }
    int solved() const { return m_solved; }
    G5Board* board() const { return m_blockLayer; }

protected:
    void startPlay() override;
    void onLevelEnded() override;
    void clearPlay() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void showMissionLayer();
    void refershUI();
    void createBlock();
    void moveBlock(const engine::Vec2& end);
    void calcMoveResult();
    void switchNewGame();
    // 3: four boards in time; 1: four boards as the time ran out, or out of time on the fourth;
    // else 0.
    int grade() const;
    // The board that `createBlock` builds next, and the one after (m_currentMap).
    void advanceCurrentMap();

    std::shared_ptr<const G5_Data> m_data;  // shared with the record store
    G5_Data::Map m_currentMap;              // the board built next: cells of the record's maps
    G5Board* m_blockLayer = nullptr;        // m_boardBg and the tiles live on it
    engine::Node* m_missionLayer = nullptr;
    Block* m_touchedBlock = nullptr;
    engine::Vec2 m_touchStart;
    float m_solvedWait = 0.f;
    int m_state = Idle;
    int m_solved = 0;
    int m_builtBoards = 0;  // boards taken from the record so far
};
