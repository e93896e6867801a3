#include "core/g10/G10_NumberStack.h"

#include <sys/time.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/g10/G10Rules.h"
#include "core/g10/G10Sprite.h"
#include "core/shell/SelectMap.h"
#include "data/DataParse.h"
#include "data/GameData.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

namespace {

const int kTopBarTag = 111;

// Wall-clock milliseconds in 32-bit arithmetic (seconds * 1000 + microseconds / 1000).
long clockSeed() {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    const uint32_t ms = static_cast<uint32_t>(tv.tv_sec) * 1000u + static_cast<uint32_t>(tv.tv_usec / 1000);
    return static_cast<long>(static_cast<int32_t>(ms));
}

}  // namespace

G10_NumberStack* G10_NumberStack::create(G10_Data* data) {
    auto* layer = new G10_NumberStack();
    if (!layer->init(data)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

G10_NumberStack::~G10_NumberStack() = default;

bool G10_NumberStack::init(G10_Data* data) {
    if (!data || !Layer::init()) {
        GAME_LOG("no level record");
        return false;
    }
    m_data = data;
    m_bg = CREATE_SP(this, "main/bg.png", Vec2(0.f, 0.f), 1.f);
    if (!m_bg) {
        GAME_LOG("background missing");
        return false;
    }
    m_bg->setAnchorPoint(Vec2(0.f, 0.f));
    m_resultLayer = Layer::create();
    addChild(m_resultLayer, 2);

    G10BoardConfig config;
    config.speedStart = data->speedStart;
    config.speedEnd = data->speedEnd;
    config.mapType = data->maptype;
    m_blockLayer = G10Board::create(config, this);
    if (!m_blockLayer) {
        GAME_LOG("board could not be made");
        return false;
    }
    addChild(m_blockLayer, 1);

    if (!m_countdown.start(m_bg, [this](Node* sender) { reverseTime(sender); })) {
        // Without the card the level still starts.
        scheduleOnce(
            [this](float) {
                while (m_countdown.counter() > 0 && !m_countdown.tick()) {
                }
                reverseTime(nullptr);
            },
            0.f, "startNow");
    }
    setKeyboardEnabled(true);
    return true;
}

void G10_NumberStack::reverseTime(Node* sender) {
    if (m_started) return;
    if (sender && !m_countdown.tick()) return;
    m_started = true;
    initUI();
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    setTouchListener(listener);
    m_blockLayer->createQuestion();
}

void G10_NumberStack::initUI() {
    m_doneCount = 0;
    const long seed = m_pinnedSeed ? *m_pinnedSeed : clockSeed();
    srand48(seed);
    GAME_LOG("seed " + std::to_string(seed));

    Sprite* topBar = CREATE_SP(m_bg, "main/top_bg.png", Vec2(0.f, 1304.f), 1.f);
    if (topBar) {
        topBar->setAnchorPoint(Vec2(0.f, 1.f));
        topBar->setTag(kTopBarTag);
        m_progress.build(topBar, m_data->target, m_data->task, true);
    }
    buildTargetStrip();
    initPauseUI(true);
}

void G10_NumberStack::buildTargetStrip() {
    const float width = Director::getInstance()->getVisibleSize().width;
    LayerColor* strip = LayerColor::create(Color4B(63, 63, 63, 255), width, 100.f);
    if (!strip) return;
    strip->setPosition(0.f, 0.f);
    addChild(strip);
    const float boxWidth = width * 0.5f - 10.f;
    const Vec2 origins[2] = {Vec2(5.f, 10.f), Vec2(width * 0.5f + 5.f, 10.f)};
    Label* labels[2] = {nullptr, nullptr};
    const std::string texts[2] = {std::to_string(g10::firstTarget()), "0"};
    for (int i = 0; i < 2; ++i) {
        LayerColor* box = LayerColor::create(Color4B(191, 191, 191, 255), boxWidth, 70.f);
        if (!box) continue;
        box->setPosition(origins[i]);
        strip->addChild(box);
        labels[i] = Label::createWithSystemFont(texts[i], "Arial", 40);
        if (!labels[i]) continue;
        labels[i]->setTextColor(Color3B::BLACK);
        labels[i]->setPosition(0.5f * boxWidth, 35.f);
        box->addChild(labels[i]);
    }
    m_targetLabel = labels[0];
    m_sumLabel = labels[1];
}

int G10_NumberStack::target() const { return m_targetLabel ? std::atoi(m_targetLabel->getString().c_str()) : 0; }

bool G10_NumberStack::onTouchBegan(Touch*, Event*) { return true; }

void G10_NumberStack::onTouchMoved(Touch*, Event*) {}

void G10_NumberStack::onTouchEnded(Touch* touch, Event*) {
    // Once the level has ended the board no longer changes: the result was already sent.
    if (!touch || m_paused || m_end.hasEnded() || m_blockLayer->gameOver()) return;
    if (!cancelTouchTarget(touch)) isTouchTarget(touch);
    isClearTouchTarget();
}

bool G10_NumberStack::cancelTouchTarget(Touch* touch) { return m_blockLayer->cancelTouchTarget(touch->getLocation()); }

bool G10_NumberStack::isTouchTarget(Touch* touch) { return m_blockLayer->isTouchTarget(touch->getLocation()); }

void G10_NumberStack::isClearTouchTarget() {
    const int sum = m_blockLayer->selectionSum();
    if (m_sumLabel) m_sumLabel->setString(std::to_string(sum));
    if (sum != target()) return;
    m_blockLayer->clearSelection();
    setNumTarget();
    m_doneCount += 1;
    refershProgress();
}

void G10_NumberStack::setNumTarget() {
    const int r = g10::nextTarget(m_data->maptype);
    if (m_targetLabel) m_targetLabel->setString(std::to_string(r));
    if (m_sumLabel) m_sumLabel->setString("0");
}

void G10_NumberStack::refershProgress() { m_progress.refresh(m_doneCount, m_data->task); }

void G10_NumberStack::finishRequest() {
    if (m_end.hasEnded() || isLeaving()) return;
    setKeyboardEnabled(false);
    m_end.request(this, m_values, m_doneCount, m_data->task, m_data->target);
}

void G10_NumberStack::onResponse() {
    m_end.onResponse(this, [this]() { showResultLayer(0.f); });
}

void G10_NumberStack::showResultLayer(float) {
    const SelectMap* map = SelectMap::getInstance();
    const int gate = map ? map->m_curGate : 0;
    const frame::ResultSummary summary = frame::summaryFromCounts(gate, m_doneCount, m_data->task, m_data->target);
    frame::showResultScreen(this, m_resultLayer, m_bg->getChildByTag(kTopBarTag), m_values, summary, &m_endBar);
}

void G10_NumberStack::refershEndPro(float dt) {
    if (m_endBar.watch(dt)) unschedule("refershEndPro");
}

void G10_NumberStack::onKeyReleased(KeyCode key, Event* event) { GameLayer::onKeyReleased(key, event); }

// Falls go on under the pause panel; only a spawn that falls due waits (see G10Board).
void G10_NumberStack::ShowMenu(bool paused) { GameLayer::ShowMenu(paused); }

void G10_NumberStack::RestartGame() {
    m_end.markLeft();
    GameLayer::RestartGame();
}

void G10_NumberStack::ExitGame() { backSelectMap(nullptr); }

void G10_NumberStack::backSelectMap(Ref* sender) {
    m_end.markLeft();
    GameLayer::backSelectMap(sender);
}

engine::Layer* createNumberStack(DataParse& data) { return G10_NumberStack::create(data.m_g10Data); }

std::string checkNumberStackPlayable(const DataParse& data) {
    const G10_Data* record = data.m_g10Data;
    if (!record || record->mapnumber == 0 || record->task <= 0) {
        GAME_LOG("game 10: no level entry for this gate");
        return "本关数据缺失，无法开始";
    }
    if (record->target < 1 || record->target > record->task) {
        GAME_LOG("game 10: pass count outside 1..task");
        return "本关目标与任务数量不符，无法开始";
    }
    if (record->maptype < 1 || record->maptype > 3) {
        GAME_LOG("game 10: unknown block generator " + std::to_string(record->maptype));
        return "本关方块类型未知，无法开始";
    }
    return "";
}
