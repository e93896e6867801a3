/*
 * Assembles the result card of a finished level. showResultScreen() retitles the top bar and
 * creates the card first, because the gate line, the chosen middle form, the menu and the badge
 * are all placed as fractions of the card's size. Progress is updated only for a passed level, and
 * the badge number that comes back is drawn last. A missing layer, holder or card ends the work
 * early, and the caller gets the fields filled in so far.
 */
#include "core/frame/ResultCard.h"

#include "core/frame/GameLayer.h"
#include "core/frame/GateProgress.h"
#include "core/frame/ResultForms.h"
#include "data/DataParse.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

namespace frame {

std::string gateLineText(GateLineKind kind, int gate) {
    if (kind == GateLineKind::FocusDecimal) {
        return StringUtils::format("专注力 第%d关", gate);
    }
    return StringUtils::format("第 %s 关", CV_B_COUNT(gate).c_str());
}

namespace {

void retitleTopBar(Node* topBar, const char* title) {
    if (!topBar) {
        return;
    }
    // Whatever the level kept on the bar is removed here, so raw pointers to those children must
    // not be used afterwards; TaskIcons::forget() drops its own.
    topBar->removeAllChildren();
    const Size bar = topBar->getContentSize();
    CREATE_LB(topBar, title, 40, Vec2(0.5f * bar.width, 0.25f * bar.height), "Thonburi");
}

void logGateStates() {
    const std::vector<int>& states = DataParse::getInstance()->m_gateStates;
    for (size_t i = 0; i < states.size(); ++i) {
        GAME_LOG(StringUtils::format("%d %d", static_cast<int>(i), states[i]));
    }
}

void addButtons(GameLayer* layer, Sprite* card, bool nextItem, float nextY) {
    const Size c = card->getContentSize();
    auto onNext = [layer](Ref* sender) { layer->callNextGate(sender); };
    // Both variants call callNextGate(), so what a press starts is decided in the layer; only the
    // image and the last argument differ here.
    MenuItemSprite* first =
        nextItem ? createSameImageItem("main/nextgate.png", Vec2(0.5f * c.width, nextY * c.height), onNext, 1)
                 : createSameImageItem("main/restart.png", Vec2(0.5f * c.width, nextY * c.height), onNext, 2);
    MenuItemSprite* back = createSameImageItem(
        "main/backSelect.png", Vec2(0.5f * c.width, -0.3f * c.height),
        [layer](Ref* sender) { layer->backSelectMap(sender); }, -1);
    Menu* menu = Menu::create();
    if (!menu) {
        return;
    }
    if (first) {
        menu->addChild(first);
    }
    if (back) {
        menu->addChild(back);
    }
    // With the menu at the card's origin, the item positions above count in card coordinates, so
    // -0.3 puts the back item below the card's bottom edge.
    menu->setPosition(0.f, 0.f);
    card->addChild(menu, 10);
}

}  // namespace

ResultScreen showResultScreen(GameLayer* layer, Node* holder, Node* topBar, const PlayFrameValues& values,
                              const ResultSummary& summary, EndBar* endBar) {
    ResultScreen screen;
    if (!layer || !holder) {
        return screen;
    }
    if (values.logResultStart) {
        engine::log("显示游戏结果.....");  // a plain line in the engine's debug log
    }
    layer->hidePauseBtn(true);
    retitleTopBar(topBar, values.title);

    Sprite* card = CREATE_SP(holder, "game1/resultBg.png", Vec2(375.f, 701.684f), 0.1f);
    if (!card) {
        GAME_LOG("result card image missing");
        return screen;
    }
    screen.card = card;
    // The card is created at scale 0.1 and reaches full size in 0.3 s; its children are laid out
    // from the content size and grow with it.
    card->runAction(ScaleTo::create(0.3f, 1.f));
    const Size c = card->getContentSize();

    screen.gateLine = gateLineText(values.gateLine, summary.gate);
    CREATE_LB(card, screen.gateLine, 35, Vec2(0.5f * c.width, 0.82f * c.height), "Thonburi");

    if (summary.passed) {
        screen.badge = updateGateProgress(summary.gate, summary.fullScore);
    }

    // Height of the first button as a fraction of the card; the pass info form raises it to 0.2.
    float nextY = 0.18f;
    switch (values.form) {
    case ResultForm::AnswerMarks:
        buildAnswerMarks(card, values, summary);
        break;
    case ResultForm::PassBar:
        buildPassBar(layer, card, values, summary, endBar);
        break;
    case ResultForm::PassInfo:
        buildPassInfo(layer, card, values, summary, endBar);
        nextY = 0.2f;
        break;
    }
    if (values.logGateStates) {
        logGateStates();
    }

    // A passed gate 29 offers the next item, a passed gate 30 does so only with
    // nextItemAtLastGate, and a failed level gets restart at any gate.
    screen.nextItem = summary.passed && (summary.gate <= 29 || values.nextItemAtLastGate);
    addButtons(layer, card, screen.nextItem, nextY);

    // The badge stays 0 for a failed level, and 0 draws nothing.
    if (screen.badge != 0) {
        CREATE_SP(card, StringUtils::format("main/iq%d.png", screen.badge), Vec2(0.915f * c.width, 0.9f * c.height),
                  1.f);
    }
    return screen;
}

}  // namespace frame
