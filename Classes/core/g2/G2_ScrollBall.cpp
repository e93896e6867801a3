/*
 * Runs six tasks in which the player must tell which balls came first. m_state steers each one: in
 * Rolling, update() steps the desk while timers lead through the stages; in Answering, taps are
 * judged; in Busy, taps are ignored while the result shows. A last timer starts the next task or
 * finishes the level. m_taskNo counts from 1 and moves on in showAnswerImage(), before the old
 * balls are gone.
 */
#include "core/g2/G2_ScrollBall.h"

#include <string>

#include "core/frame/MissionBanner.h"
#include "core/g2/G2Problems.h"
#include "core/g2/RollBall.h"
#include "data/GameData.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;
using frame::TaskState;

namespace {

constexpr float kTopBarTop = 1304.f;
// Serves as both the fade and the wait before the next task, so new balls are made as the old ones
// vanish.
constexpr float kClearSeconds = 1.f;
constexpr float kRightDelay = 0.5f;
constexpr float kWrongDelay = 1.f;

}  // namespace

G2_ScrollBall::G2_ScrollBall() : PlayLayer(2) {}

G2_ScrollBall::~G2_ScrollBall() = default;

bool G2_ScrollBall::init(std::shared_ptr<const G2_Data> data, int gate) {
    // Play reads its six tasks without asking again.
    if (!playable(G2Problems(data.get())) || !initPlay(data.get(), gate)) return false;
    m_data = data;
    m_emptyLayer = Layer::create();
    m_bg->addChild(m_emptyLayer);
    addResultLayer(m_bg);
    // The first task's faces come from one fixed stream; the stages reseed the rolls.
    seedDrawsFixed(0);
    // Every face up front: building a task loads no image.
    for (char colour = 'a'; colour <= 'j'; ++colour) {
        for (char pattern = 'a'; pattern <= 'i'; ++pattern) {
            const std::string image = std::string("game2/unit_") + colour + pattern + ".png";
            if (!TextureCache::getInstance()->addImage(image)) GAME_LOG("ball image missing: " + image);
        }
    }
    startCountdown();
    return true;
}

void G2_ScrollBall::startPlay() {
    // This schedule and "world" both call update(), and stopWrold() ends only the latter; the
    // state test in update() is what keeps a covered desk still.
    schedulePlay([this](float dt) { update(dt); }, 0.01f, "update");
    listenToTouches();
    buildTopBar();
    initBox2DWord();
    createAllBall();
    showMissionLayer();
}

void G2_ScrollBall::buildTopBar() {
    Sprite* bar = PlayLayer::buildTopBar(kTopBarTop);
    if (!bar) return;
    const Size size = bar->getContentSize();
    buildTaskRow(kTaskCount);
    setTaskState(0, TaskState::InPlay);
    CREATE_LB(bar, "待点击的球: ", 30, Vec2(0.25f * size.width, 0.57f * size.height), "Thonburi");
    m_remainLabel = CREATE_LB(bar, "0", 30, Vec2(0.38f * size.width, 0.57f * size.height), "Thonburi");
}

void G2_ScrollBall::initBox2DWord() {
    m_desk.build(this, Director::getInstance()->getVisibleSize());
    startWrold();
}

void G2_ScrollBall::startWrold() {
    schedulePlay([this](float dt) { update(dt); }, 0.f, "world");
}

void G2_ScrollBall::stopWrold() { unschedule("world"); }

const G2_Data::_data* G2_ScrollBall::task() const {
    // Task 1 is entry 0. The unsigned cast turns a number below 1 into a huge index, so one
    // comparison covers both ends.
    const size_t index = static_cast<size_t>(m_taskNo - 1);
    return index < m_data->listStep.size() ? m_data->listStep[index] : nullptr;
}

void G2_ScrollBall::createAllBall() {
    if (!task()) {
        GAME_LOG("no task " + std::to_string(m_taskNo));
        return;
    }
    m_desk.createBalls(*task());
    showFirstStageBalls();
}

void G2_ScrollBall::showFirstStageBalls() {
    showStageBalls(1);
    // Counts the balls really made, not the record's number, so one that could not be made is not
    // waited for.
    m_remaining = m_desk.firstCount();
    if (m_remainLabel) m_remainLabel->setString(std::to_string(m_remaining));
}

void G2_ScrollBall::showSecondStageBalls() { showStageBalls(2); }

void G2_ScrollBall::showStageBalls(int stage) {
    m_state = Rolling;
    seedDraws(m_reseeds++, ClockSeed::Seconds);
    // task() is not tested here: createAllBall() did so, and m_taskNo does not change until the
    // stages are over.
    m_desk.roll(stage, *task());
    afterPlayTime(static_cast<float>(m_stageTime[stage - 1]), "nextStage", [this]() { nextStage(0.f); });
}

void G2_ScrollBall::update(float dt) {
    if (m_state == Rolling) m_desk.step(dt);
}

// With m_stageCount at 2, the first call finds m_stage 1, raises it to 2 and rolls the second
// balls; the next finds 2 and opens the answers.
void G2_ScrollBall::nextStage(float) {
    if (m_stage == m_stageCount) {
        waitPlayerAnswer();
        return;
    }
    m_stage += 1;
    showSecondStageBalls();
}

void G2_ScrollBall::waitPlayerAnswer() {
    m_state = Answering;
    if (m_taskNo == 1 && m_missionLabel) m_missionLabel->setString("点击先出现的球");
    m_desk.stopUnderCover();
}

bool G2_ScrollBall::onTouchBegan(Touch* touch, Event*) {
    if (!touch || m_state != Answering) return true;
    const Vec2 at = touch->getLocation();
    RollBall* ball = m_desk.pick(at.x, at.y);
    if (!ball) return true;
    if (ball->getStage() == 1) {
        // The selected flag keeps pick() from returning this ball again, so each first ball lowers
        // the count once: 3, 2, 1, 0.
        ball->setIsSelected(true);
        ball->showResoultSprite(true);
        m_remaining -= 1;
        if (m_remainLabel) m_remainLabel->setString(std::to_string(m_remaining));
        if (m_remaining < 1) {
            m_state = Busy;
            afterPlayTime(kRightDelay, "taskRight", [this]() {
                showAnswerImage(true);
                showAnswerResult(true);
            });
        }
        return true;
    }
    m_state = Busy;
    ball->showResoultSprite(false);
    m_desk.showFirstBalls();
    // A wrong pick marks the task and advances m_taskNo before the delay, a right one after it;
    // either way showAnswerResult() finds the number already moved.
    showAnswerImage(false);
    afterPlayTime(kWrongDelay, "taskWrong", [this]() { showAnswerResult(false); });
    return true;
}

// Must run once per task. After task 6 the number becomes 7, no further task is marked as in play,
// and the delayed check in showAnswerResult() ends the level.
void G2_ScrollBall::showAnswerImage(bool right) {
    setTaskState(m_taskNo - 1, right ? TaskState::Right : TaskState::Wrong);
    m_taskNo += 1;
    // The banner belongs to the first task only.
    if (m_missionLayer) m_missionLayer->setVisible(false);
    if (m_taskNo <= kTaskCount) setTaskState(m_taskNo - 1, TaskState::InPlay);
}

void G2_ScrollBall::showAnswerResult(bool right) {
    GAME_LOG("答题结果 ： " + std::to_string(right ? 1 : 0) + " ");
    stopWrold();
    m_state = Busy;
    m_stage = 1;
    m_desk.clear(kClearSeconds);
    afterPlayTime(kClearSeconds, "nextTask", [this]() {
        if (m_taskNo > kTaskCount) {
            GAME_LOG("游戏结束...");
            finishRequest();
            return;
        }
        // Puts the state back to Rolling through showStageBalls(); m_stage was already reset to 1
        // above.
        createAllBall();
        startWrold();
    });
}

void G2_ScrollBall::showMissionLayer() {
    const frame::MissionBanner banner = frame::showMissionBanner(
        m_bg, {.text = "关注这些球", .image = "game2/missionBg.png", .margin = 100.f, .textBeside = true});
    m_missionLayer = banner.layer;
    m_missionLabel = banner.text;
}

void G2_ScrollBall::finishRequest() { finishLevel(taskOutcome(kPassCount)); }

void G2_ScrollBall::onLevelEnded() {
    if (m_emptyLayer) {
        m_emptyLayer->removeFromParent();
        m_emptyLayer = nullptr;
    }
}

// Once the last task has been cleared the ball list is empty, and this call changes nothing.
void G2_ScrollBall::clearPlay() { m_desk.clear(kClearSeconds); }
