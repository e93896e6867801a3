/*
 * Runs four sliding-pipe boards as a state machine: a repeating tick acts on the current state,
 * while touches and the end of a slide choose the next one. A touch remembers a tile and its start
 * point, the release turns the two points into a slide, and the finished slide has the path
 * judged. Grid and tile work is left to the board layer; this class keeps the solved count, the
 * task icons and the map to build next. Both the level clock and the last state end the level
 * through finishRequest.
 */
#include "core/g5/G5_Plumber.h"

#include <string>

#include "core/frame/MissionBanner.h"
#include "core/g5/G5Board.h"
#include "core/g5/G5Problems.h"
#include "core/g5/G5Rules.h"
#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "util/GameLog.h"

using namespace engine;

namespace {

constexpr int kBoards = 4;
constexpr float kSolvedSeconds = 1.5f;

}  // namespace

G5_Plumber::G5_Plumber() : PlayLayer(5) {}

G5_Plumber* G5_Plumber::create(std::shared_ptr<const G5_Data> data, int gate) {
    return engine::create<G5_Plumber>(data, gate);
}

bool G5_Plumber::init(std::shared_ptr<const G5_Data> data, int gate) {
    // The record is checked first because the code below reads maps[0] without testing it.
    if (!playable(G5Problems(data.get())) || !initPlay(data.get(), gate)) return false;
    m_data = data;
    m_state = Idle;
    m_solved = 0;

    m_blockLayer = G5Board::create();
    if (!m_blockLayer) {
        GAME_LOG("board could not be made");
        return false;
    }
    m_bg->addChild(m_blockLayer);

    buildTopBar(1334.f);
    buildTaskRow(kBoards);

    m_builtBoards = 0;
    m_currentMap = m_data->maps[0];
    setTaskState(0, frame::TaskState::InPlay);
    refershUI();
    startCountdown();
    return true;
}

void G5_Plumber::startPlay() {
    showMissionLayer();
    // Out of time: the boards solved so far.
    startLevelClock(static_cast<float>(m_data->timeLimit), [this]() { finishRequest(); });
    schedulePlay([this](float dt) { updateCore(dt); }, 0.01f, "updateCore");
    // The state has been Idle since init, so ticks did nothing; the first board appears on the
    // next tick.
    m_state = BuildBoard;
    listenToTouches();
}

void G5_Plumber::showMissionLayer() {
    m_missionLayer =
        frame::showMissionBanner(m_bg, {.text = "连接下边目标管道", .markImage = "", .fadeDelay = 0.f}).layer;
}

void G5_Plumber::refershUI() { showTaskRow(); }

void G5_Plumber::advanceCurrentMap() {
    // Runs after a board is built, so m_currentMap is already one ahead: with board 0 on screen
    // the count is 1 and maps[1] waits. At 4 nothing is left and the map is emptied.
    ++m_builtBoards;
    if (m_builtBoards < kBoards) {
        m_currentMap = m_data->maps[static_cast<size_t>(m_builtBoards)];
    } else {
        m_currentMap.clear();
    }
}

void G5_Plumber::createBlock() {
    m_state = Idle;
    m_blockLayer->createBlock(m_currentMap);
    advanceCurrentMap();
}

void G5_Plumber::updateCore(float dt) {
    if (m_state == Idle) return;
    switch (m_state) {
    case BuildBoard:
        createBlock();
        break;
    case ShowSolved:
        m_solvedWait -= dt;
        if (m_solvedWait < 0.f) m_state = NextBoard;
        break;
    case Settling:
        if (!m_blockLayer->anyBlockMoving()) m_state = Idle;
        break;
    case NextBoard:
        switchNewGame();
        break;
    case EndLevel:
        finishRequest();
        break;
    default:
        break;
    }
}

void G5_Plumber::switchNewGame() {
    ++m_solved;
    // Returning here on the fourth solve keeps index 4, one past the last task icon, from being
    // set.
    if (m_solved >= kBoards) {
        m_state = EndLevel;
        return;
    }
    // m_solved is already raised: after the first solve it is 1, so icon 0 turns right and icon 1
    // comes into play.
    setTaskState(m_solved - 1, frame::TaskState::Right);
    setTaskState(m_solved, frame::TaskState::InPlay);
    refershUI();
    m_blockLayer->switchBoard(m_currentMap);
    advanceCurrentMap();
    m_state = Settling;
}

bool G5_Plumber::onTouchBegan(Touch* touch, Event*) {
    if (m_state != Idle) return false;
    m_touchedBlock = nullptr;
    // The touch is accepted with no tile remembered, so its end does nothing.
    if (m_blockLayer->anyBlockMoving()) return true;
    m_touchStart = touch->getLocation();
    Block* block = m_blockLayer->findBlockByPoint(m_touchStart);
    if (block && block->cellData && block->cellData->movable) {
        m_touchedBlock = block;
        GAME_LOG(block->cellData->code);
        return true;
    }
    GAME_LOG("no movable tile under the touch");
    return false;
}

void G5_Plumber::onTouchEnded(Touch* touch, Event*) {
    if (!m_touchedBlock) return;
    if (m_touchedBlock->getNumberOfRunningActions() > 0) {
        m_touchedBlock = nullptr;
        return;
    }
    const Vec2 end = touch->getLocation();
    // A move of (15, 18) is within 20 points on both axes and counts as a tap; (30, 5) is a swipe
    // to the right.
    if (g5::swipeDirection(m_touchStart.x, m_touchStart.y, end.x, end.y) == g5::None) {
        m_touchedBlock = nullptr;
        return;
    }
    moveBlock(end);
}

void G5_Plumber::moveBlock(const Vec2& end) {
    // A refused slide leaves the state Idle, so the player can swipe again at once.
    if (m_blockLayer->moveBlock(m_touchedBlock, m_touchStart, end, untilEnded([this] { calcMoveResult(); }))) {
        m_state = Settling;
    }
}

void G5_Plumber::calcMoveResult() {
    m_touchedBlock = nullptr;
    if (m_blockLayer->calcMoveResult()) {
        m_solvedWait = kSolvedSeconds;
        m_state = ShowSolved;
        return;
    }
    m_state = Idle;
}

void G5_Plumber::finishRequest() {
    const int stars = grade();
    // The fourth board counts once solved, though its icon never turns (the top bar goes now).
    if (m_solved == kBoards) setTaskState(kBoards - 1, frame::TaskState::Right);
    frame::LevelOutcome outcome = taskOutcome(0);
    outcome.stars = stars;
    finishLevel(outcome);
}

void G5_Plumber::onLevelEnded() {
    if (m_missionLayer) {
        m_missionLayer->removeFromParent();
        m_missionLayer = nullptr;
    }
    m_touchedBlock = nullptr;
}

int G5_Plumber::grade() const {
    // The fourth solve is counted on one tick and the level ends on a later one, so the clock can
    // still run out in between and lower 3 to 1.
    if (m_solved == kBoards) return timeIsUp() ? 1 : 3;
    // Out of time on the fourth board (or just after it was solved) is still a pass: the host
    // must learn of it, or the next launch locks the gate again.
    return taskState(kBoards - 1) == frame::TaskState::InPlay ? 1 : 0;
}

void G5_Plumber::clearPlay() {
    if (m_blockLayer) {
        m_blockLayer->removeFromParent();
        m_blockLayer = nullptr;
    }
}
