/*
 * Runs the memory game as a state machine that update() steps and touches feed. A touch that
 * begins and ends on one block becomes a pick, which is recorded at once, while the judging waits
 * in JudgePick until the board is still. Judging either returns to WaitPick or stores the task's
 * result, starts the reveal and moves on. The board keeps the blocks alive, and the pointers to
 * them here must be dropped whenever it is cleared. createBlock advances m_taskIndex early, so
 * during a task the current result sits at m_taskIndex - 1.
 */
#include "core/g1/G1_MemoryFight.h"

#include <cstdlib>

#include "core/frame/MissionBanner.h"
#include "core/g1/G1Block.h"
#include "core/g1/G1Board.h"
#include "core/g1/G1Problems.h"
#include "core/g1/G1TaskBuilder.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/StringUtils.h"
#include "engine/core/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;
using engine::StringUtils::format;

namespace {

const int kBannerTag = 2;
const int kPassCount = 5;
const char* const kUpdateKey = "update";
const char* const kFont = "Thonburi";

const float kLookTime = 2.0f;
const float kPauseAfterWrong = 1.0f;
const float kPauseAfterRight = 0.3f;

const char* missionText(G1_Data::BlockColor kind) {
    switch (kind) {
    case G1_Data::Green:
        return "点击绿色的方块";
    case G1_Data::Blue:
        return "点击蓝色的方块";
    default:
        return "点击带有这些标志的方块";
    }
}

}  // namespace

G1_MemoryFight* G1_MemoryFight::create(std::shared_ptr<const G1_Data> data) {
    return engine::create<G1_MemoryFight>(data);
}

G1_MemoryFight::G1_MemoryFight() : PlayLayer(1) {}

G1_MemoryFight::~G1_MemoryFight() { clearBlocks(); }

bool G1_MemoryFight::init(std::shared_ptr<const G1_Data> data) {
    // The record is checked before anything is built, and initPlay runs only for a playable one.
    if (!playable(G1Problems(data.get())) || !initPlay(data.get())) {
        return false;
    }
    m_data = data;

    m_board = G1Board::create();
    if (!m_board) {
        return false;
    }
    m_bg->addChild(m_board);

    Sprite* topBar = buildTopBar(1334.f);
    buildTaskIcons(kTaskCount);
    // Without a top bar both label pointers stay null, which setRemainText and fadeRemain allow
    // for. The labels start transparent and fade in with the first banner.
    if (topBar) {
        const Size bar = topBar->getContentSize();
        m_remainCaption = CREATE_LB(topBar, "剩余方块数: ", 30, Vec2(0.25f * bar.width, 0.35f * bar.height), kFont);
        m_remainLabel = CREATE_LB(topBar, "0", 30, Vec2(0.38f * bar.width, 0.35f * bar.height), kFont);
        if (m_remainLabel) {
            m_remainLabel->setTextColor(Color3B::WHITE);
            m_remainLabel->setOpacity(0);
            m_remainLabel->setUserData(m_remainCaption);
        }
        if (m_remainCaption) {
            m_remainCaption->setOpacity(0);
        }
    }
    // Results are -1 for a task not reached, 0 for the one being answered, 1 for right and 2 for
    // wrong or not buildable. refershUI casts them straight to frame::TaskState, so the numbers
    // must keep matching that enum.
    for (int& result : m_results) {
        result = -1;
    }

    m_state = NewTask;
    m_taskIndex = 0;
    m_pauseTime = 0.f;
    m_missionLayer = nullptr;
    m_resultLayer = nullptr;
    startCountdown();
    return true;
}

void G1_MemoryFight::startPlay() {
    // The pause panel covers the board: the look and the waits stand still behind it.
    schedulePlay([this](float dt) { update(dt); }, 0.01f, kUpdateKey);
    listenToTouches();
}

void G1_MemoryFight::update(float dt) {
    if (!allBlockHasStop() || m_resultLayer) {
        return;
    }
    // The stillness test above comes first, so the pause set at judging starts to run down only
    // after the reveal's animations have ended.
    if (m_pauseTime > 0.f) {
        m_pauseTime -= dt;
        return;
    }
    switch (m_state) {
    case NewTask:
        createBlock();
        break;
    case Memorize:
        // True on just one tick of the look, the one that uses up the remaining time: with 0.01
        // left and dt 0.01 the blocks are covered and the time falls to 0. The next tick that gets
        // past the stillness test, after the blocks have turned back, takes the other branch and
        // opens the board to touches.
        if (m_memorizeTime > 0.f && m_memorizeTime <= dt) {
            changeAllBlock();
            showMissionLayer();
            setRemainText();
            fadeRemain(true);
        } else if (m_memorizeTime <= 0.f) {
            m_state = WaitPick;
        }
        m_memorizeTime -= dt;
        break;
    case JudgePick:
        calcClickResult();
        break;
    case TaskDone:
        // createBlock has already counted the finished task, so m_taskIndex is 7 here after the
        // seventh.
        m_state = m_taskIndex >= static_cast<unsigned int>(kTaskCount) ? LevelDone : NewTask;
        break;
    case LevelDone:
        finishRequest();
        m_state = WaitPick;
        break;
    case WaitPick:
        break;
    }
}

// The picked, touched and wrong pointers do not own their blocks, so they go together with the
// board's list that keeps those blocks alive.
void G1_MemoryFight::clearBlocks() {
    if (m_board) {
        m_board->clear();
    }
    m_pickedBlocks.clear();
    m_touchedBlock = nullptr;
    m_wrongBlock = nullptr;
}

void G1_MemoryFight::createBlock() {
    m_wrongPick = false;
    removeMissionLayer();
    clearBlocks();
    GAME_LOG(format("listsetp : %ld", static_cast<long>(m_data->listStep.size())));

    // Set before the build, so the failure paths below can replace it with TaskDone or LevelDone.
    m_state = Memorize;
    m_memorizeTime = kLookTime;
    const unsigned int index = m_taskIndex;
    if (index >= static_cast<unsigned int>(kTaskCount) || index >= m_data->listStep.size() || !m_board) {
        // The record was checked at start; this only guards against a record changed under us.
        m_state = LevelDone;
        return;
    }
    m_results[index] = 0;
    refershUI();
    const G1_Data::_data* task = m_data->listStep[index];
    // Advanced before the build, so a task that fails to build is passed over as wrong instead of
    // being tried again without end.
    m_taskIndex += 1;

    // One seeding serves the whole task: the plan takes its draws first, then the board, then the
    // reveal, from the same sequence.
    seedDraws(static_cast<int>(index), ClockSeed::Seconds);
    G1TaskPlan plan;
    if (!task || !buildG1Task(
                     *task, [this]() { return nextDraw(); }, plan)) {
        m_results[index] = 2;
        m_state = TaskDone;
        return;
    }
    m_missionColor = plan.missionColor;
    m_mission = plan.mission;
    if (!m_board->build(plan, [this]() { return nextDraw(); })) {
        m_results[index] = 2;
        m_state = TaskDone;
    }
}

long G1_MemoryFight::nextDraw() { return lrand48(); }

void G1_MemoryFight::changeAllBlock() { m_board->coverAll(); }

void G1_MemoryFight::showMissionLayer() {
    removeMissionLayer();
    const frame::MissionBanner banner =
        frame::showMissionBanner(m_bg, {.text = missionText(m_missionColor),
                                        .markImage = format("game1/mission_%d.png", static_cast<int>(m_missionColor)),
                                        .fadeDelay = 1.f});
    m_missionLayer = banner.layer;
    m_missionLabel = banner.text;
}

// The pointers are cleared at once while the old layer lives on for its one-second fade and then
// removes itself. A second call therefore does nothing, and a new banner can appear while the old
// one is still fading.
void G1_MemoryFight::removeMissionLayer() {
    if (!m_missionLayer) {
        return;
    }
    if (Node* banner = m_missionLayer->getChildByTag(kBannerTag)) {
        banner->stopAllActions();
        banner->runAction(FadeOut::create(1.f));
    }
    m_missionLayer->runAction(Sequence::create(DelayTime::create(1.f), RemoveSelf::create(), nullptr));
    m_missionLayer = nullptr;
    m_missionLabel = nullptr;
}

void G1_MemoryFight::setRemainText() {
    if (m_remainLabel) {
        // Wrong picks never enter m_pickedBlocks, so they leave the number alone: with 4 to pick
        // and 1 right pick it shows 3.
        m_remainLabel->setString(std::to_string(m_mission - static_cast<int>(m_pickedBlocks.size())));
    }
}

void G1_MemoryFight::fadeRemain(bool in) {
    for (Label* label : {m_remainLabel, m_remainCaption}) {
        if (!label) {
            continue;
        }
        // Stops a fade-in that is still waiting out its delay, which would otherwise bring the
        // label back after a fade-out.
        label->stopAllActions();
        if (in) {
            label->runAction(Sequence::create(DelayTime::create(1.f), FadeIn::create(1.f), nullptr));
        } else {
            label->runAction(FadeOut::create(1.f));
        }
    }
}

bool G1_MemoryFight::isPicked(const Block* block) const {
    for (const Block* picked : m_pickedBlocks) {
        if (picked == block) {
            return true;
        }
    }
    return false;
}

G1_MemoryFight::Block* G1_MemoryFight::findBlockByPoint(const Vec2& point) const {
    return m_board ? m_board->blockAt(point) : nullptr;
}

bool G1_MemoryFight::onTouchBegan(Touch* touch, Event*) {
    if (!touch || m_resultLayer || hasEnded()) {
        return false;
    }
    // JudgePick is accepted too, so the player can pick the next block while the last one is still
    // turning. Once enough right picks are in, further touches are refused even before they are
    // judged.
    if (static_cast<int>(m_pickedBlocks.size()) >= m_mission || (m_state != WaitPick && m_state != JudgePick)) {
        return false;
    }
    Block* block = findBlockByPoint(touch->getLocation());
    if (m_wrongPick || !block || block->disabled || isPicked(block)) {
        // A refused touch leaves m_touchedBlock alone: after a wrong pick it names the block the
        // reveal keeps marked.
        return false;
    }
    m_touchedBlock = block;
    return true;
}

void G1_MemoryFight::onTouchMoved(Touch* touch, Event*) {
    if (!touch) {
        return;
    }
    // Sliding off the block drops it for good: moving back does not restore m_touchedBlock, so
    // that touch ends without a pick.
    if (findBlockByPoint(touch->getLocation()) != m_touchedBlock) {
        m_touchedBlock = nullptr;
    }
}

void G1_MemoryFight::onTouchEnded(Touch* touch, Event*) {
    if (!touch) {
        return;
    }
    Block* block = findBlockByPoint(touch->getLocation());
    if (block && block == m_touchedBlock) {
        clickBlock(block);
    }
}

bool G1_MemoryFight::checkClickRightBlock(const Block* block) const { return block && block->color == m_missionColor; }

void G1_MemoryFight::clickBlock(Block* block) {
    if (!block || isPicked(block)) {
        return;
    }
    // A second finger may end its touch after the task was decided: nothing more counts then.
    if (m_wrongPick || static_cast<int>(m_pickedBlocks.size()) >= m_mission ||
        (m_state != WaitPick && m_state != JudgePick) || hasEnded()) {
        return;
    }
    // Judging does not happen here: the flip started below keeps update() waiting, and
    // calcClickResult runs once every block is still.
    m_state = JudgePick;
    GAME_LOG(format("%d %d", block->col, block->row));
    m_touchedBlock = block;
    block->runAction(Block::createFlip([this](Node* node) { showRealityBlock(node); }));
    // The pick counts from now, not from when its face appears, so isPicked and the limit on picks
    // already hold for the next touch.
    if (checkClickRightBlock(block)) {
        m_pickedBlocks.push_back(block);
    } else {
        m_wrongPick = true;
        m_wrongBlock = block;
    }
}

// Called by the flip to change the face. A right pick shows its real colour; a wrong one keeps the
// face in shownColor and gets the error mark at its centre.
void G1_MemoryFight::showRealityBlock(Node* node) {
    auto* block = dynamic_cast<Block*>(node);
    if (!block) {
        return;
    }
    m_lastPickRight = checkClickRightBlock(block);
    if (m_lastPickRight) {
        block->shownColor = block->color;
    }
    block->showFace(block->shownColor);
    if (!m_lastPickRight) {
        const Size size = block->getContentSize();
        CREATE_SP(block, "main/error.png", Vec2(0.5f * size.width, 0.5f * size.height), 1.f);
    }
}

// m_taskIndex already names the next task. After the seventh it equals kTaskCount, and the test
// prevents a write past m_results.
void G1_MemoryFight::markNextAnswering() {
    if (m_taskIndex < static_cast<unsigned int>(kTaskCount)) {
        m_results[m_taskIndex] = 0;
    }
}

// One call may judge several picks made while blocks were turning, so a wrong pick is tested first
// and decides the task whatever else was picked. With 3 to pick and 2 right ones in, play goes
// back to WaitPick.
void G1_MemoryFight::calcClickResult() {
    setRemainText();
    const unsigned int current = m_taskIndex > 0 ? m_taskIndex - 1 : 0;
    if (m_wrongPick) {
        m_results[current] = 2;
        markNextAnswering();
        refershUI();
        m_pauseTime = kPauseAfterWrong;
        showNotSelectBlock(false);
        m_state = TaskDone;
        return;
    }
    if (static_cast<int>(m_pickedBlocks.size()) < m_mission) {
        m_state = WaitPick;
        return;
    }
    m_results[current] = 1;
    markNextAnswering();
    refershUI();
    m_pauseTime = kPauseAfterRight;
    showNotSelectBlock(true);
    m_state = TaskDone;
}

void G1_MemoryFight::showNotSelectBlock(bool allRight) {
    // m_wrongBlock is null after an all-right task, because clearBlocks reset it before the task
    // was built.
    m_board->reveal(allRight, m_wrongBlock, m_missionColor, [this]() { return nextDraw(); });
    removeMissionLayer();
    fadeRemain(false);
}

void G1_MemoryFight::refershUI() {
    if (hasEnded()) {
        return;
    }
    for (int i = 0; i < kTaskCount; ++i) {
        showTaskIcon(i, static_cast<frame::TaskState>(m_results[i]));
        GAME_LOG(format("%d %d", i, m_results[i]));
    }
}

// A missing board counts as still, so update() is not held up for ever; createBlock then ends the
// level.
bool G1_MemoryFight::allBlockHasStop() const { return !m_board || m_board->allStill(); }

int G1_MemoryFight::rightCount() const {
    int right = 0;
    for (int result : m_results) {
        right += result == 1 ? 1 : 0;
    }
    return right;
}

void G1_MemoryFight::finishRequest() {
    frame::LevelOutcome outcome = frame::outcomeOf(rightCount(), kTaskCount, kPassCount);
    for (int result : m_results) {
        // Only a result of 1 gives a true mark.
        outcome.marks.push_back(result == 1);
    }
    // On false nothing is taken down, and the result layer is not added.
    if (!finishLevel(outcome)) {
        return;
    }
    removeMissionLayer();
    // Must come before m_board is set to null, since clearBlocks reaches the block list through
    // it.
    clearBlocks();
    if (m_board) {
        m_board->removeFromParent();
        m_board = nullptr;
    }
    // Once this is set, update() does nothing and new touches are refused.
    m_resultLayer = addResultLayer(m_bg);
}

void G1_MemoryFight::onResultShown(const frame::ResultScreen&) {
    // The top bar was retitled: its labels went with its old children.
    m_remainLabel = nullptr;
    m_remainCaption = nullptr;
}
