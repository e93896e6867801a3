/*
 * Builds the panel shown before a level and decides there, once, whether the level may start. The
 * loaded record is read only during creation: it supplies the picture, the goal and the refusal
 * text, and is not kept. Afterwards the start button looks at the stored refusal and the registry
 * row, then hands the gate to the opener's callback. The opener adds the panel to the scene, calls
 * enter to bring it in and leave to send it away.
 */
#include "core/shell/ReadyPanel.h"

#include "core/shell/GameRegistry.h"
#include "core/shell/ReadyPanelTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

namespace {

constexpr float kSlideTime = 0.3f;
const char* const kFont = "Thonburi";
const char* const kNotAvailable = "该游戏暂未开放";
const char* const kNoRecord = "关卡数据读取失败";

}  // namespace

ReadyPanel* ReadyPanel::create(int gameId, int gate, const DataParse& data, ReadyPanelActions actions) {
    ReadyPanel* panel = new ReadyPanel();
    panel->m_actions = std::move(actions);
    if (!panel->initPanel(gameId, gate, data)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool ReadyPanel::initPanel(int gameId, int gate, const DataParse& data) {
    const ReadyPanelValues* values = readyPanelValues(gameId);
    if (!values || !Node::init()) return false;
    m_gameId = gameId;
    m_gate = gate;
    // The layouts differ in the order the nodes are added and in the height of picture,
    // instruction and goal.
    const bool yesNo = values->layout == PanelLayout::YesNo;

    if (yesNo) {
        CREATE_SP(this, "main/bg.png", Vec2(375.f, 667.f), 1.f);
        CREATE_SP(this, values->picture(data), Vec2(375.f, 893.78f), 1.f);
    } else {
        if (Sprite* picture = CREATE_SP(this, values->picture(data), Vec2(375.f, 907.12f), 1.f)) {
            // The picture is added before the background here, so it needs the higher z-order to
            // be drawn over it.
            picture->setLocalZOrder(1);
        }
        CREATE_SP(this, "main/bg.png", Vec2(375.f, 667.f), 1.f);
    }
    CREATE_SP(this, "main/line.png", Vec2(375.f, 613.64f), 1.f);
    CREATE_SP(this, "main/line2.png", Vec2(375.f, 1200.6f), 1.f);

    CREATE_LB(this, gamePanelTitle(gameId), 40, Vec2(375.f, 1240.62f), kFont);
    CREATE_LB(this, readyPanelGateLine(values->gateLine, gate), 30, Vec2(375.f, 1133.9f), kFont);
    CREATE_LB(this, values->instruction, 30, Vec2(375.f, yesNo ? 673.67f : 700.35f), kFont);
    CREATE_LB(this, "通关目标", 30, Vec2(375.f, 533.6f), kFont);
    CREATE_SP(this, "main/readyScuess.png", Vec2(375.f, 440.22f), 1.f);
    CREATE_LB(this, values->goal(data), 30, Vec2(375.f, yesNo ? 333.5f : 346.84f), kFont);

    // Why the level cannot start, shown between the goal and the start button.
    m_message = CREATE_LB(this, "", 26, Vec2(375.f, 275.f), kFont);
    if (m_message) {
        m_message->setTextColor(Color3B(255, 90, 70));
        m_message->setVisible(false);
    }

    Menu* menu = Menu::create();
    if (!menu) return false;
    MenuItemSprite* back = CREATE_MISP(
        "main/blackSelectMap.png", Vec2(75.f, 1213.94f), [this](Ref* sender) { onBack(sender); }, -1);
    MenuItemSprite* start = CREATE_MISP(
        "main/start.png", Vec2(375.f, 200.1f), [this](Ref* sender) { onStart(sender); }, -1);
    if (back) menu->addChild(back);
    if (start) {
        // The caption is a child of the button, so its position is counted inside the button: half
        // the width and height centre it.
        const Size size = start->getContentSize();
        CREATE_LB(start, "开   始", 40, Vec2(size.width / 2, size.height / 2), kFont);
        menu->addChild(start);
    }
    menu->setPosition(0.f, 0.f);
    // Z-order 10 keeps the buttons above the picture, which may sit at 1.
    addChild(menu, 10);
    // The back button stays built but invisible, so it takes no touches.
    if (back) back->setVisible(false);

    // The record's presence is tested first, so the game's own check runs only on a record that
    // exists.
    if (!values->recordLoaded(data)) {
        GAME_LOG("game " + std::to_string(gameId) + " gate " + std::to_string(gate) + ": no level record");
        m_refusal = kNoRecord;
    } else if (GameProblemsCheck check = gameRegistryEntry(gameId).problems) {
        const LevelProblems problems = check(data);
        for (const LevelProblem& problem : problems) {
            GAME_LOG("game " + std::to_string(gameId) + " gate " + std::to_string(gate) + ": " + problem.reason);
        }
        if (!problems.empty()) {
            // All problems go to the log, but the player sees only the first; one without a
            // display text falls back to the general message, so a refused level never has an
            // empty refusal.
            m_refusal = problems.front().shown.empty() ? kNoRecord : problems.front().shown;
        }
    }
    if (!m_refusal.empty()) showMessage(m_refusal);
    return true;
}

void ReadyPanel::enter(bool fromMap) {
    const ReadyPanelValues* values = readyPanelValues(m_gameId);
    // The entry stored in the game's row counts only when the panel follows a result screen.
    const PanelEntry entry = fromMap || !values ? PanelEntry::SlideFromRight : values->entryByNextGate;
    switch (entry) {
    case PanelEntry::SlideFromRight:
        setPosition(750.f, 0.f);
        runAction(MoveTo::create(kSlideTime, Vec2(0.f, 0.f)));
        break;
    case PanelEntry::SlideFromLeft:
        setPosition(-750.f, 0.f);
        runAction(MoveTo::create(kSlideTime, Vec2(0.f, 0.f)));
        break;
    case PanelEntry::Placed:
        setPosition(0.f, 0.f);
        break;
    }
}

void ReadyPanel::leave() {
    // A second call must not restart the slide; the same flag makes both buttons dead while the
    // panel moves out.
    if (m_leaving) return;
    m_leaving = true;
    // Drops an entry slide that may still be running, which would pull the panel back towards 0
    // while it moves to 750.
    stopAllActions();
    runAction(Sequence::create(MoveTo::create(kSlideTime, Vec2(750.f, 0.f)), RemoveSelf::create(), nullptr));
}

void ReadyPanel::onStart(Ref*) {
    if (m_leaving) return;
    if (!m_refusal.empty()) {
        GAME_LOG("game " + std::to_string(m_gameId) + ": level refused: " + m_refusal);
        showMessage(m_refusal);
        return;
    }
    // A missing factory is noticed only on the press, so refusal() is still empty for such a game.
    if (!gameRegistryEntry(m_gameId).create) {
        GAME_LOG("game " + std::to_string(m_gameId) + " is not available");
        showMessage(kNotAvailable);
        return;
    }
    // The callback may call leave() on this panel. If the level cannot be made the panel stays,
    // and the button can be pressed again.
    if (m_actions.start) m_actions.start(m_gate);
}

void ReadyPanel::onBack(Ref*) {
    if (m_leaving) return;
    if (m_actions.back) m_actions.back();
}

void ReadyPanel::showMessage(const std::string& text) {
    if (!m_message) return;
    m_message->setString(text);
    m_message->setVisible(true);
}
