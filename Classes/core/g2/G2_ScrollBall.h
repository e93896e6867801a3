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
// Physics: the desk (G2Desk, a member, so its world never outlives the layer) steps by a fixed
// 0.03 s on two play schedules (standing still while paused), every frame between startWrold and
// stopWrold and every 0.01 s, only while Rolling.

#include <memory>
#include <string>
#include <vector>

#include "core/frame/PlayLayer.h"
#include "core/g2/G2Desk.h"
#include "data/GameData.h"
#include "engine/base/Create.h"

namespace engine {
class Label;
class Layer;
class Node;
class Sprite;
}  // namespace engine

class G2_ScrollBall : public PlayLayer {
public:
    enum State { Rolling = 0, Busy = 1, Answering = 2 };

    // The layer for `data` (a share of the record, so it outlives the layer) on `gate`,
    // autoreleased; null when `data` is null or cannot be played (G2Problems).
    static G2_ScrollBall* create(std::shared_ptr<const G2_Data> data, int gate) {
        return engine::create<G2_ScrollBall>(data, gate);
    }

    G2_ScrollBall();
    ~G2_ScrollBall() override;

    using PlayLayer::init;
    bool init(std::shared_ptr<const G2_Data> data, int gate);
    const char* typeName() const override { return "G2_ScrollBall"; }

    // The step: one fixed world step and the balls moved to their bodies, while they roll.
    void update(float dt) override;
    void startWrold();
    void stopWrold();

    // The desk's world, its walls and the first task's obstacle box.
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
    const g2::BallWorld* world() const { return m_desk.world(); }
    int rightCount() const { return taskOutcome(kPassCount).done; }

protected:
    // Stage n of the level (from 0) seeds its draws from the clock in seconds, or with the
    // pinned seed + n.
    void startPlay() override;
    void onLevelEnded() override;
    void clearPlay() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    void buildTopBar();
    void showStageBalls(int stage);
    const G2_Data::_data* task() const;  // the task in play, or null

    std::shared_ptr<const G2_Data> m_data;
    static constexpr int kTaskCount = 6;
    static constexpr int kPassCount = 4;

    int m_state = Busy;
    int m_taskNo = 1;
    engine::Label* m_remainLabel = nullptr;
    engine::Layer* m_emptyLayer = nullptr;
    G2Desk m_desk;
    int m_remaining = 0;
    int m_stage = 1;
    int m_stageCount = 2;
    int m_stageTime[2] = {3, 3};
    engine::Node* m_missionLayer = nullptr;
    engine::Label* m_missionLabel = nullptr;
    int m_reseeds = 0;
};
