/*
 * Carries the balls of a task from creation to removal, each a sprite tied by id to a body in the
 * physics world. build() comes first, then for a task createBalls(), roll() per stage, repeated
 * step() calls, stopUnderCover(), pick() and clear(). The stage lists hold plain pointers to balls
 * that m_allBalls retains, so clear() empties all three together.
 */
#include "core/g2/G2Desk.h"

#include <cstdlib>
#include <string>

#include "core/g2/G2Rules.h"
#include "core/g2/RollBall.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "util/GameLog.h"

using namespace engine;

namespace {

constexpr int kObstacleTag = 101;

}  // namespace

void G2Desk::build(Node* layer, const Size& visible) {
    m_layer = layer;
    m_visible = visible;
    const float w = visible.width;
    const float h = visible.height;
    m_world = std::make_unique<g2::BallWorld>(w, h);
    // Only the first task has the obstacle; its sprite stays where it was made and never shows.
    m_obstacle = Sprite::create("main/top_bg.png");
    if (m_obstacle) {
        m_obstacle->setPosition(0.5f * w, 0.85f * h);
        m_obstacle->setTag(kObstacleTag);
        m_obstacle->setVisible(false);
        layer->addChild(m_obstacle, 14);
        const Size size = m_obstacle->getContentSize();
        m_world->addObstacle(0.5f * w, 0.85f * h, size.width, size.height);
    }
}

// The stage lists are emptied here but m_allBalls is not, so the previous task must have gone
// through clear() first.
void G2Desk::createBalls(const G2_Data::_data& task) {
    m_firstBalls.clear();
    m_secondBalls.clear();
    const int counts[2] = {task.first_units, task.second_units};
    std::vector<RollBall*>* lists[2] = {&m_firstBalls, &m_secondBalls};
    for (int stage = 1; stage <= 2; ++stage) {
        for (int i = 0; i < counts[stage - 1]; ++i) {
            // Named draws fix the order, which C++ leaves open between function arguments. They
            // are spent even when the ball cannot be made, so later balls keep their faces.
            const long colour = lrand48();
            const long pattern = lrand48();
            RollBall* ball = RollBall::create(g2::ballImage(colour, pattern), true);
            if (!ball) continue;
            ball->setName(g2::kBallName);
            ball->setStage(stage);
            ball->setOpacity(0);
            ball->setTag(g2::kBallTag);
            ball->setPosition(-400.f, -400.f);
            m_layer->addChild(ball);
            m_allBalls.push_back(ball);
            lists[stage - 1]->push_back(ball);
        }
    }
}

void G2Desk::roll(int stage, const G2_Data::_data& task) {
    for (RollBall* ball : stage == 1 ? m_firstBalls : m_secondBalls) {
        const Size size = ball->getContentSize();
        float x = 0.f;
        float y = 0.f;
        const float r = g2::unitDraw(lrand48());
        const float r2 = g2::unitDraw(lrand48());
        g2::spawnPoint(r, r2, m_visible.width, m_visible.height, size.width, size.height, x, y);
        ball->setPosition(x, y);
        ball->runAction(FadeIn::create(1.f));
        g2::BallMotion motion(task.speed, task.spin);
        // Scaled means divided by 25: a first entry of 50 gives 2 metres per second.
        motion.setMoveSpeed(task.speed.empty() ? 0.f : task.speed[0], true);
        const float heading = g2::headingOf(lrand48());
        ball->setBallBody(m_world->addBall(motion, x, y, ball->getBoundingBox().size.width / 2.f, heading));
    }
}

void G2Desk::step(float dt) {
    if (!m_world) return;
    m_world->step();
    for (RollBall* ball : m_allBalls) {
        g2::BallState s;
        // A ball without a body, such as one waiting for stage 2, is skipped; past this test the
        // id is known, so motion() is not null.
        if (!m_world->state(ball->getBallBody(), s)) continue;
        ball->setPosition(s.x, s.y);
        ball->setRotation(m_world->motion(ball->getBallBody())->spin(dt));
    }
}

void G2Desk::stopUnderCover() {
    for (RollBall* ball : m_allBalls) {
        // This zeroes the stored pace; the body's velocity follows at the next world step.
        if (g2::BallMotion* motion = m_world->motion(ball->getBallBody())) motion->stopMove();
        ball->showMaskSprite(true);
    }
    if (m_obstacle) {
        GAME_LOG("Remove tilte...");
        m_obstacle->removeFromParent();
        m_obstacle = nullptr;
        m_world->removeObstacle();
    }
}

RollBall* G2Desk::pick(float x, float y) {
    std::vector<g2::BallSpot> spots;
    std::vector<RollBall*> balls;
    for (RollBall* ball : m_allBalls) {
        if (ball->getTag() != g2::kBallTag || ball->getName() != g2::kBallName) continue;
        // Both lists grow together, so the index from pickBall() names the same ball in each. With
        // balls 40 and 70 points from the tap the nearer wins, unless it is already selected; then
        // the other is taken.
        spots.push_back({ball->getPositionX(), ball->getPositionY(), ball->getIsSelected()});
        balls.push_back(ball);
    }
    const int picked = g2::pickBall(spots, x, y);
    return picked < 0 ? nullptr : balls[static_cast<size_t>(picked)];
}

void G2Desk::showFirstBalls() {
    for (RollBall* first : m_firstBalls) first->showNormalSpire();
}

void G2Desk::clear(float seconds) {
    for (RollBall* ball : m_allBalls) {
        ball->rollBallFadeOut();
        ball->runAction(Sequence::create(FadeOut::create(seconds), RemoveSelf::create()));
        // The sprite stays in the scene until its fade ends, but the body goes now. The id is
        // needed for that, so it is reset afterwards.
        if (m_world) m_world->removeBall(ball->getBallBody());
        ball->setBallBody(0);
    }
    m_allBalls.clear();
    m_firstBalls.clear();
    m_secondBalls.clear();
}
