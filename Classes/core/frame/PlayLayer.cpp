/*
 * Runs a level from its countdown to its result card, with the game's table row choosing the
 * branch at each step. Control passes from initPlay() and startCountdown() to beginPlay(), then
 * through finishLevel() and onResponse() to showResult(). Three flags keep that path one-way:
 * m_started, the ended state held in m_end, and m_resultShown. Play timers go through
 * schedulePlay(), which records their keys so that tearDownAtEnd() can stop them together.
 * initPlay() must succeed before the rest, because the countdown and the top bar are built on
 * m_bg.
 */
#include "core/frame/PlayLayer.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "core/frame/GateProgress.h"
#include "core/frame/LateResult.h"
#include "core/frame/LevelNavigation.h"
#include "data/LevelProblem.h"
#include "engine/core/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

PlayLayer::PlayLayer(int gameId) : m_values(frame::playFrameValues(gameId)), m_gameId(gameId) {}

PlayLayer::~PlayLayer() = default;

bool PlayLayer::playable(const std::vector<LevelProblem>& problems) const {
    if (problems.empty()) {
        return true;
    }
    GAME_LOG("game " + std::to_string(m_gameId) + ": level refused: " + problems.front().reason);
    return false;
}

bool PlayLayer::initPlay(const void* record, int gate) {
    // An id without a row was given row 0 by the constructor, whose gameId is 0, so the mismatch
    // shows up here.
    if (m_values.gameId != m_gameId) {
        GAME_LOG("game " + std::to_string(m_gameId) + " has no play frame values");
        return false;
    }
    if (!record || !Layer::init()) {
        GAME_LOG("no level record");
        return false;
    }
    m_gate = gate;

    m_bg = CREATE_SP(this, "main/bg.png", Vec2(0.f, 0.f), 1.f);
    if (!m_bg) {
        GAME_LOG("background missing");
        return false;
    }
    m_bg->setAnchorPoint(Vec2(0.f, 0.f));
    // Only stored here; showResult() hands m_endBar to the result screen.
    m_endBar.watcher = [this](float dt) { refershEndPro(dt); };
    return true;
}

void PlayLayer::startCountdown() {
    if (m_values.keysDuringCountdown) {
        setKeyboardEnabled(true);
    }
    switch (m_values.countdown) {
    case frame::CountdownKind::Cards:
        // reverseTime() receives the card's ticks. When start() reports failure there will be
        // none, so play is started by a one-shot timer instead.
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
        // Called directly, whatever the ticks returned, so this kind cannot get stuck in its
        // countdown.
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
    // Several routes lead here, and this guard lets just the first one start play. It also stops a
    // late countdown tick from starting a level that is being left.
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
    // The pause panel holds the game still: a touch that ends under it is cancelled for the game.
    // After the end the result is out: no touch changes the board any more.
    listener->onTouchBegan = [this](Touch* t, Event* e) { return !m_paused && !hasEnded() && onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) {
        if (!m_paused && !hasEnded()) onTouchMoved(t, e);
    };
    listener->onTouchEnded = [this](Touch* t, Event* e) {
        if (hasEnded()) {
            return;
        }
        // The touch began before the pause panel opened. Passing its end on as a cancel lets the
        // game drop the gesture without acting on it.
        if (m_paused) {
            onTouchCancelled(t, e);
            return;
        }
        onTouchEnded(t, e);
    };
    listener->onTouchCancelled = [this](Touch* t, Event* e) {
        if (!hasEnded()) onTouchCancelled(t, e);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // tearDownAtEnd() finds the listener through this when the table drops touches.
    setTouchListener(listener);
}

bool PlayLayer::playRuns() const { return !m_paused && !hasEnded() && !isLeaving(); }

void PlayLayer::schedulePlay(std::function<void(float)> step, float interval, const std::string& key) {
    // A key scheduled again is recorded once; tearDownAtEnd() needs each key just one time.
    if (std::find(m_playKeys.begin(), m_playKeys.end(), key) == m_playKeys.end()) {
        m_playKeys.push_back(key);
    }
    schedule(
        [this, step = std::move(step)](float dt) {
            // The skipped dt is dropped, not saved up, so time spent paused never counts as play
            // time.
            if (!playRuns()) {
                return;
            }
            step(dt);
        },
        interval, key);
}

std::function<void()> PlayLayer::untilEnded(std::function<void()> then) {
    return [this, then = std::move(then)]() {
        if (!hasEnded()) then();
    };
}

void PlayLayer::afterPlayTime(float seconds, const std::string& key, std::function<void()> then) {
    // Shared, so that copies of the std::function holding the closure count down the same value.
    auto left = std::make_shared<float>(seconds);
    schedulePlay(
        [this, left, key, then = std::move(then)](float dt) {
            *left -= dt;
            // The small tolerance absorbs float rounding: a remainder of 0.00005 s counts as due
            // now instead of waiting another frame. Even with seconds at 0, the callback waits for
            // the first step.
            if (*left > 1e-4f) {
                return;
            }
            // Unscheduling drops this closure: keep what runs next.
            const std::function<void()> run = then;
            // Unscheduled before the callback runs, so that the callback may schedule a new timer
            // under the same key without losing it.
            unschedule(key);
            run();
        },
        0.f, key);
}

void PlayLayer::startLevelClock(float seconds, std::function<void()> timeUp, float interval,
                                const std::string& barImage) {
    m_clock.start(seconds, topBar(), barImage);
    schedulePlay(
        [this, timeUp = std::move(timeUp)](float dt) {
            if (!m_clock.step(dt)) {
                return;
            }
            unschedule("levelClock");
            if (m_values.logTimeUp) {
                GAME_LOG("时间到....");
            }
            timeUp();
        },
        interval, "levelClock");
}

long PlayLayer::seedDraws(int round, ClockSeed clock) {
    long seed = 0;
    // A pinned seed of 40 gives 42 for round 2. The round has no effect on the clock seeds.
    if (m_pinnedSeed) {
        seed = *m_pinnedSeed + round;
    } else if (clock == ClockSeed::Milliseconds) {
        seed = clockMillisSeed();
    } else {
        seed = static_cast<long>(std::time(nullptr));
    }
    srand48(seed);
    GAME_LOG("seed " + std::to_string(seed));
    return seed;
}

void PlayLayer::seedDrawsFixed(long seed) { srand48(seed); }

Sprite* PlayLayer::buildTopBar(float top) {
    Sprite* bar = CREATE_SP(m_bg, "main/top_bg.png", Vec2(0.f, top), 1.f);
    if (!bar) {
        GAME_LOG("top bar image missing");
        return nullptr;
    }
    bar->setAnchorPoint(Vec2(0.f, 1.f));
    // topBar() looks the bar up by this tag.
    bar->setTag(kTopBarTag);
    return bar;
}

// Looked up on each call, not cached: null until buildTopBar() has succeeded, so callers must
// allow for that.
Sprite* PlayLayer::topBar() const { return m_bg ? dynamic_cast<Sprite*>(m_bg->getChildByTag(kTopBarTag)) : nullptr; }

Layer* PlayLayer::addResultLayer(Node* parent, int z) {
    Layer* layer = Layer::create();
    if (!layer || !parent) {
        return nullptr;
    }
    parent->addChild(layer, z);
    setResultHolder(layer);
    return layer;
}

void PlayLayer::buildTaskRow(int count) {
    // The other forms pass a null bar.
    Node* bar = m_values.form == frame::ResultForm::AnswerMarks ? topBar() : nullptr;
    m_taskIcons.build(bar, m_values.icons, count);
}

void PlayLayer::setTaskState(int index, frame::TaskState state) {
    if (!hasEnded()) {
        m_taskIcons.set(index, state);
    }
}

void PlayLayer::showTaskRow() {
    if (hasEnded()) {
        return;
    }
    m_taskIcons.showAll();
    for (int i = 0; i < m_taskIcons.count(); ++i) {
        GAME_LOG(std::to_string(i) + " " + std::to_string(static_cast<int>(m_taskIcons.state(i))));
    }
}

frame::LevelOutcome PlayLayer::taskOutcome(int passCount) const {
    frame::LevelOutcome outcome = frame::outcomeOf(m_taskIcons.rightCount(), m_taskIcons.count(), passCount);
    outcome.marks = m_taskIcons.marks();
    return outcome;
}

// The order matters. m_end learns of the end only in the last steps, so hasEnded() is still false
// during tearDownAtEnd() and onLevelEnded(). The stars are computed once and go into both the
// summary and the request, so the card and the host get the same grade.
bool PlayLayer::finishLevel(const frame::LevelOutcome& outcome) {
    if (hasEnded() || isLeaving()) {
        return false;
    }
    tearDownAtEnd();
    onLevelEnded();
    const int stars = frame::gradeOf(m_values, outcome);
    m_summary = frame::summaryOfGrade(m_gate, outcome.done, outcome.total, outcome.passCount, outcome.marks, stars);
    setKeyboardEnabled(false);
    // Games 5 and 9 take this way on a fail. For game 9, 3 done of 8 with a passCount of 4 grades
    // 0, and the card comes without waiting for a reply.
    if (stars == 0 && !m_values.failedSendsRequest) {
        m_end.endWithoutRequest();
        showResult(0.f);
        return true;
    }
    return m_end.requestWithGrade(this, m_values.idSent, m_gate, stars);
}

void PlayLayer::tearDownAtEnd() {
    for (const std::string& key : m_playKeys) {
        unschedule(key);
    }
    m_playKeys.clear();
    if (m_values.hidePauseAtEnd) {
        hidePauseBtn(true);
    }
    if (m_values.clearTopBarAtEnd) {
        if (Sprite* bar = topBar()) {
            bar->removeAllChildren();
        }
        // Removing the children took the time bar and the icons with it, so the pointers kept to
        // them must be dropped too.
        m_clock.forgetBar();
        m_taskIcons.forget();
    }
    if (m_values.dropTouchesAtEnd) {
        if (EventListener* listener = getTouchListener()) {
            getEventDispatcher()->removeEventListener(listener);
            setTouchListener(nullptr);
        }
    }
}

void PlayLayer::onResponse() {
    if (isLeaving()) {
        return;
    }
    m_end.onResponse(this, [this]() { showResult(0.f); });
}

void PlayLayer::onLeaving() {
    // Once the card has been shown, or when the level failed, there is no pass left to save here.
    if (!hasEnded() || m_resultShown || !m_summary.passed) {
        return;
    }
    if (m_end.replied()) {
        frame::updateGateProgress(m_gate, m_summary.fullScore);
        return;
    }
    // The reply is still on its way, so the pass is handed over with the gate and score it needs,
    // without relying on this layer.
    if (m_end.awaitingReply()) {
        frame::applyPassOnReply(m_gate, m_summary.fullScore);
    }
}

void PlayLayer::showResult(float) {
    if (m_resultShown || isLeaving()) {
        return;
    }
    // Set before the hooks run, so a call back into showResult() from clearPlay() does nothing.
    m_resultShown = true;
    clearPlay();
    // Falls back to the background when the game named no holder.
    Node* holder = m_resultHolder ? m_resultHolder : m_bg;
    const frame::ResultScreen screen = frame::showResultScreen(this, holder, topBar(), m_values, m_summary, &m_endBar);
    // The retitled top bar lost the icons and the time bar with its old children.
    m_clock.forgetBar();
    m_taskIcons.forget();
    onResultShown(screen);
}

void PlayLayer::refershEndPro(float dt) {
    // True means the watch is over. The key must match the one the watcher was scheduled under.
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
    applyPausePolicy(paused);
}

void PlayLayer::applyPausePolicy(bool paused) {
    // Without a named board, or under another policy, the pause does nothing here.
    if (m_values.pause != frame::PausePolicy::FreezeBoard || !m_pausedBoard) {
        return;
    }
    // The board and its pieces: what the board shows stays shown for the rest of its time.
    for (Node* piece : m_pausedBoard->getChildren()) {
        // Reaches direct children only; a node nested deeper keeps its own actions running.
        paused ? piece->pause() : piece->resume();
    }
    paused ? m_pausedBoard->pause() : m_pausedBoard->resume();
}

bool PlayLayer::spawnsHeld() const { return m_values.pause == frame::PausePolicy::HoldSpawns && m_paused; }

void PlayLayer::RestartGame() {
    if (m_values.logNavigation) {
        GAME_LOG("");
    }
    GameLayer::RestartGame();
}

void PlayLayer::ExitGame() { backSelectMap(nullptr); }
