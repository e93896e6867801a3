#include "core/frame/PlayLayer.h"

#include "core/frame/LevelNavigation.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

PlayLayer::PlayLayer(int gameId) : m_values(frame::playFrameValues(gameId)) {}

PlayLayer::~PlayLayer() = default;

bool PlayLayer::initPlay(const void* record) {
    if (!record || !Layer::init()) {
        GAME_LOG("no level record");
        return false;
    }
    const LevelNavigation* map = LevelNavigation::current();
    m_gate = map ? map->currentGate() : 0;

    m_bg = CREATE_SP(this, "main/bg.png", Vec2(0.f, 0.f), 1.f);
    if (!m_bg) {
        GAME_LOG("background missing");
        return false;
    }
    m_bg->setAnchorPoint(Vec2(0.f, 0.f));
    m_endBar.watcher = [this](float dt) { refershEndPro(dt); };
    return true;
}

void PlayLayer::startCountdown() {
    switch (m_values.countdown) {
    case frame::CountdownKind::Cards:
        if (m_countdown.start(m_bg, [this](Node* sender) { reverseTime(sender); })) {
            return;
        }
        // Without the card the level still starts, on the first frame.
        scheduleOnce([this](float) { beginPlay(); }, 0.f, "startNow");
        return;
    case frame::CountdownKind::Immediate:
        // The three ticks, at once.
        for (int tick = 0; tick < 3 && !m_countdown.tick(); ++tick) {
        }
        beginPlay();
        return;
    case frame::CountdownKind::None:
        beginPlay();
        return;
    }
}

void PlayLayer::reverseTime(Node*) {
    if (m_started || !m_countdown.tick()) {
        return;
    }
    beginPlay();
}

void PlayLayer::beginPlay() {
    if (m_started || isLeaving()) {
        return;
    }
    m_started = true;
    setKeyboardEnabled(true);
    initPauseUI(true);
    startPlay();
}

bool PlayLayer::onTouchBegan(Touch*, Event*) { return false; }

void PlayLayer::onTouchMoved(Touch*, Event*) {}

void PlayLayer::onTouchEnded(Touch*, Event*) {}

void PlayLayer::onTouchCancelled(Touch*, Event*) {}

void PlayLayer::listenToTouches() {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t, Event* e) { return !m_paused && onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    setTouchListener(listener);
}

Sprite* PlayLayer::buildTopBar(float top) {
    Sprite* bar = CREATE_SP(m_bg, "main/top_bg.png", Vec2(0.f, top), 1.f);
    if (!bar) {
        GAME_LOG("top bar image missing");
        return nullptr;
    }
    bar->setAnchorPoint(Vec2(0.f, 1.f));
    bar->setTag(kTopBarTag);
    return bar;
}

Sprite* PlayLayer::topBar() const { return m_bg ? dynamic_cast<Sprite*>(m_bg->getChildByTag(kTopBarTag)) : nullptr; }

bool PlayLayer::endLevel(int done, int total, int passCount) {
    if (isLeaving() || !m_end.request(this, m_values, m_gate, done, total, passCount)) {
        return false;
    }
    setKeyboardEnabled(false);
    return true;
}

bool PlayLayer::endLevelWithGrade(int stars) {
    if (isLeaving() || !m_end.requestWithGrade(this, m_values.idSent, m_gate, stars)) {
        return false;
    }
    setKeyboardEnabled(false);
    return true;
}

bool PlayLayer::endLevelWithoutRequest() {
    if (isLeaving() || !m_end.endWithoutRequest()) {
        return false;
    }
    setKeyboardEnabled(false);
    showResult(0.f);
    return true;
}

void PlayLayer::onResponse() {
    if (isLeaving()) {
        return;
    }
    m_end.onResponse(this, [this]() { showResult(0.f); });
}

void PlayLayer::showResult(float) {
    if (m_resultShown || isLeaving()) {
        return;
    }
    m_resultShown = true;
    clearPlay();
    frame::ResultSummary summary = resultSummary();
    summary.gate = m_gate;
    Node* holder = m_resultHolder ? m_resultHolder : m_bg;
    const frame::ResultScreen screen = frame::showResultScreen(this, holder, topBar(), m_values, summary, &m_endBar);
    onResultShown(screen);
}

void PlayLayer::refershEndPro(float dt) {
    if (m_endBar.watch(dt)) {
        unschedule("refershEndPro");
    }
}

void PlayLayer::onKeyReleased(KeyCode key, Event* event) {
    switch (m_values.backKey) {
    case frame::BackKeyKind::PauseToggle:
        GameLayer::onKeyReleased(key, event);
        return;
    case frame::BackKeyKind::LeaveLevel:
        backSelectMap(nullptr);
        return;
    case frame::BackKeyKind::Ignored:
        return;
    }
}

void PlayLayer::ShowMenu(bool paused) {
    GameLayer::ShowMenu(paused);
    if (m_values.logNavigation) {
        GAME_LOG("");
    }
}

void PlayLayer::RestartGame() {
    if (m_values.logNavigation) {
        GAME_LOG("");
    }
    GameLayer::RestartGame();
}

void PlayLayer::ExitGame() { backSelectMap(nullptr); }
