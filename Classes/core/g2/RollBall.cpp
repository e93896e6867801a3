/*
 * Builds a ball sprite with three hidden overlays, then shows, hides or fades them as the ball is
 * covered, judged and uncovered. Both create() overloads end in the same path: load the face, add
 * the overlays, hand the ball to the autorelease pool. The display methods use the overlay
 * pointers unchecked, which relies on creation failing when an overlay image is missing.
 */
#include "core/g2/RollBall.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "util/GameLog.h"

using namespace engine;

RollBall* RollBall::create(const std::string& image, bool) { return create(image); }

RollBall* RollBall::create(const std::string& image) {
    auto* ball = new RollBall();
    if (!ball->initWithImage(image)) {
        // Not yet autoreleased here, so a failed ball has to be deleted directly.
        delete ball;
        return nullptr;
    }
    ball->autorelease();
    return ball;
}

bool RollBall::initWithImage(const std::string& image) {
    // The face loads before init(), which centres the overlays using the content size.
    if (!Sprite::init() || !Sprite::initWithFile(image)) return false;
    return init();
}

bool RollBall::init() {
    if (m_mask) return true;  // the children are made once
    const Size size = getContentSize();
    const Vec2 centre(size.width / 2.f, size.height / 2.f);
    struct Child {
        const char* image;
        int z;
        Sprite** field;
    };
    const Child children[] = {{"game2/unit_mask.png", 1, &m_mask},
                              {"game2/unit_wrong.png", 2, &m_wrong},
                              {"game2/unit_right.png", 2, &m_right}};
    for (const Child& c : children) {
        Sprite* sprite = Sprite::create(c.image);
        if (!sprite) {
            GAME_LOG(std::string("ball overlay missing: ") + c.image);
            return false;
        }
        sprite->setPosition(centre);
        sprite->setVisible(false);
        addChild(sprite, c.z);
        *c.field = sprite;
    }
    m_selected = false;
    return true;
}

void RollBall::showMaskSprite(bool show) {
    // A fade still running would go on lowering the opacity after the reset to 255, so it is
    // stopped first.
    m_mask->stopAllActions();
    m_mask->setOpacity(255);
    m_mask->setVisible(show);
}

void RollBall::showNormalSpire() { m_mask->runAction(FadeOut::create(0.2f)); }

void RollBall::rollBallFadeOut() {
    m_mask->runAction(FadeOut::create(1.f));
    m_wrong->runAction(FadeOut::create(1.f));
}

void RollBall::showResoultSprite(bool right) {
    // The marks are children and turn with the ball, so a ball that stopped at an angle would show
    // a tilted mark.
    setRotation(0.f);
    if (!right) {
        m_right->setVisible(false);
        m_wrong->setVisible(true);
        return;
    }
    m_right->setVisible(true);
    m_wrong->setVisible(false);
    // The delay runs on the ball itself, the same node the callback captures. The mark goes at 0.3
    // s and the cover has faded by about 0.5 s.
    runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([this]() {
                                   m_right->setVisible(false);
                                   m_wrong->setVisible(false);
                                   m_mask->runAction(FadeOut::create(0.2f));
                               })));
}
