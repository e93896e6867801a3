/*
 * Plays a memory game in which some balls roll first, others join them, and the player then taps
 * the ones that came first. m_state carries the play: Rolling lets update() move the balls,
 * Answering accepts taps, and Busy shuts out both while an answer is shown. Timers lead from one
 * stage to the next through nextStage() to waitPlayerAnswer(). An answer goes through
 * showAnswerImage(), which records it and moves m_taskNo on, and then showAnswerResult(), which
 * clears the field and starts the next task or ends the level.
 */
#include "core/g2/G2_ScrollBall.h"

#include <cstdlib>
#include <memory>

#include "core/g2/G2Problems.h"
#include "core/g2/G2Rules.h"
#include "core/g2/RollBall.h"
#include "data/GameData.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/io/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

namespace {

constexpr int kObstacleTag = 101;
constexpr int kBannerTag = 2;
constexpr int kBannerLabelTag = 3;
constexpr float kTopBarTop = 1304.f;
// Both the fade of the old balls and the wait before the next task, so the old ones have faded
// when new ones are made.
constexpr float kClearSeconds = 1.f;
constexpr float kRightDelay = 0.5f;
constexpr float kWrongDelay = 1.f;

}  // namespace

G2_ScrollBall::G2_ScrollBall() : PlayLayer(2) {}

G2_ScrollBall::~G2_ScrollBall() = default;

bool G2_ScrollBall::init(std::shared_ptr<const G2_Data> data) {
    // Play reads its six tasks without asking again.
    if (!playable(G2Problems(data.get())) || !initPlay(data.get())) return false;
    m_data = data;
    m_emptyLayer = Layer::create();
    m_bg->addChild(m_emptyLayer);
    m_resultLayer = Layer::create();
    m_bg->addChild(m_resultLayer);
    setResultHolder(m_resultLayer);
    // createAllBall() draws the first task's images before showStageBalls() reseeds for the places
    // and headings.
    srand48(0);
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
    schedulePlay([this](float dt) { update(dt); }, 0.01f, "update");
    listenToTouches();
    // The size is needed before the world's walls are built and before rollBall() places a ball;
    // the world must exist before createAllBall(), which starts the first stage at once.
    m_visibleSize = Director::getInstance()->getVisibleSize();
    buildTopBar();
    initBox2DWord();
    createAllBall();
    showMissionLayer();
}

void G2_ScrollBall::buildTopBar() {
    Sprite* bar = PlayLayer::buildTopBar(kTopBarTop);
    if (!bar) return;
    const Size size = bar->getContentSize();
    buildTaskIcons(m_taskCount);
    // A result is -1 while unanswered, 1 when right and 2 when wrong.
    for (int& result : m_results) result = -1;
    showTaskIcon(0, frame::TaskState::InPlay);
    CREATE_LB(bar, "待点击的球: ", 30, Vec2(0.25f * size.width, 0.57f * size.height), "Thonburi");
    m_remainLabel = CREATE_LB(bar, "0", 30, Vec2(0.38f * size.width, 0.57f * size.height), "Thonburi");
}

void G2_ScrollBall::initBox2DWord() {
    const float w = m_visibleSize.width;
    const float h = m_visibleSize.height;
    m_world = std::make_unique<g2::BallWorld>(w, h);
    // Only the first task has the obstacle; its sprite stays where it was made and never shows.
    m_titleSprite = Sprite::create("main/top_bg.png");
    if (m_titleSprite) {
        m_titleSprite->setPosition(0.5f * w, 0.85f * h);
        m_titleSprite->setTag(kObstacleTag);
        m_titleSprite->setVisible(false);
        addChild(m_titleSprite, 14);
        const Size size = m_titleSprite->getContentSize();
        // The box has the hidden sprite's place and size, so the balls bounce off something the
        // player cannot see.
        m_world->addObstacle(0.5f * w, 0.85f * h, size.width, size.height);
    }
    startWrold();
}

void G2_ScrollBall::startWrold() {
    schedulePlay([this](float dt) { update(dt); }, 0.f, "world");
}

// The "update" timer stays scheduled, so it is the m_state test in update() that keeps the balls
// still afterwards.
void G2_ScrollBall::stopWrold() { unschedule("world"); }

void G2_ScrollBall::createAllBall() {
    m_firstBalls.clear();
    m_secondBalls.clear();
    // m_taskNo counts from 1, the list from 0.
    const size_t index = static_cast<size_t>(m_taskNo - 1);
    if (index >= m_data->listStep.size() || !m_data->listStep[index]) {
        GAME_LOG("no task " + std::to_string(m_taskNo));
        return;
    }
    const G2_Data::_data& task = *m_data->listStep[index];
    const int counts[2] = {task.first_units, task.second_units};
    std::vector<RollBall*>* lists[2] = {&m_firstBalls, &m_secondBalls};
    for (int stage = 1; stage <= 2; ++stage) {
        for (int i = 0; i < counts[stage - 1]; ++i) {
            // Separate statements fix the order of the two draws; as arguments of one call their
            // order would be unspecified.
            const long colour = lrand48();
            const long pattern = lrand48();
            RollBall* ball = RollBall::create(g2::ballImage(colour, pattern), true);
            if (!ball) continue;
            ball->setName(g2::kBallName);
            ball->setStage(stage);
            ball->setOpacity(0);
            ball->setTag(g2::kBallTag);
            // Balls of both stages wait off the screen, transparent and without a body, until
            // rollBall() places them.
            ball->setPosition(-400.f, -400.f);
            addChild(ball);
            m_allBalls.push_back(ball);
            lists[stage - 1]->push_back(ball);
        }
    }
    showFirstStageBalls();
}

void G2_ScrollBall::showFirstStageBalls() {
    showStageBalls(m_firstBalls, 1);
    // Counted from the balls really made, not from first_units: a ball that could not be created
    // must not be waited for.
    m_remaining = static_cast<int>(m_firstBalls.size());
    if (m_remainLabel) m_remainLabel->setString(std::to_string(m_remaining));
}

void G2_ScrollBall::showSecondStageBalls() { showStageBalls(m_secondBalls, 2); }

void G2_ScrollBall::reseed() { seedDraws(m_reseeds++, ClockSeed::Seconds); }

void G2_ScrollBall::showStageBalls(std::vector<RollBall*>& balls, int stage) {
    m_state = Rolling;
    reseed();
    for (RollBall* ball : balls) rollBall(ball);
    afterPlayTime(static_cast<float>(m_stageTime[stage - 1]), "nextStage", [this]() { nextStage(0.f); });
}

void G2_ScrollBall::rollBall(RollBall* ball) {
    const Size size = ball->getContentSize();
    float x = 0.f;
    float y = 0.f;
    // The draws come in a fixed order for each ball, x, y and then heading; changing it changes
    // the layout a given seed produces.
    const float r = g2::unitDraw(lrand48());
    const float r2 = g2::unitDraw(lrand48());
    g2::spawnPoint(r, r2, m_visibleSize.width, m_visibleSize.height, size.width, size.height, x, y);
    ball->setPosition(x, y);
    ball->runAction(FadeIn::create(1.f));
    const G2_Data::_data& task = *m_data->listStep[static_cast<size_t>(m_taskNo - 1)];
    g2::BallMotion motion(task.speed, task.spin);
    // A new motion has speed 0, so the first entry must be set before addBall() copies the motion
    // and derives the velocity from it.
    motion.setMoveSpeed(task.speed.empty() ? 0.f : task.speed[0], true);
    const float heading = g2::headingOf(lrand48());
    ball->setBallBody(m_world->addBall(motion, x, y, ball->getBoundingBox().size.width / 2.f, heading));
}

void G2_ScrollBall::update(float dt) {
    if (m_state != Rolling || !m_world) return;
    m_world->step();
    for (RollBall* ball : m_allBalls) {
        g2::BallState s;
        // Second-stage balls have no body during the first stage and are passed over here.
        if (!m_world->state(ball->getBallBody(), s)) continue;
        ball->setPosition(s.x, s.y);
        ball->setRotation(-s.angle);
        // motion() cannot be null, since state() has just found the same id. The spin grows with
        // the frame's dt, while the world moves by its fixed step.
        ball->setRotation(m_world->motion(ball->getBallBody())->spin(dt));
    }
}

void G2_ScrollBall::nextStage(float) {
    // With two stages, the first call moves m_stage from 1 to 2 and brings in the second group;
    // the next call finds the last stage over and asks for the answer.
    if (m_stage == m_stageCount) {
        waitPlayerAnswer();
        return;
    }
    m_stage += 1;
    showSecondStageBalls();
}

void G2_ScrollBall::waitPlayerAnswer() {
    for (RollBall* ball : m_allBalls) {
        // A ball that got no body has no motion to stop, but it still gets its mask.
        if (g2::BallMotion* motion = m_world->motion(ball->getBallBody())) motion->stopMove();
        ball->showMaskSprite(true);
    }
    m_state = Answering;
    if (m_taskNo == 1 && m_missionLabel) m_missionLabel->setString("点击先出现的球");
    // This runs at the end of the first task; the pointer is then null, so later tasks skip it and
    // play without the obstacle.
    if (m_titleSprite) {
        GAME_LOG("Remove tilte...");
        m_titleSprite->removeFromParent();
        m_titleSprite = nullptr;
        m_world->removeObstacle();
    }
}

bool G2_ScrollBall::onTouchBegan(Touch* touch, Event*) {
    if (!touch || m_state != Answering) return true;
    const Vec2 at = touch->getLocation();
    // The two lists grow together, so the index pickBall() returns for a spot also names its ball.
    std::vector<g2::BallSpot> spots;
    std::vector<RollBall*> balls;
    for (RollBall* ball : m_allBalls) {
        if (ball->getTag() != g2::kBallTag || ball->getName() != g2::kBallName) continue;
        // Balls already found are passed as selected, so a second tap on one cannot lower
        // m_remaining again.
        spots.push_back({ball->getPositionX(), ball->getPositionY(), ball->getIsSelected()});
        balls.push_back(ball);
    }
    const int picked = g2::pickBall(spots, at.x, at.y);
    if (picked < 0) return true;
    RollBall* ball = balls[static_cast<size_t>(picked)];
    if (ball->getStage() == 1) {
        ball->setIsSelected(true);
        ball->showResoultSprite(true);
        m_remaining -= 1;
        if (m_remainLabel) m_remainLabel->setString(std::to_string(m_remaining));
        if (m_remaining < 1) {
            // Busy is set before the delay starts, so taps made while it runs cannot schedule a
            // second result.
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
    for (RollBall* first : m_firstBalls) first->showNormalSpire();
    // A wrong answer is marked at once and only the clearing waits, whereas a right one is marked
    // after its delay. In both cases the mark comes before showAnswerResult(), which relies on
    // m_taskNo having moved on.
    showAnswerImage(false);
    afterPlayTime(kWrongDelay, "taskWrong", [this]() { showAnswerResult(false); });
    return true;
}

void G2_ScrollBall::showAnswerImage(bool right) {
    const int i = m_taskNo - 1;
    if (i >= 0 && i < m_taskCount) {
        // A right answer to task 3 marks icon 2, stores 1 in m_results[2], and then puts icon 3 in
        // play as task 4.
        showTaskIcon(i, right ? frame::TaskState::Right : frame::TaskState::Wrong);
        m_results[i] = right ? 1 : 2;
    }
    m_taskNo += 1;
    // The banner belongs to the first task only.
    if (m_missionLayer) m_missionLayer->setVisible(false);
    if (m_taskNo <= m_taskCount) showTaskIcon(m_taskNo - 1, frame::TaskState::InPlay);
}

void G2_ScrollBall::showAnswerResult(bool right) {
    GAME_LOG("答题结果 ： " + std::to_string(right ? 1 : 0) + " ");
    stopWrold();
    m_state = Busy;
    // The next task starts again with its first group; without this nextStage() would skip the
    // second one.
    m_stage = 1;
    clearDesk();
    afterPlayTime(kClearSeconds, "nextTask", [this]() {
        // m_taskNo already names the next task here, so a value past the count means the last one
        // has been answered.
        if (m_taskNo > m_taskCount) {
            GAME_LOG("游戏结束...");
            finishRequest();
            return;
        }
        createAllBall();
        startWrold();
    });
}

void G2_ScrollBall::clearDesk() {
    for (RollBall* ball : m_allBalls) {
        ball->rollBallFadeOut();
        ball->runAction(Sequence::create(FadeOut::create(kClearSeconds), RemoveSelf::create()));
        // The body goes while the ball still holds its id, and the id is zeroed after that. The
        // test for a world lets clearPlay() run before startPlay() has made one.
        if (m_world) m_world->removeBall(ball->getBallBody());
        ball->setBallBody(0);
    }
    // The sprites fade on and remove themselves; the lists drop them now, so no later loop can
    // touch a sprite that is gone.
    m_allBalls.clear();
    m_firstBalls.clear();
    m_secondBalls.clear();
}

void G2_ScrollBall::showMissionLayer() {
    m_missionLayer = Node::create();
    m_bg->addChild(m_missionLayer);
    const Vec2 centre(375.f, 1067.2f);
    // The label is made first because the banner takes its width from it: text 130 wide gives a
    // banner of 230.
    m_missionLabel = Label::createWithSystemFont("关注这些球", "Thonburi", 26);
    Scale9Sprite* banner = Scale9Sprite::create("game2/missionBg.png");
    if (!banner || !m_missionLabel) {
        GAME_LOG("banner missing");
        return;
    }
    banner->setContentSize(Size(m_missionLabel->getContentSize().width + 100.f, banner->getContentSize().height));
    banner->setPosition(centre);
    m_missionLayer->addChild(banner, 1, kBannerTag);
    m_missionLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_missionLabel->setPosition(centre);
    m_missionLayer->addChild(m_missionLabel, 3, kBannerLabelTag);
    for (Node* piece : {static_cast<Node*>(banner), static_cast<Node*>(m_missionLabel)}) {
        piece->setOpacity(0);
        piece->runAction(FadeIn::create(1.f));
    }
}

int G2_ScrollBall::rightCount() const {
    int right = 0;
    for (int r : m_results) right += r == 1 ? 1 : 0;
    return right;
}

void G2_ScrollBall::finishRequest() {
    stopWrold();
    frame::LevelOutcome outcome = frame::outcomeOf(rightCount(), m_taskCount, 4);
    // One mark for each task, true only for a right answer; wrong and unanswered tasks both give
    // false.
    for (int r : m_results) outcome.marks.push_back(r == 1);
    if (!finishLevel(outcome)) return;
    if (m_emptyLayer) {
        m_emptyLayer->removeFromParent();
        // Cleared so that a repeated call does not remove the layer twice.
        m_emptyLayer = nullptr;
    }
}

void G2_ScrollBall::clearPlay() { clearDesk(); }
