/*
 * Runs a level as a state machine: update() moves it on once the board is still, and touches feed
 * it picks. createBlock() seeds the draws, plans the task and has the board built; clickBlock()
 * records a pick and starts its flip; calcClickResult() then either waits for more or hands over
 * to decideTask(). m_taskIndex goes up as a task starts, so during play it is one past the current
 * task. The board pointer is cleared when the level ends, and the touch and stillness checks allow
 * for that.
 */
#include "core/g1/G1_MemoryFight.h"

#include "core/frame/MissionBanner.h"
#include "core/g1/G1Problems.h"
#include "core/g1/G1TaskBuilder.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/StringUtils.h"
#include "engine/input/Touch.h"
#include "util/GameLog.h"

using namespace engine;
using engine::StringUtils::format;
using frame::TaskState;

G1_MemoryFight::~G1_MemoryFight() { clearBlocks(); }

bool G1_MemoryFight::init(std::shared_ptr<const G1_Data> data, int gate) {
    if (!playable(G1Problems(data.get())) || !initPlay(data.get(), gate)) return false;
    m_data = data;
    m_board = G1Board::create();
    if (!m_board) return false;
    m_bg->addChild(m_board);
    buildTopBar(1334.f);
    buildTaskRow(kTaskCount);
    m_remain.build(topBar());
    startCountdown();
    return true;
}

void G1_MemoryFight::startPlay() {
    // The pause panel covers the board: the look and the waits stand still behind it.
    schedulePlay([this](float dt) { update(dt); }, 0.01f, "update");
    listenToTouches();
}

void G1_MemoryFight::update(float dt) {
    if (!allBlockHasStop()) return;
    // This wait starts after the reveal has finished, since moving blocks return above. After a
    // wrong pick the last block may go at 3.6 + 0.3 = 3.9 s, and the 1.0 s wait follows.
    if (m_taskWait > 0.f) {
        m_taskWait -= dt;
        return;
    }
    switch (m_state) {
    case NewTask:
        createBlock();
        break;
    case Memorize:
        // True on the one tick that uses up the look time: with 0.005 s left and dt 0.01 the board
        // is covered and the time becomes -0.005. The next tick that gets this far comes after the
        // covering flips, and only then does WaitPick open the board to touches.
        if (m_memorizeTime > 0.f && m_memorizeTime <= dt) {
            changeAllBlock();
            showMissionLayer();
            setRemainText();
            m_remain.fade(true);
        } else if (m_memorizeTime <= 0.f) {
            m_state = WaitPick;
        }
        m_memorizeTime -= dt;
        break;
    case JudgePick:
        calcClickResult();
        break;
    case TaskDone:
        m_state = m_taskIndex >= static_cast<unsigned int>(kTaskCount) ? LevelDone : NewTask;
        break;
    case LevelDone:
        finishRequest();
        // Leaving LevelDone keeps the next tick from finishing the level a second time.
        m_state = WaitPick;
        break;
    case WaitPick:
        break;
    }
}

void G1_MemoryFight::clearBlocks() {
    if (m_board) m_board->clear();
    // The block may be gone once the board lets go of it, so the pointer must not outlive the
    // clear.
    m_touchedBlock = nullptr;
}

void G1_MemoryFight::createBlock() {
    removeMissionLayer();
    clearBlocks();
    GAME_LOG(format("listsetp : %ld", static_cast<long>(m_data->listStep.size())));
    m_state = Memorize;
    m_memorizeTime = kLookTime;
    const unsigned int index = m_taskIndex;
    if (index >= static_cast<unsigned int>(kTaskCount) || index >= m_data->listStep.size() || !m_board) {
        // The record was checked at start; this only guards against a record changed under us.
        m_state = LevelDone;
        return;
    }
    setTaskState(static_cast<int>(index), TaskState::InPlay);
    refershUI();
    const G1_Data::_data* task = m_data->listStep[index];
    m_taskIndex += 1;
    // Seeded before the plan, because the plan, the blocks' leads and the reveal all draw from
    // this one sequence in turn.
    seedDraws(static_cast<int>(index), ClockSeed::Seconds);
    G1TaskPlan plan;
    const bool planned = task && buildG1Task(
                                     *task, [this]() { return nextDraw(); }, plan);
    if (planned) {
        m_missionColor = plan.missionColor;
        m_mission = plan.mission;
    }
    if (!planned || !m_board->build(plan, [this]() { return nextDraw(); })) {
        // A task that cannot be set up counts as wrong, and TaskDone lets the level go on to the
        // next one.
        setTaskState(static_cast<int>(index), TaskState::Wrong);
        m_state = TaskDone;
    }
}

void G1_MemoryFight::showMissionLayer() {
    removeMissionLayer();
    m_missionLayer = frame::showMissionBanner(m_bg, {.text = g1MissionText(m_missionColor),
                                                     .markImage = format("game1/mission_%d.png", m_missionColor),
                                                     .fadeDelay = 1.f})
                         .layer;
}

void G1_MemoryFight::removeMissionLayer() {
    frame::dismissMissionBanner(m_missionLayer);
    m_missionLayer = nullptr;
}

void G1_MemoryFight::setRemainText() { m_remain.setCount(m_mission - m_board->rightPicks()); }

// A task takes picks while it waits for them and has right picks left to make.
bool G1_MemoryFight::picking() const {
    return m_board && !m_board->wrongPick() && m_board->rightPicks() < m_mission &&
           (m_state == WaitPick || m_state == JudgePick);
}

bool G1_MemoryFight::onTouchBegan(Touch* touch, Event*) {
    if (!touch || !picking()) return false;
    Block* block = findBlockByPoint(touch->getLocation());
    // A refused touch leaves m_touchedBlock alone: after a wrong pick it names the block the
    // reveal keeps marked.
    if (!block || block->disabled || m_board->isPicked(block)) return false;
    m_touchedBlock = block;
    return true;
}

void G1_MemoryFight::onTouchMoved(Touch* touch, Event*) {
    // Sliding off the block cancels the touch for good; coming back does not restore it, so
    // onTouchEnded() finds no match.
    if (touch && findBlockByPoint(touch->getLocation()) != m_touchedBlock) m_touchedBlock = nullptr;
}

void G1_MemoryFight::onTouchEnded(Touch* touch, Event*) {
    Block* block = touch ? findBlockByPoint(touch->getLocation()) : nullptr;
    if (block && block == m_touchedBlock) clickBlock(block);
}

void G1_MemoryFight::clickBlock(Block* block) {
    // A second finger may end its touch after the task was decided: nothing more counts then.
    if (!block || !picking() || m_board->isPicked(block)) return;
    m_state = JudgePick;
    GAME_LOG(format("%d %d", block->col, block->row));
    m_touchedBlock = block;
    block->runAction(Block::createFlip([this](Node* node) { showRealityBlock(node); }));
    // Recorded at once, not at the flip's middle, so picking() and isPicked() already know of it
    // at the next touch. With a mission of 3, three quick taps may all be recorded while the first
    // block still turns, and they are judged together when the board is still.
    m_board->pick(block, checkClickRightBlock(block));
}

void G1_MemoryFight::showRealityBlock(Node* node) {
    auto* block = dynamic_cast<Block*>(node);
    if (!block) return;
    m_lastPickRight = checkClickRightBlock(block);
    G1Board::showPickedFace(block, m_lastPickRight);
}

void G1_MemoryFight::calcClickResult() {
    setRemainText();
    const bool wrong = m_board->wrongPick() != nullptr;
    if (!wrong && m_board->rightPicks() < m_mission) {
        m_state = WaitPick;
        return;
    }
    decideTask(!wrong);
}

// The task is right or wrong: its icon, the next one in play, the reveal, a short wait.
void G1_MemoryFight::decideTask(bool right) {
    const int current = m_taskIndex > 0 ? static_cast<int>(m_taskIndex) - 1 : 0;
    setTaskState(current, right ? TaskState::Right : TaskState::Wrong);
    if (m_taskIndex < static_cast<unsigned int>(kTaskCount)) setTaskState(current + 1, TaskState::InPlay);
    refershUI();
    m_taskWait = right ? kWaitAfterRight : kWaitAfterWrong;
    // The reveal needs the wrong pick and the mission kind, which stay in place until
    // createBlock() clears the board for the next task.
    showNotSelectBlock(right);
    m_state = TaskDone;
}

void G1_MemoryFight::showNotSelectBlock(bool allRight) {
    m_board->reveal(allRight, m_board->wrongPick(), m_missionColor, [this]() { return nextDraw(); });
    removeMissionLayer();
    m_remain.fade(false);
}

void G1_MemoryFight::onLevelEnded() {
    removeMissionLayer();
    // Must run while m_board is still set; after the null below, picking() refuses touches and
    // findBlockByPoint() finds nothing.
    clearBlocks();
    if (m_board) {
        m_board->removeFromParent();
        m_board = nullptr;
    }
    addResultLayer(m_bg);
}
