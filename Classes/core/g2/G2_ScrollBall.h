#pragma once
// Game 2, rolling balls ("滚球"): in each of six tasks the task's first balls roll for 3 s, more
// balls join and all roll for another 3 s, then every ball stops under the same cover and the
// player taps the balls that came first. Finding all of them makes the task right; tapping a
// ball that came later makes it wrong.
//
// Flow: countdown -> startPlay (top bar, physics world, first task, banner) -> per task:
//   createAllBall -> stage 1 (Rolling, 3 s) -> stage 2 (Rolling, 3 s) -> waitPlayerAnswer
//   (Answering) -> taps -> showAnswerImage + showAnswerResult (Busy, desk cleared, 1 s)
//   -> next task, or after the sixth finishRequest -> the host's reply -> the answer-mark card.
//
// Physics: g2::BallWorld (owned here, so it never outlives the layer) steps by a fixed 0.03 s on
// two play schedules (standing still while paused), every frame between startWrold and stopWrold
// and every 0.01 s, only while Rolling. A ball's body goes the moment the ball leaves the desk; a contact
// reaches a ball through its id in the world's own table only.

#include <memory>
#include <string>
#include <vector>

#include "core/frame/PlayLayer.h"
#include "core/g2/G2World.h"
#include "engine/base/Create.h"
#include "engine/base/Geometry.h"
#include "engine/base/RetainedVector.h"

class G2_Data;
class RollBall;

namespace engine {
class Label;
class Layer;
class Node;
class Sprite;
}  // namespace engine

class G2_ScrollBall : public PlayLayer {
public:
    enum State { Rolling = 0, Busy = 1, Answering = 2 };

    // The layer for `data` (not owned; the level record outlives the layer), autoreleased;
    // null when `data` is null or cannot be played (G2Problems).
    static G2_ScrollBall* create(std::shared_ptr<const G2_Data> data) { return engine::create<G2_ScrollBall>(data); }

    G2_ScrollBall();
    ~G2_ScrollBall() override;

    using PlayLayer::init;
    bool init(std::shared_ptr<const G2_Data> data);
    const char* typeName() const override { return "G2_ScrollBall"; }

    // The step: one fixed world step and the balls moved to their bodies.
    void update(float dt) override;
    void startWrold();
    void stopWrold();

    // The world, its walls (g2::BallWorld) and the first task's obstacle box.
    void initBox2DWord();
    void createAllBall();
    void showFirstStageBalls();
    void showSecondStageBalls();
    void nextStage(float dt);
    void waitPlayerAnswer();
    void showAnswerImage(bool right);
    void showAnswerResult(bool right);
    void showMissionLayer();
    void finishRequest();

    // For tests: the state, the task number, what the world holds.
    int state() const { return m_state; }
    int taskNo() const { return m_taskNo; }
    int remaining() const { return m_remaining; }
    const g2::BallWorld* world() const { return m_world.get(); }
    int rightCount() const;

protected:
    // Stage n of the level (from 0) seeds its draws from the clock in seconds, or with the
    // pinned seed + n.
    void startPlay() override;
    void clearPlay() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    void buildTopBar();
    void showStageBalls(std::vector<RollBall*>& balls, int stage);
    void rollBall(RollBall* ball);
    void clearDesk();
    void reseed();

    std::shared_ptr<const G2_Data> m_data;
    int m_state = Busy;
    int m_taskNo = 1;
    int m_taskCount = 6;
    int m_results[6] = {-1, -1, -1, -1, -1, -1};
    engine::Label* m_remainLabel = nullptr;
    engine::Layer* m_emptyLayer = nullptr;
    std::vector<RollBall*> m_firstBalls;
    std::vector<RollBall*> m_secondBalls;
    std::unique_ptr<g2::BallWorld> m_world;
    engine::Size m_visibleSize;
    engine::RetainedVector<RollBall> m_allBalls;
    int m_remaining = 0;
    int m_stage = 1;
    int m_stageCount = 2;
    int m_stageTime[2] = {3, 3};
    engine::Node* m_missionLayer = nullptr;
    engine::Label* m_missionLabel = nullptr;
    engine::Sprite* m_titleSprite = nullptr;
    int m_reseeds = 0;
};
