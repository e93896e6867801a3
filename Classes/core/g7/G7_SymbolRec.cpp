/*
 * Connects the level's frame to the desk that runs the questions. Touches go to the desk, which
 * reports back through the listener methods: questionAnswered updates the counts, and answerShown
 * uses them to choose between another question and the end. The level clock can end play
 * independently of that loop.
 */
#include "core/g7/G7_SymbolRec.h"

#include <string>

#include "core/g7/G7Problems.h"
#include "data/GameData.h"
#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

G7_SymbolRec* G7_SymbolRec::create(std::shared_ptr<const G7_Data> data, int gate) {
    return engine::create<G7_SymbolRec>(data, gate);
}

G7_SymbolRec::~G7_SymbolRec() = default;

bool G7_SymbolRec::init(std::shared_ptr<const G7_Data> data, int gate) {
    if (!playable(G7Problems(data.get())) || !initPlay(data.get(), gate)) return false;
    m_data = data;
    addResultLayer(m_bg);
    startCountdown();
    return true;
}

// initUI must run first: it resets the counts, seeds the draws and builds the desk that the calls
// below use.
void G7_SymbolRec::startPlay() {
    initUI();
    startLevelClock(static_cast<float>(m_data->time), [this]() { finishRequest(); });
    listenToTouches();
    initQuestionPoint();
    createQuestion();
}

void G7_SymbolRec::initUI() {
    m_questionIndex = 0;
    m_rightCount = 0;
    seedDraws(0, ClockSeed::Milliseconds);

    if (Sprite* topBar = buildTopBar(1304.f)) m_progress.build(topBar, m_data->aim, m_data->task, true);
    G7DeskConfig config;
    config.mapType = m_data->map_type;
    config.unitsNumber = m_data->units_number;
    config.unitsKind = m_data->units_kind;
    // A missing mark image is only logged; the level goes on.
    if (!m_desk.build(m_bg, config, this)) GAME_LOG("desk without its answer mark");
}

void G7_SymbolRec::initQuestionPoint() { m_desk.initQuestionPoint(); }

void G7_SymbolRec::createQuestion() { m_desk.createQuestion(); }

// Accepts every touch, since an answer is taken only when the finger lifts.
bool G7_SymbolRec::onTouchBegan(Touch*, Event*) { return true; }

void G7_SymbolRec::onTouchMoved(Touch*, Event*) {}

void G7_SymbolRec::onTouchEnded(Touch* touch, Event*) {
    if (!touch) return;
    m_desk.touchEnded(m_bg->convertToNodeSpace(touch->getLocation()));
}

void G7_SymbolRec::refershProgress() { m_progress.refresh(m_rightCount, m_data->task); }

void G7_SymbolRec::finishRequest() { finishLevel(frame::outcomeOf(m_rightCount, m_data->task, m_data->aim)); }

// The desk stops: a mark still showing draws no new question.
void G7_SymbolRec::onLevelEnded() { m_desk.end(); }

void G7_SymbolRec::questionAnswered(bool right) {
    if (right) {
        m_rightCount += 1;
        refershProgress();
    }
    // Counts wrong answers too, unlike m_rightCount, so mistakes also use up questions.
    m_questionIndex += 1;
}

void G7_SymbolRec::answerShown() {
    // The answer just shown is already counted: with a task of 10, the tenth answer makes the
    // index 10 and ends the level.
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

void G7_SymbolRec::clearPlay() { m_desk.clearDesk(); }
