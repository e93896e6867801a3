/*
 * Draws the grid of gates and steers the way from a gate to its ready panel, to the level and
 * back. A tap parses the gate's record, slides the map out and adds the panel beside it; the
 * panel's start button then has the level made from that same record. Panels and levels are added
 * to the map's parent, so the map must itself be in the scene before a gate can open. m_curGate
 * carries the gate over to restart and next gate, and m_readyPanel being set means a panel is
 * open.
 */
#include "core/shell/SelectMap.h"

#include "core/shell/GameRegistry.h"
#include "core/shell/ReadyPanel.h"
#include "data/DataParse.h"
#include "engine/actions/MoveTo.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameIds.h"
#include "util/GameLog.h"

using namespace engine;

SelectMap* SelectMap::s_instance = nullptr;

namespace {

// Bounds the grid, the gates showReady accepts and the last gate callNext can reach.
constexpr int kGateCount = 30;
constexpr float kSlideTime = 0.3f;

struct GateLook {
    const char* image;
    bool enabled;
    Color3B numberColor;
};

// State 2 is tested first, so the next line catches only what lies below it: 0, 1 or a negative
// value is closed. State 4 has its own image, and what remains, such as 3, is shown as passed.
GateLook gateLook(int state) {
    if (state == 2) return {"main/current.png", true, Color3B(255, 255, 255)};
    if (state < 2) return {"main/close.png", false, Color3B(90, 90, 150)};
    if (state == 4) return {"main/fullscore.png", true, Color3B(136, 61, 3)};
    return {"main/pass.png", true, Color3B(136, 61, 3)};
}

int gateOf(Ref* sender) {
    Node* node = dynamic_cast<Node*>(sender);
    // A sender that is no node gives 0, which showReady turns away as no gate.
    return node ? node->getTag() : 0;
}

}  // namespace

SelectMap* SelectMap::create(const Size&, int gameId) {
    SelectMap* map = new SelectMap(gameId);
    s_instance = map;
    map->registerNavigation();
    if (!map->init()) {
        // Undoes the two steps taken before init, so getInstance does not return a deleted map.
        s_instance = nullptr;
        map->unregisterNavigation();
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

SelectMap* SelectMap::getInstance() { return s_instance; }

SelectMap::~SelectMap() {
    // An older map that dies after a newer one was created must not clear the newer one's entry.
    if (s_instance == this) s_instance = nullptr;
    unregisterNavigation();
}

void SelectMap::levelGone(const Layer* layer) {
    // Only the tracked layer clears the pointer: after a restart, a late call for the old level
    // leaves the new one in place.
    if (m_gameLayer == layer) m_gameLayer = nullptr;
}

bool SelectMap::init() {
    if (!Layer::init()) return false;
    // The grid hangs on a node of its own, so it can be emptied or hidden without touching the map
    // layer and its slide.
    m_content = Node::create();
    if (!m_content) return false;
    addChild(m_content);
    m_isShown = true;
    return true;
}

void SelectMap::refershGate() {
    m_content->removeAllChildren();
    // Every redraw resets the entry style to "from the map"; a caller that wants the other style
    // has to set it afterwards.
    m_fromMap = true;
    if (isGameId(m_gameId)) {
        initUI(gameTitle(m_gameId), [this](Ref* sender) { showReady(m_gameId, gateOf(sender)); });
    }
    setKeyboardEnabled(true);
}

void SelectMap::initUI(const std::string& title, std::function<void(Ref*)> onGate) {
    Sprite* bg = CREATE_SP(m_content, "main/selectBg.png", Vec2(0.f, 0.f), 1.f);
    if (bg) {
        bg->setAnchorPoint(Vec2(0.f, 0.f));
        CREATE_SP(bg, "main/titleBg.png", Vec2(375.f, 1200.6f), 1.f);
        CREATE_LB(bg, title, 36, Vec2(375.f, 1200.6f), "Helvetica-Oblique");
    }

    const std::vector<int>& states = DataParse::getInstance()->m_gateStates;
    GAME_LOG(std::to_string(states.size()));

    Menu* menu = Menu::create();
    if (!menu) {
        GAME_LOG("gate menu not created");
        return;
    }
    for (int g = 1; g <= kGateCount; ++g) {
        // Five gates a row, counted from 0. Gate 8 gets row 1 and column 2, so x = 150 + 2 * 112.5
        // = 375 and y = 1067.2 - 160.08 = 907.12.
        const int row = (g - 1) / 5;
        const int col = (g - 1) % 5;
        // A gate the progress list does not reach is locked.
        const int state = g - 1 < static_cast<int>(states.size()) ? states[g - 1] : 1;
        GAME_LOG(std::to_string(g) + " " + std::to_string(state));
        const GateLook look = gateLook(state);
        const Vec2 at(150.f + col * 750.f * 0.15f, 1067.2f - row * 1334.f * 0.12f);
        // The gate number travels as the item's tag, which gateOf reads back on a tap.
        MenuItemSprite* item = CREATE_MISP(look.image, at, onGate, g);
        if (!item) continue;
        // Anchored at the top centre, so the y above is the item's top edge and images of
        // different heights line up there.
        item->setAnchorPoint(Vec2(0.5f, 1.f));
        item->setEnabled(look.enabled);
        const Size size = item->getContentSize();
        Label* number = CREATE_LB(item, int2str(g), 30, Vec2(size.width / 2, size.height - 53.f), "Thonburi");
        if (number) number->setTextColor(look.numberColor);
        menu->addChild(item);
    }
    MenuItemSprite* back = CREATE_MISP(
        "main/backApp.png", Vec2(67.5f, 1240.62f), [this](Ref* sender) { backApp(sender); }, -1);
    if (back) {
        back->setScale(1.3f);
        menu->addChild(back);
    }
    menu->setPosition(0.f, 0.f);
    m_content->addChild(menu);
}

void SelectMap::show() {
    setKeyboardEnabled(true);
    // Ends a slide-out still in progress, which would work against the move back to 0.
    stopAllActions();
    runAction(MoveTo::create(kSlideTime, Vec2(0.f, 0.f)));
    // Reverses the hiding done by callNext; without it the map could slide in with an invisible
    // grid.
    hideBg(false);
    refershGate();
    m_isShown = true;
}

void SelectMap::hide() {
    m_isShown = false;
    setKeyboardEnabled(false);
    // A hide right after a show (the next-gate button) must win over the show's move.
    stopAllActions();
    runAction(MoveTo::create(kSlideTime, Vec2(-750.f, 0.f)));
}

void SelectMap::hideBg(bool hide) { m_content->setVisible(!hide); }

void SelectMap::callShowReady_1(Ref* sender) { showReady(1, gateOf(sender)); }
void SelectMap::callShowReady_2(Ref* sender) { showReady(2, gateOf(sender)); }
void SelectMap::callShowReady_3(Ref* sender) { showReady(3, gateOf(sender)); }
void SelectMap::callShowReady_4(Ref* sender) { showReady(4, gateOf(sender)); }
void SelectMap::callShowReady_5(Ref* sender) { showReady(5, gateOf(sender)); }
void SelectMap::callShowReady_6(Ref* sender) { showReady(6, gateOf(sender)); }
void SelectMap::callShowReady_7(Ref* sender) { showReady(7, gateOf(sender)); }
void SelectMap::callShowReady_8(Ref* sender) { showReady(8, gateOf(sender)); }
void SelectMap::callShowReady_9(Ref* sender) { showReady(9, gateOf(sender)); }
void SelectMap::callShowReady_10(Ref* sender) { showReady(10, gateOf(sender)); }

void SelectMap::showReady(int gameId, int gate) {
    // One panel at a time: further taps are ignored until startGate or backSelectLayer clears the
    // pointer.
    if (m_readyPanel) return;
    Node* parent = getParent();
    if (!parent) return;
    if (gate < 1 || gate > kGateCount) {
        GAME_LOG("no gate " + std::to_string(gate));
        return;
    }
    m_curGate = gate;
    // Must come before the panel is created, which reads the record at once; startGate later
    // builds the level from the same data.
    DataParse::getInstance()->parseGameData(m_gameId, gate);
    // The callbacks hold a bare pointer to this map, so it has to outlive the panel's buttons.
    ReadyPanelActions actions{[this](int panelGate) { startGate(panelGate); }, [this]() { backSelectLayer(nullptr); }};
    ReadyPanel* panel = ReadyPanel::create(gameId, gate, *DataParse::getInstance(), std::move(actions));
    if (!panel) {
        GAME_LOG("ready panel of game " + std::to_string(gameId) + " not created");
        return;
    }
    // Done only once the panel exists, so a failed creation does not slide the map away.
    hide();
    parent->addChild(panel);
    m_readyPanel = panel;
    panel->enter(m_fromMap);
}

void SelectMap::startGame(Ref*) { startGate(m_curGate); }

void SelectMap::startGate(int gate) {
    const GameRegistryEntry& entry = gameRegistryEntry(m_gameId);
    if (!entry.create) {
        GAME_LOG("game " + std::to_string(m_gameId) + " is not available");
        return;
    }
    Node* parent = getParent();
    if (!parent) return;
    m_gameLayer = nullptr;
    // The level is made before the panel is sent off, so on failure the panel is still there.
    Layer* layer = entry.create(*DataParse::getInstance(), gate);
    if (!layer) {
        GAME_LOG("game " + std::to_string(m_gameId) + " gate " + std::to_string(gate) + ": level not created");
        // Without a panel (a restart) the player would face an empty screen: bring the map back.
        if (!m_readyPanel) show();
        return;
    }
    // leave() only starts the slide and the panel removes itself at its end; the pointer is
    // dropped now so that another panel can open.
    if (auto* panel = dynamic_cast<ReadyPanel*>(m_readyPanel)) panel->leave();
    m_readyPanel = nullptr;
    layer->setPosition(0.f, 0.f);
    parent->addChild(layer);
    m_gameLayer = layer;
}

bool SelectMap::isChildOfParent(const Node* node) const {
    // Compares addresses only: the layer may already be gone.
    Node* parent = getParent();
    // A null node is answered here, so restartGame may ask without a current level.
    if (!parent || !node) return false;
    for (Node* child : parent->getChildren()) {
        if (child == node) return true;
    }
    return false;
}

void SelectMap::restartGame() {
    // The pointer is used only after its address was found among the parent's children, as the
    // level may have left by itself.
    if (isChildOfParent(m_gameLayer)) m_gameLayer->removeFromParent();
    m_gameLayer = nullptr;
    // Has to precede startGate, whose factory reads the record. Games without the flag are rebuilt
    // from the record already loaded.
    if (gameRegistryEntry(m_gameId).reloadOnRestart) DataParse::getInstance()->parseGameData(m_gameId, m_curGate);
    startGate(m_curGate);
}

void SelectMap::callNext() {
    // The grid drawn once more from the progress the reply just changed (the game's row says so).
    if (gameRegistryEntry(m_gameId).nextGate == NextGateKind::RedrawThenPanel) refershGate();
    // Gate 29 still leads on to 30; at 30 there is no next gate and no panel opens.
    if (m_curGate > kGateCount - 1 || !isGameId(m_gameId)) return;
    hideBg(true);
    // Set after the possible redraw above, which turns it back to true, so that the panel enters
    // in the game's own style.
    m_fromMap = false;
    showReady(m_gameId, m_curGate + 1);
}

void SelectMap::backSelectLayer(Ref*) {
    if (!m_readyPanel) return;
    if (auto* panel = dynamic_cast<ReadyPanel*>(m_readyPanel)) panel->leave();
    // Cleared before the map returns, or the next tap on a gate would be ignored.
    m_readyPanel = nullptr;
    show();
}

void SelectMap::backApp(Ref*) { Director::getInstance()->end(); }

// The map data is not used; the call only drops a touch listener, and clearing the pointer makes a
// repeated call harmless.
void SelectMap::initWithMapData(MapData*) {
    if (m_touchListener) {
        getEventDispatcher()->removeEventListener(m_touchListener);
        m_touchListener = nullptr;
    }
}

// Reacts to whichever key is released. hide() switches the keyboard off, so this does not end the
// app while the map is away.
void SelectMap::onKeyReleased(KeyCode, Event*) { backApp(nullptr); }
