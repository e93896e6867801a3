/*
 * Runs a level's pause panel and the ways out of the level. The pause button, the background
 * notification and the back key all lead to ShowPauseMenu, and the panel's buttons come back to
 * MenuCallBack as tags. Restart and the return to the map both pass through beginLeaving, which
 * lets only the first caller proceed and freezes the subtree, so a slide-out has to be started
 * after it. The map is looked up through LevelNavigation::current() at each use and may be null.
 */
#include "core/frame/GameLayer.h"

#include "core/frame/LevelNavigation.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/EventListener.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

namespace {

const char* const kBackgroundNotification = "applicationDidEnterBackground";
const char* const kMusicKey = "music_on";

// Tag 2 is the rules screen's, which the panel does not offer.
enum PauseButtonTag { kResume = 1, kRestart = 3, kSound = 4, kExit = 5 };
const int kSoundLabelTag = 100;

const char* soundText(bool on) { return on ? "开启声音" : "关闭声音"; }

// Stops everything that could still run under `node`: its listeners, actions and callbacks.
void freezeSubtree(Node* node, EventDispatcher* dispatcher) {
    dispatcher->removeEventListenersForTarget(node);
    node->stopAllActions();
    node->unscheduleAllCallbacks();
    // Recursion reaches nested nodes too, such as the pause panel's box, menu and buttons.
    for (Node* child : node->getChildren()) {
        freezeSubtree(child, dispatcher);
    }
}

}  // namespace

GameLayer::GameLayer() {
    GAME_LOG("");
    m_pauseMenu = nullptr;
    m_paused = false;
}

GameLayer::~GameLayer() {
    GAME_LOG("");
    // The map may still hold a pointer to this layer as the level being played, so it is told
    // before the layer is gone.
    if (LevelNavigation* map = LevelNavigation::current()) {
        map->levelGone(this);
    }
    if (m_observing) {
        NotificationCenter::getInstance()->removeAllObservers(this);
    }
    // Still set only when the layer dies while paused without having gone through beginLeaving,
    // which clears it.
    if (m_pauseTouchListener) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(m_pauseTouchListener);
        m_pauseTouchListener = nullptr;
    }
}

void GameLayer::initPauseUI(bool left) {
    // The menu pointer doubles as the "already built" mark, so a second call adds neither a second
    // button nor a second observer.
    if (m_pauseMenu) {
        return;
    }
    Vec2 at = left ? Vec2(45.f, 1248.62f) : Vec2(712.5f, 1248.62f);
    MenuItemSprite* item = createSameImageItem(
        "main/pause.png", at, [this](Ref* sender) { ShowPauseMenu(sender); }, -1);
    m_pauseMenu = Menu::create(item, nullptr);
    if (!m_pauseMenu) {
        GAME_LOG("pause menu not created");
        return;
    }
    m_pauseMenu->setPosition(0.f, 0.f);
    addChild(m_pauseMenu, 10);
    NotificationCenter::getInstance()->addObserver(
        this, [this](Ref* object) { applicationDidEnterBackground(object); }, kBackgroundNotification, nullptr);
    // Remembers that the observer needs removing; beginLeaving and the destructor both test it,
    // and whichever runs first does the removal.
    m_observing = true;
}

void GameLayer::hidePauseBtn(bool hide) {
    if (m_pauseMenu) {
        m_pauseMenu->setVisible(!hide);
    }
}

void GameLayer::ShowMenu(bool paused) {
    // The flag is set before the listener checks, so isPaused() is right even when the listener is
    // already in place.
    m_paused = paused;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (paused) {
        // A repeated pause keeps the listener it has. Overwriting the pointer would leave the
        // first one registered with nothing to remove it by.
        if (m_pauseTouchListener) {
            return;
        }
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](Touch*, Event*) { return true; };
        dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
        m_pauseTouchListener = listener;
        return;
    }
    if (m_pauseTouchListener) {
        dispatcher->removeEventListener(m_pauseTouchListener);
        m_pauseTouchListener = nullptr;
    }
}

void GameLayer::ShowPauseMenu(Ref*) {
    // The background notification or the back key can arrive while the panel is open or the layer
    // is sliding out; neither may build another panel.
    if (m_pausePanel || m_leaving) {
        return;
    }
    ShowMenu(true);
    // Read again at each opening, with sound on as the default when nothing has been stored yet.
    m_soundOn = UserDefault::getInstance()->getBoolForKey(kMusicKey, true);

    Node* panel = Node::create();
    addChild(panel, 10);
    // Stored before the images are loaded: if one is missing and the method returns early, the
    // level is paused with a partial panel, and ClosePause can still remove it and resume.
    m_pausePanel = panel;

    Sprite* bg = CREATE_SP(panel, "main/bg.png", Vec2(0.f, 0.f), 1.f);
    if (!bg) {
        return;
    }
    bg->setAnchorPoint(Vec2(0.f, 0.f));
    // The panel covers the level: touches that miss its buttons stop here instead of reaching
    // the game's buttons below.
    auto* blocker = EventListenerTouchOneByOne::create();
    blocker->setSwallowTouches(true);
    blocker->onTouchBegan = [](Touch*, Event*) { return true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(blocker, bg);

    Scale9Sprite* box = Scale9Sprite::create("game1/missionBg.png");
    if (!box) {
        GAME_LOG("pause panel box not created");
        return;
    }
    box->setContentSize(Size(600.f, 800.f));
    box->setPosition(375.f, 667.f);
    bg->addChild(box);
    const float w = box->getContentSize().width;
    const float h = box->getContentSize().height;

    CREATE_LB(box, "游戏暂停", 30, Vec2(0.5f * w, 0.9f * h), "Thonburi");

    // y is a share of the box height: with a box 800 high, 0.75 puts the resume button at 600 and
    // 0.3 puts exit at 240. The tag is what MenuCallBack switches on.
    struct PauseButton {
        float y;
        int tag;
        const char* text;
    };
    const PauseButton buttons[] = {
        {0.75f, kResume, "开始游戏"},
        {0.6f, kRestart, "重新开始"},
        {0.45f, kSound, soundText(m_soundOn)},
        {0.3f, kExit, "退出"},
    };
    Menu* menu = Menu::create();
    if (!menu) {
        return;
    }
    for (const PauseButton& button : buttons) {
        MenuItemSprite* item = CREATE_MISP(
            "main/next.png", Vec2(0.5f * w, button.y * h), [this](Ref* sender) { MenuCallBack(sender); }, button.tag);
        if (!item) {
            continue;
        }
        const Size itemSize = item->getContentSize();
        Label* label = Label::createWithSystemFont(button.text, "Thonburi", 30);
        if (label) {
            label->setTextColor(Color3B::BLACK);
            label->setPosition(0.5f * itemSize.width, 0.5f * itemSize.height);
            item->addChild(label);
            if (button.tag == kSound) {
                label->setTag(kSoundLabelTag);
                // Kept so that toggleSound can change the text in place without rebuilding the
                // panel.
                m_soundLabel = label;
            }
        }
        menu->addChild(item);
    }
    menu->setPosition(0.f, 0.f);
    box->addChild(menu);
}

void GameLayer::ClosePause() {
    ShowMenu(false);
    if (m_pausePanel) {
        m_pausePanel->removeFromParent();
    }
    m_pausePanel = nullptr;
    // The label lived under the panel that was just removed, so its pointer must go too;
    // toggleSound tests it for null.
    m_soundLabel = nullptr;
}

void GameLayer::MenuCallBack(Ref* item) {
    Node* node = dynamic_cast<Node*>(item);
    if (!node) {
        return;
    }
    switch (node->getTag()) {
    case kResume:
        ClosePause();
        break;
    case kRestart:
        RestartGame();
        break;
    case kSound:
        toggleSound();
        break;
    case kExit:
        ExitGame();
        break;
    default:
        break;
    }
}

void GameLayer::toggleSound() {
    m_soundOn = !m_soundOn;
    if (m_soundLabel) {
        m_soundLabel->setString(soundText(m_soundOn));
    }
    // Stored at once, so the next opening of the panel, in this level or another, reads the new
    // value.
    UserDefault::getInstance()->setBoolForKey(kMusicKey, m_soundOn);
}

// The gate in front of every way out: a caller that gets false must stop, since an earlier call
// has already begun the removal.
bool GameLayer::beginLeaving() {
    if (m_leaving) {
        return false;
    }
    // Set before onLeaving(), so an override that ends up here again gets false instead of leaving
    // twice.
    m_leaving = true;
    onLeaving();
    setKeyboardEnabled(false);
    if (m_observing) {
        NotificationCenter::getInstance()->removeAllObservers(this);
        m_observing = false;
    }
    // The listeners go with the subtree below; forget our references to them first.
    m_pauseTouchListener = nullptr;
    setTouchListener(nullptr);
    // Stops the layer's own actions as well, so anything meant to run during the exit, such as the
    // slide in backSelectMap, must be started after this returns.
    freezeSubtree(this, Director::getInstance()->getEventDispatcher());
    return true;
}

void GameLayer::RestartGame() {
    if (!beginLeaving()) {
        return;
    }
    // We are inside one of our own callbacks: stay alive until the frame ends.
    removeFromParentKeepAlive();
    // The old layer is already out of the scene when the map builds the new level for the same
    // gate.
    if (LevelNavigation* map = LevelNavigation::current()) {
        map->restartGame();
    }
}

void GameLayer::ExitGame() {}

void GameLayer::WhatPlay() { GAME_LOG(""); }

void GameLayer::applicationDidEnterBackground(Ref*) { ShowPauseMenu(nullptr); }

void GameLayer::callNextGate(Ref* item) {
    Node* node = dynamic_cast<Node*>(item);
    if (node && node->getTag() == 1) {
        // backSelectMap returns silently when the layer is already leaving, so without this test a
        // second tap would still reach callNext() and ask for the next gate again.
        if (m_leaving) {
            return;
        }
        backSelectMap(item);
        if (LevelNavigation* map = LevelNavigation::current()) {
            map->callNext();
        }
        return;
    }
    RestartGame();
}

void GameLayer::backSelectMap(Ref*) {
    if (!beginLeaving()) {
        return;
    }
    // Started after beginLeaving, whose freeze would otherwise stop it. The layer moves 750 to the
    // right in 0.3 s and then removes itself, while the map is brought back straight away.
    runAction(Sequence::create(MoveTo::create(0.3f, Vec2(750.f, 0.f)), RemoveSelf::create(), nullptr));
    if (LevelNavigation* map = LevelNavigation::current()) {
        map->show();
        map->refershGate();
    }
}

void GameLayer::onKeyReleased(KeyCode, Event*) {
    // Tests the flag and not the panel, so a pause set through ShowMenu(true) alone is also ended
    // by this key.
    if (m_paused) {
        ClosePause();
        return;
    }
    ShowPauseMenu(nullptr);
}
