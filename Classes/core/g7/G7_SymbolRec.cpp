#include "core/g7/G7_SymbolRec.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/GameData.h"
#include "engine/base/Create.h"
#include "engine/core/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

namespace {

const char* const kCountDownKey = "countDown";

}  // namespace

G7_SymbolRec* G7_SymbolRec::create(std::shared_ptr<const G7_Data> data) { return engine::create<G7_SymbolRec>(data); }

G7_SymbolRec::~G7_SymbolRec() = default;

bool G7_SymbolRec::init(std::shared_ptr<const G7_Data> data) {
    if (!initPlay(data.get())) return false;
    m_data = data;
    m_resultLayer = Layer::create();
    m_bg->addChild(m_resultLayer);
    setResultHolder(m_resultLayer);
    startCountdown();
    setKeyboardEnabled(true);
    return true;
}

void G7_SymbolRec::startPlay() {
    initUI();
    schedule([this](float dt) { countDown(dt); }, 0.1f, kCountDownKey);
    listenToTouches();
    initQuestionPoint();
    createQuestion();
}

void G7_SymbolRec::initUI() {
    m_questionIndex = 0;
    m_timeLeft = static_cast<float>(m_data->time);
    m_rightCount = 0;
    const long seed = m_pinnedSeed ? *m_pinnedSeed : clockMillisSeed();
    srand48(seed);
    GAME_LOG("seed " + std::to_string(seed));

    Sprite* topBar = buildTopBar(1304.f);
    if (topBar) {
        m_progress.build(topBar, m_data->aim, m_data->task, true);
        Sprite* bar = Sprite::create("game3/timeProgress.png");
        m_timeBar = bar ? ProgressTimer::create(bar) : nullptr;
        if (m_timeBar) {
            m_timeBar->setType(ProgressTimer::Type::BAR);
            m_timeBar->setMidpoint(Vec2(1.f, 0.5f));
            m_timeBar->setBarChangeRate(Vec2(1.f, 0.f));
            m_timeBar->setPercentage(100.f);
            m_timeBar->setPosition(Vec2(0.5f * topBar->getContentSize().width, 0.f));
            topBar->addChild(m_timeBar);
        }
    }
    G7DeskConfig config;
    config.mapType = m_data->map_type;
    config.unitsNumber = m_data->units_number;
    config.unitsKind = m_data->units_kind;
    if (!m_desk.build(m_bg, config, this)) GAME_LOG("desk without its answer mark");
}

void G7_SymbolRec::initQuestionPoint() { m_desk.initQuestionPoint(); }

void G7_SymbolRec::createQuestion() { m_desk.createQuestion(); }

bool G7_SymbolRec::onTouchBegan(Touch*, Event*) { return true; }

void G7_SymbolRec::onTouchMoved(Touch*, Event*) {}

void G7_SymbolRec::onTouchEnded(Touch* touch, Event*) {
    if (!touch || m_paused || hasEnded()) return;
    m_desk.touchEnded(m_bg->convertToNodeSpace(touch->getLocation()));
}

void G7_SymbolRec::countDown(float dt) {
    if (m_paused || hasEnded()) return;
    m_timeLeft -= dt;
    if (m_timeBar && m_data->time > 0) {
        m_timeBar->setPercentage(std::max(0.f, m_timeLeft / static_cast<float>(m_data->time) * 100.f));
    }
    if (m_timeLeft > 0.f) return;
    unschedule(kCountDownKey);
    GAME_LOG("时间到....");
    finishRequest();
}

void G7_SymbolRec::refershProgress() { m_progress.refresh(m_rightCount, m_data->task); }

void G7_SymbolRec::finishRequest() {
    if (hasEnded()) return;
    m_desk.end();
    unschedule(kCountDownKey);
    endLevel(m_rightCount, m_data->task, m_data->aim);
}

void G7_SymbolRec::questionAnswered(bool right) {
    if (right) {
        m_rightCount += 1;
        refershProgress();
    }
    m_questionIndex += 1;
}

void G7_SymbolRec::answerShown() {
    if (hasEnded()) return;
    if (m_questionIndex < m_data->task) {
        m_desk.clearDesk();
        m_desk.createQuestion();
        return;
    }
    GAME_LOG("答题结束...");
    finishRequest();
}

void G7_SymbolRec::questionFailed() {
    GAME_LOG("no question for this record: the level ends");
    finishRequest();
}

frame::ResultSummary G7_SymbolRec::resultSummary() const {
    return frame::summaryFromCounts(gate(), m_rightCount, m_data->task, m_data->aim);
}

void G7_SymbolRec::clearPlay() { m_desk.clearDesk(); }
