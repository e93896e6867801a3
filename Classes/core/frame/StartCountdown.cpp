/*
 * Runs the turning card that counts 3, 2, 1 before play. start() builds the card and one action
 * sequence that calls the given handler three times; it does not count by itself, so the handler
 * has to lead to tick(). tick() lowers the number and, on the third call, removes the card and
 * reports that play can begin.
 */
#include "core/frame/StartCountdown.h"

#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

namespace frame {

bool StartCountdown::start(Node* parent, TickHandler onTick) {
    m_counter = 3;
    if (!parent) {
        return false;
    }
    const Size area = parent->getContentSize();
    Sprite* card = CREATE_SP(parent, "main/reverse.png", Vec2(0.5f * area.width, 0.5f * area.height), 1.f);
    if (!card) {
        GAME_LOG("countdown card not created");
        return false;
    }
    m_card = card;
    const Size cardSize = card->getContentSize();
    m_label = CREATE_LB(card, "3", 80, Vec2(0.5f * cardSize.width, 0.5f * cardSize.height), "Thonburi");

    // Builds a new action for each of the three places in the sequence. The handler must not be
    // empty, as calling an empty std::function throws.
    auto tickAction = [onTick]() { return CallFuncN::create([onTick](Node* node) { onTick(node); }); };
    // Each tick falls where the card is squeezed to x scale 0.1, so the number changes while it
    // can hardly be seen.
    card->runAction(Sequence::create(DelayTime::create(0.8f), ScaleTo::create(0.2f, 0.1f, 1.f), tickAction(),
                                     ScaleTo::create(0.2f, 1.f, 1.f), DelayTime::create(0.8f),
                                     ScaleTo::create(0.2f, 0.1f, 1.f), tickAction(), ScaleTo::create(0.2f, 1.f, 1.f),
                                     DelayTime::create(0.8f), ScaleTo::create(0.2f, 0.1f, 1.f), tickAction(), nullptr));
    return true;
}

// Calls give 3 to 2 (false), 2 to 1 (false), 1 to 0 (true). Further calls return false, so the
// start steps cannot run twice.
bool StartCountdown::tick() {
    if (m_counter <= 0) {
        return false;
    }
    const int was = m_counter;
    m_counter -= 1;
    if (was != 1) {
        if (m_label) {
            m_label->setString(std::to_string(m_counter));
        }
        return false;
    }
    if (m_card) {
        // The tick runs inside the card's own sequence: keep it alive until the frame ends.
        m_card->retain();
        m_card->autorelease();
        m_card->removeFromParent();
    }
    m_card = nullptr;
    // The label is a child of the card and leaves with it, so both pointers are dropped together.
    m_label = nullptr;
    return true;
}

}  // namespace frame
