/*
 * Plays one stage map by map with a small state machine: a scheduled update() builds a map in
 * BuildMap, leaves Playing to the taps, and in MapDone moves on or ends the stage. A tap runs from
 * onTouchBegan through clickBlock to checkClickResult, which records the map's result and starts
 * the wait before the next step. m_mapIndex moves on when a map is built, so during play it is one
 * past the index of the record in use.
 */
#include "core/g9/G9_BlockCrash.h"

#include <algorithm>
#include <string>

#include "core/g9/G9Problems.h"
#include "data/GameData.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

namespace {

const char* const kSequencerKey = "update";
constexpr float kTick = 0.01f;
// Seconds between the last fall of a decided map and the next step; update() counts them only
// while no block moves.
constexpr float kAfterMap = 1.0f;

}  // namespace

G9_BlockCrash* G9_BlockCrash::create(std::shared_ptr<const G9_Data> data, int gate) {
    return engine::create<G9_BlockCrash>(data, gate);
}

G9_BlockCrash::~G9_BlockCrash() = default;

// Sets the fields startPlay reads before the last step, because that step runs it at once. A
// refused record returns before m_data is set or a board is made.
bool G9_BlockCrash::init(std::shared_ptr<const G9_Data> data, int gate) {
    if (!playable(G9Problems(data.get())) || !initPlay(data.get(), gate)) return false;
    m_data = data;
    m_mapIndex = 0;
    m_state = BuildMap;
    m_delay = 0.f;
    buildTaskRow(std::max(data->task, 0));

    m_gameLayer = Layer::create();
    m_bg->addChild(m_gameLayer);
    m_targetBoard = CREATE_SP(m_gameLayer, "game9/g9_map_bg1.png", Vec2(187.5f, 1000.5f), 1.f);
    m_playBoard = CREATE_SP(m_gameLayer, "game9/g9_map_bg0.png", Vec2(375.f, 400.2f), 1.f);
    if (!m_targetBoard || !m_playBoard) {
        GAME_LOG("board images missing");
        return false;
    }
    // No countdown: startPlay runs at once.
    startCountdown();
    return true;
}

void G9_BlockCrash::startPlay() {
    // The map sequencer is play time: it stands still under the pause panel and stops at the end.
    schedulePlay([this](float dt) { update(dt); }, kTick, kSequencerKey);
    initUI();
    // The map in play when the time is up counts as not solved.
    startLevelClock(
        static_cast<float>(m_data->time), [this]() { finishRequest(); }, kTick);
    listenToTouches();
}

void G9_BlockCrash::initUI() {
    if (Sprite* topBar = buildTopBar(1334.f)) m_progress.build(topBar, m_data->target, taskCount(), true);
}

int G9_BlockCrash::mapCount() const {
    return std::min(taskCount(), m_data ? static_cast<int>(m_data->maps.size()) : 0);
}

// The tick that brings m_delay to zero or below still returns, so the state acts on the tick after
// it.
void G9_BlockCrash::update(float dt) {
    // Whatever still falls on the play board finishes first; the wait counts only after that.
    if (m_boards.hasPlayBoard() && m_boards.anyMoving()) return;
    if (m_delay > 0.f) {
        m_delay -= dt;
        return;
    }
    switch (m_state) {
    case BuildMap:
        createBlock();
        break;
    case MapDone:
        // A stage with fewer maps than tasks ends after its last map.
        if (m_mapIndex >= taskCount() || m_mapIndex >= mapCount())
            finishRequest();
        else
            nextGate();
        break;
    default:
        break;
    }
}

void G9_BlockCrash::createBlock() {
    m_boards.deleteBlocks();
    if (m_mapIndex >= mapCount()) {
        GAME_LOG("no map " + std::to_string(m_mapIndex + 1) + " in this stage");
        finishRequest();
        return;
    }
    // Uses the 0-based map index, so it comes before the increment, and before the boards are
    // built, since the builder draws from the generator.
    seedDraws(m_mapIndex, ClockSeed::Seconds);
    m_state = Playing;
    const G9_Data::_data* map = m_data->maps[static_cast<size_t>(m_mapIndex)];
    ++m_mapIndex;
    g9::MapShape shape;
    // A null record leaves the shape at zero columns, which the builder refuses, so the map is
    // skipped below.
    if (map) {
        shape.cols = map->cols;
        shape.rows = map->rows;
        shape.unitsNumber = map->units_number;
        shape.baceMap = map->bace_map;
        shape.targetMap = map->target_map;
        shape.capLength = static_cast<int>(map->units_size.size());
    }
    m_cols = shape.cols;
    m_rows = shape.rows;
    if (!m_boards.createBlock(shape, m_targetBoard, m_playBoard)) {
        // Taps need a play board: the map counts as not solved and the stage goes on.
        GAME_LOG("map " + std::to_string(m_mapIndex) + " yields no play board, skipped");
        m_boards.deleteBlocks();
        m_state = MapDone;
        m_delay = 0.f;
    }
}

void G9_BlockCrash::nextGate() {
    m_boards.deleteBlocks();
    m_state = BuildMap;
}

// Taps are taken while blocks still fall, because the grid has already settled by then. Returns
// true even for a tap that hits nothing.
bool G9_BlockCrash::onTouchBegan(Touch* touch, Event*) {
    if (m_state != Playing || !touch || !m_gameLayer) return true;
    if (Block* b = m_boards.blockAt(m_gameLayer->convertToNodeSpace(touch->getLocation()))) clickBlock(b);
    return true;
}

void G9_BlockCrash::clickBlock(Block* b) {
    if (!m_boards.clickBlock(b)) return;
    checkClickResult();
}

// With 6 target blocks, 9 left give GoOn, and so do 6 in other cells; 5 left give Failed. A
// decided map leaves Playing, so later taps are ignored.
void G9_BlockCrash::checkClickResult() {
    const g9::Verdict verdict = m_boards.checkClickResult();
    if (verdict == g9::Verdict::GoOn) return;
    const size_t current = static_cast<size_t>(m_mapIndex - 1);
    const bool solved = verdict == g9::Verdict::Solved;
    if (solved) GAME_LOG("过了一小关");
    setTaskState(static_cast<int>(current), solved ? frame::TaskState::Right : frame::TaskState::Wrong);
    m_delay = kAfterMap;
    m_state = MapDone;
    showMark(solved ? "game9/scuess.png" : "game9/error.png");
    refershProgress();
}

// The mark lasts 1.3 s, longer than kAfterMap, so it can still be fading when the next map is
// built.
void G9_BlockCrash::showMark(const char* image) {
    Sprite* mark = CREATE_SP(m_bg, image, Vec2(375.f, 533.6f), 1.f);
    if (!mark) return;
    mark->runAction(Sequence::create(DelayTime::create(1.f), FadeOut::create(0.3f), RemoveSelf::create(), nullptr));
}

int G9_BlockCrash::solvedCount() const { return taskOutcome(m_data->target).done; }

void G9_BlockCrash::refershProgress() {
    const int done = solvedCount();
    if (done == 0) return;
    m_progress.refresh(done, taskCount());
}

void G9_BlockCrash::finishRequest() { finishLevel(taskOutcome(m_data->target)); }

// Blocks go first: the grids point at sprites owned by the boards, and the boards leave with the
// game layer.
void G9_BlockCrash::clearPlay() {
    m_boards.deleteBlocks();
    if (m_gameLayer) m_gameLayer->removeFromParent();
    m_gameLayer = nullptr;
    m_playBoard = nullptr;
    m_targetBoard = nullptr;
}

// The pass-bar card's gate line, filed under the card's step of the flow.
void G9_BlockCrash::onResultShown(const frame::ResultScreen& screen) { GAME_LOG_AS("finish", screen.gateLine); }
