/*
 * Runs a pile of cards that are answered yes or no from the top down. init() sizes the answer and
 * result lists, buildCards() fills the pile, and each button press goes to menuCallBack, which
 * scores the top card, sends it off and tells the host. A right answer moves the pile up at once;
 * a wrong one first plays its animation, with the buttons locked, and continueGame then resumes or
 * reports the end. m_remainCount is both the number of cards left and, once lowered, the index of
 * the card being answered.
 */
#include "core/shared/YesNoStack.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

namespace shared {

namespace {

const float kCardX = 375.f;
const float kTopY = 670.3f;
const float kSecondY = 630.3f;
const float kThirdY = 590.3f;
// Height of the covered cards, and also where a card starts its move into second place: 600.3 + 30
// = 630.3, which is kSecondY.
const float kHiddenY = 600.3f;

// Anything that is not a node, null included, gives 0, the same value as the no button.
int tagOf(Ref* item) {
    Node* node = dynamic_cast<Node*>(item);
    return node ? node->getTag() : 0;
}

}  // namespace

// A negative task counts as zero cards. On failure m_cardLayer stays null, which makes buildCards
// and buildButtons return without doing anything.
bool YesNoStack::init(YesNoStackHost* host, Node* bg, const std::string& folder, int task) {
    m_host = host;
    m_bg = bg;
    m_folder = folder;
    m_remainCount = task > 0 ? task : 0;
    m_results.assign(static_cast<size_t>(m_remainCount), 0);
    m_answers.assign(static_cast<size_t>(m_remainCount), 0);
    m_cardLayer = Layer::create();
    if (!m_host || !m_bg || !m_cardLayer) {
        GAME_LOG("card layer not made");
        m_cardLayer = nullptr;
        return false;
    }
    m_bg->addChild(m_cardLayer);
    return true;
}

// The creation index is also the z-order, so the card made last lies on top and is answered first.
// With 5 cards, the first answer lowers m_remainCount from 5 to 4 and reads m_answers[4], while
// the card taken from the back of m_cards is number 4 too.
void YesNoStack::buildCards(const YesNoCardMaker& maker) {
    if (!m_cardLayer || !maker) {
        return;
    }
    const int task = total();
    for (int i = 0; i < task; ++i) {
        YesNoCard card = maker(i);
        if (!card.sprite) {
            break;
        }
        card.sprite->setPosition(kCardX, kHiddenY);
        m_cardLayer->addChild(card.sprite, i);
        m_cards.push_back(card.sprite);
        m_answers[static_cast<size_t>(i)] = card.answer;
    }
    applyStackGeometry();
}

// Places are counted from the back of the list: with 5 cards, card 4 is in front at full size, 3
// and 2 show behind it at 0.9 and 0.8, and 1 and 0 are hidden.
void YesNoStack::applyStackGeometry() {
    const int n = static_cast<int>(m_cards.size());
    for (int j = 0; j < n; ++j) {
        Sprite* card = m_cards[static_cast<size_t>(j)];
        card->setPositionX(kCardX);
        if (j == n - 1) {
            card->setPositionY(kTopY);
            card->setScale(1.f);
            card->setVisible(true);
        } else if (j == n - 2) {
            card->setPositionY(kSecondY);
            card->setScale(0.9f);
            card->setVisible(true);
        } else if (j == n - 3) {
            card->setPositionY(kThirdY);
            card->setScale(0.8f);
            card->setVisible(true);
        } else {
            card->setPositionY(kHiddenY);
            card->setVisible(false);
        }
    }
}

void YesNoStack::buildButtons() {
    if (!m_cardLayer) {
        return;
    }
    Sprite* panel = CREATE_SP(m_cardLayer, m_folder + "/bottom.png", Vec2(0.f, 0.f), 1.f);
    if (!panel) {
        GAME_LOG("bottom panel missing");
        return;
    }
    panel->setAnchorPoint(Vec2(0.f, 0.f));
    const Size p = panel->getContentSize();
    auto onAnswer = [this](Ref* item) { menuCallBack(item); };
    m_noItem = CREATE_MISP(m_folder + "/fou.png", Vec2(0.255f * p.width, 0.5f * p.height), onAnswer, 0);
    m_yesItem = CREATE_MISP(m_folder + "/shi.png", Vec2(0.745f * p.width, 0.5f * p.height), onAnswer, 1);
    if (m_noItem) {
        m_noItem->setDisabledImage(Sprite::create(m_folder + "/fou_1.png"));
    }
    if (m_yesItem) {
        m_yesItem->setDisabledImage(Sprite::create(m_folder + "/shi_1.png"));
    }
    Menu* menu = Menu::create();
    if (!menu) {
        return;
    }
    if (m_yesItem) {
        menu->addChild(m_yesItem);
    }
    if (m_noItem) {
        menu->addChild(m_noItem);
    }
    menu->setPosition(0.f, 0.f);
    // The menu hangs on m_bg and not on the card layer, so removing that layer does not take the
    // buttons away.
    m_bg->addChild(menu);
}

void YesNoStack::menuCallBack(Ref* item) {
    if (m_remainCount <= 0 || !m_host->acceptsAnswers()) {
        return;
    }
    const int tag = tagOf(item);
    m_remainCount -= 1;
    const size_t k = static_cast<size_t>(m_remainCount);
    // Answers must be 0 or 1 for this to work: on a card whose answer is 0, no gives 1 - 0 = 1
    // (right) and yes gives 0 (wrong).
    const unsigned char result = tag == 1 ? m_answers[k] : static_cast<unsigned char>(1 - m_answers[k]);
    // Stored before the host is told, because the host reads rightCount() in its callback.
    m_results[k] = result;
    GAME_LOG(std::to_string(result));

    if (m_cards.empty()) {
        return;
    }
    Sprite* card = m_cards.back();
    // Off the list before it is animated, so the stopAllActions in refershBlockHeight cannot cut
    // its exit short.
    m_cards.pop_back();
    const float side = tag == 1 ? 1.f : -1.f;

    if (result == 1) {
        card->runAction(Sequence::create(MoveBy::create(0.3f, Vec2(750.f * side, 0.f)), RemoveSelf::create(), nullptr));
        // The tick fades in from the edge the card leaves by and slides inwards, ending at x =
        // 697.5 for yes or 52.5 for no.
        Sprite* tick = CREATE_SP(m_cardLayer, m_folder + "/scuess.png", Vec2(tag == 1 ? 750.f : 0.f, 667.f), 1.f);
        if (tick) {
            tick->setOpacity(0);
            tick->runAction(Sequence::create(
                Spawn::create(MoveBy::create(0.2f, Vec2(-52.5f * side, 0.f)), FadeIn::create(0.2f), nullptr),
                DelayTime::create(0.3f), FadeOut::create(0.2f), RemoveSelf::create(), nullptr));
        }
        m_host->onRightAnswer(m_remainCount == 0);
        refershBlockHeight();
        return;
    }

    // Locked until continueGame, so no second answer can arrive while this card is still shown.
    setButtonsEnabled(false);
    addErrorHint(card, 1.f);
    auto* shake = MoveBy::create(0.15f, Vec2(-150.f * side, 0.f));
    // The shake takes 0.15 s each way, matching the 0.3 s before the hint's clock appears, and the
    // 1 s wait matches its run. continueGame comes before the exit move, so the pile rises while
    // the wrong card leaves.
    card->runAction(Sequence::create(shake, shake->reverse(), DelayTime::create(1.f),
                                     CallFuncN::create([this](Node* sender) { continueGame(sender); }),
                                     MoveBy::create(0.3f, Vec2(750.f * side, 0.f)), RemoveSelf::create(), nullptr));
}

// The hint is made of children of the card, placed in its own coordinates, so it shakes and leaves
// with the card.
void YesNoStack::addErrorHint(Sprite* card, float duration) {
    const Size s = card->getContentSize();
    const Vec2 centre(0.5f * s.width, 0.5f * s.height);
    if (Sprite* clockImage = Sprite::create(m_folder + "/errorprogress.png")) {
        if (ProgressTimer* clock = ProgressTimer::create(clockImage)) {
            clock->setType(ProgressTimer::Type::RADIAL);
            clock->setMidpoint(Vec2(0.5f, 0.5f));
            clock->setBarChangeRate(Vec2(1.f, 0.f));
            clock->setPercentage(0.f);
            clock->setPosition(centre);
            clock->setVisible(false);
            card->addChild(clock);
            clock->runAction(Sequence::create(DelayTime::create(0.3f), Show::create(),
                                              ProgressFromTo::create(duration, 100.f, 0.f), nullptr));
        }
    }
    CREATE_SP(card, m_folder + "/error.png", centre, 1.f);
}

void YesNoStack::continueGame(Node*) {
    // The clock may have ended the level during the wrong-answer animation.
    if (m_ended) {
        return;
    }
    // No cards are left to answer, so the buttons stay locked and the host decides how to finish.
    if (m_remainCount == 0) {
        m_host->onLastWrongAnswerShown();
        return;
    }
    setButtonsEnabled(true);
    refershBlockHeight();
}

// Call this after the answered card has left the list. The remaining cards are set back to the
// place they held and then move one place forward: 630.3 + 40 = 670.3 for the new front card, with
// scale 0.9 growing to 1.
void YesNoStack::refershBlockHeight() {
    const int n = static_cast<int>(m_cards.size());
    for (int j = 0; j < n; ++j) {
        Sprite* card = m_cards[static_cast<size_t>(j)];
        // A quick answer may come before the last step ended: start each step from its place.
        card->stopAllActions();
        if (j == n - 1) {
            card->setVisible(true);
            card->setPositionY(kSecondY);
            card->setScale(0.9f);
            card->runAction(Spawn::create(MoveBy::create(0.3f, Vec2(0.f, 40.f)), ScaleTo::create(0.3f, 1.f), nullptr));
        } else if (j == n - 2) {
            // A quick answer may have stopped this card's delayed Show before it ran, so it is
            // made visible here.
            card->setVisible(true);
            card->setPositionY(kHiddenY);
            card->setScale(0.8f);
            card->runAction(Spawn::create(MoveBy::create(0.3f, Vec2(0.f, 30.f)), ScaleTo::create(0.3f, 0.9f), nullptr));
        } else if (j == n - 3) {
            card->setPositionY(kThirdY);
            card->setScale(0.8f);
            card->runAction(Sequence::create(DelayTime::create(0.3f), Show::create(), nullptr));
        } else {
            card->setVisible(false);
        }
    }
}

void YesNoStack::setButtonsEnabled(bool enabled) {
    if (m_noItem) {
        m_noItem->setEnabled(enabled);
    }
    if (m_yesItem) {
        m_yesItem->setEnabled(enabled);
    }
}

// The flag is what stops a pending continueGame; hiding the buttons alone would not.
void YesNoStack::end() {
    m_ended = true;
    hideButtons();
}

void YesNoStack::hideButtons() {
    if (m_noItem) {
        m_noItem->setVisible(false);
    }
    if (m_yesItem) {
        m_yesItem->setVisible(false);
    }
}

// The button pointers are dropped here, so end() has to run earlier if the buttons are to be
// hidden.
void YesNoStack::removeCardLayer() {
    if (m_cardLayer) {
        m_cardLayer->removeFromParent();
    }
    m_cardLayer = nullptr;
    m_cards.clear();
    m_noItem = nullptr;
    m_yesItem = nullptr;
}

// Results start at 0, so cards not yet answered add nothing.
int YesNoStack::rightCount() const {
    int right = 0;
    for (unsigned char r : m_results) {
        right += r ? 1 : 0;
    }
    return right;
}

}  // namespace shared
