/*
 * Drives one level of bomb-avoiding boards from a timer and from touches, which share m_state,
 * m_trace and the current board. The timer moves on from a board only when none of its blocks is
 * moving: it marks the path's ends, and after judging sends the board away. Touches count only in
 * the Drawing state; the one that completes the trace judges the board and closes that state.
 * createBlock resets the trace and starts each task, from the timer for the first and from the
 * slide-out callback for later ones.
 */
#include "core/g6/G6_AvoidBomb.h"

#include <string>

#include "core/g6/G6Block.h"
#include "core/g6/G6Board.h"
#include "core/g6/G6Problems.h"
#include "data/GameData.h"
#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "util/GameLog.h"

using namespace engine;

namespace {

const float kTick = 0.01f;
const uint8_t kTracedOpacity = 155;

}  // namespace

G6_AvoidBomb* G6_AvoidBomb::create(std::shared_ptr<const G6_Data> data, int gate) {
    return engine::create<G6_AvoidBomb>(data, gate);
}

G6_AvoidBomb::G6_AvoidBomb() : PlayLayer(6) {}

G6_AvoidBomb::~G6_AvoidBomb() = default;

bool G6_AvoidBomb::init(std::shared_ptr<const G6_Data> data, int gate) {
    if (!playable(G6Problems(data.get())) || !initPlay(data.get(), gate)) return false;
    m_data = data;
    // State and index must be in place before startCountdown below, because the timer and touches
    // start within that call.
    m_state = BuildBoard;
    m_taskIndex = 0;

    buildTopBar(1334.f);
    buildTaskRow(static_cast<int>(taskCount()));
    setTaskState(0, frame::TaskState::InPlay);
    // Game 6's countdown runs through at once: play starts inside init.
    startCountdown();
    refershUI();
    return true;
}

void G6_AvoidBomb::startPlay() {
    // The first board comes on the first step, so draws pinned right after the layer was made
    // count for it too.
    schedulePlay([this](float dt) { update(dt); }, kTick, "update");
    listenToTouches();
}

void G6_AvoidBomb::update(float) {
    // Without a board only the very first task is built here. After the last board or a failed
    // build the state is no longer BuildBoard, so the timer idles instead of building again.
    if (!m_blockLayer) {
        if (m_state == BuildBoard && m_taskIndex == 0) createBlock(false);
        return;
    }
    if (m_blockLayer->anyBlockMoving()) return;
    switch (m_state) {
    case BuildBoard:
        createBlock(false);
        break;
    case BombsShown:
        showEndPath();
        break;
    case Judged:
        switchNewGame();
        break;
    default:
        break;
    }
}

size_t G6_AvoidBomb::taskCount() const { return m_data ? m_data->listStep.size() : 0; }

void G6_AvoidBomb::createBlock(bool later) {
    if (static_cast<size_t>(m_taskIndex) >= taskCount()) return;
    const G6_Data::_data* task = m_data->listStep[static_cast<size_t>(m_taskIndex)];
    m_trace.clear();
    m_state = BombsShown;
    refershUI();
    // From here m_taskIndex is the 1-based number of the board in play: the first task reads
    // listStep[0], then seeds with 1 below.
    m_taskIndex += 1;
    G6Board* board = task ? G6Board::create(*task, later) : nullptr;
    if (!board) {
        // G6Problems refuses such records at the ready panel; should one get here, the level
        // ends with what was played instead of waiting for ever.
        GAME_LOG("board " + std::to_string(m_taskIndex) + " could not be built");
        setBoard(nullptr);
        finishRequest();
        return;
    }
    setBoard(board);
    m_bg->addChild(board);
    seedDraws(m_taskIndex, ClockSeed::Seconds);
    board->layPath();
}

void G6_AvoidBomb::showEndPath() {
    m_blockLayer->showEndPath();
    m_state = Drawing;
}

int G6_AvoidBomb::blockUnder(Touch* touch) const {
    if (!m_blockLayer || !touch) return g6::kNoBlock;
    return m_blockLayer->indexOf(m_blockLayer->findBlockByPoint(touch->getLocation()));
}

bool G6_AvoidBomb::onTouchBegan(Touch* touch, Event*) {
    if (m_state != Drawing || !m_blockLayer) return false;
    const int index = blockUnder(touch);
    // The kNoBlock test must come first: -1 cast to size_t would index far past the blocks.
    if (index == g6::kNoBlock || m_blockLayer->blocks()[static_cast<size_t>(index)]->disabled) return false;
    if (!m_trace.begin(index, m_blockLayer->startIndex(), m_blockLayer->endIndex())) return false;
    m_blockLayer->blocks()[static_cast<size_t>(index)]->setOpacity(kTracedOpacity);
    return true;
}

void G6_AvoidBomb::onTouchMoved(Touch* touch, Event*) {
    if (m_state != Drawing || !m_blockLayer) return;
    if (m_trace.move(blockUnder(touch)) == g6::G6Trace::Move::Nothing) return;
    refershOpacity();
    if (m_trace.complete(m_blockLayer->startIndex(), m_blockLayer->endIndex())) {
        // Leaving Drawing here also makes the later lift of the finger skip dropTrace, so the
        // judged trace stays until createBlock clears it.
        m_state = Judged;
        showAllBomb();
    }
}

void G6_AvoidBomb::onTouchEnded(Touch*, Event*) {
    if (m_state != Drawing) return;
    dropTrace();
}

void G6_AvoidBomb::onTouchCancelled(Touch*, Event*) {
    if (m_state != Drawing) return;
    dropTrace();
}

void G6_AvoidBomb::dropTrace() {
    // The board needs the trace's blocks to reset their look, so the trace is emptied only
    // afterwards.
    if (m_blockLayer) m_blockLayer->clearTraceLook(m_trace);
    m_trace.clear();
}

void G6_AvoidBomb::refershOpacity() {
    if (m_blockLayer) m_blockLayer->refershOpacity(m_trace);
}

void G6_AvoidBomb::showAllBomb() {
    const bool right = m_blockLayer->showAllBomb(m_trace);
    // createBlock has already counted this task, so its slot in the row is one less: board 1 marks
    // slot 0.
    setTaskState(m_taskIndex - 1, right ? frame::TaskState::Right : frame::TaskState::Wrong);
    setTaskState(m_taskIndex, frame::TaskState::InPlay);
    refershUI();
}

void G6_AvoidBomb::switchNewGame() {
    m_blockLayer->switchNewGame([this]() {
        // m_taskIndex counts started tasks, so with three tasks it is 3 after the third board and
        // the level ends.
        if (static_cast<size_t>(m_taskIndex) >= taskCount()) {
            setBoard(nullptr);
            finishRequest();
            return;
        }
        createBlock(true);
    });
}

void G6_AvoidBomb::refershUI() { showTaskRow(); }

// Keeps the board used for play and the one handed to the pause handling the same; null clears
// both.
void G6_AvoidBomb::setBoard(G6Board* board) {
    m_blockLayer = board;
    setPausedBoard(board);
}

void G6_AvoidBomb::finishRequest() { finishLevel(taskOutcome(g6::kCardPassCount)); }
