/*
 * Plays one level of falling number blocks: init() refuses unusable data and makes the board, and
 * startPlay() adds the labels, touches and first blocks once the countdown ends. A finished touch
 * changes the board's selection, after which the selected sum is compared with the target; a match
 * clears the blocks, draws a new target and counts one task. The board calls back when blocks land
 * or a column overflows.
 */
#include "core/g10/G10_NumberStack.h"

#include <cstdlib>
#include <string>

#include "core/g10/G10Problems.h"
#include "core/g10/G10Rules.h"
#include "core/g10/G10Sprite.h"
#include "data/GameData.h"
#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

G10_NumberStack* G10_NumberStack::create(std::shared_ptr<const G10_Data> data, int gate) {
    return engine::create<G10_NumberStack>(data, gate);
}

G10_NumberStack::~G10_NumberStack() = default;

bool G10_NumberStack::init(std::shared_ptr<const G10_Data> data, int gate) {
    // The data check runs first and short-circuits, so neither initPlay() nor the config below
    // reads a refused record.
    if (!playable(G10Problems(data.get())) || !initPlay(data.get(), gate)) {
        return false;
    }
    m_data = data;
    addResultLayer(this, 2);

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

    startCountdown();
    return true;
}

// initUI() goes first: it seeds the draws and makes the labels that touches and landing blocks go
// on to use.
void G10_NumberStack::startPlay() {
    initUI();
    listenToTouches();
    m_blockLayer->createQuestion();
}

void G10_NumberStack::initUI() {
    m_doneCount = 0;
    seedDraws(0, ClockSeed::Milliseconds);

    Sprite* topBar = buildTopBar(1304.f);
    if (topBar) {
        m_progress.build(topBar, m_data->target, m_data->task, true);
    }
    buildTargetStrip();
    initPauseUI(true);
}

// Two boxes, target on the left and sum on the right, with 5 points at each edge and 10 between
// them. At a width of 750 each box is 365 wide, spanning 5..370 and 380..745.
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
    // Once the board has overflowed it no longer changes: the result is on its way.
    if (!touch || m_blockLayer->gameOver()) return;
    // Deselecting is tried first; a tap that does so must not go on to select, or it could pick
    // the same block again.
    if (!cancelTouchTarget(touch)) isTouchTarget(touch);
    isClearTouchTarget();
}

bool G10_NumberStack::cancelTouchTarget(Touch* touch) { return m_blockLayer->cancelTouchTarget(touch->getLocation()); }

bool G10_NumberStack::isTouchTarget(Touch* touch) { return m_blockLayer->isTouchTarget(touch->getLocation()); }

// Runs after a deselection too, which can also complete the target: with 5, 3 and 2 selected and a
// target of 8, tapping the 2 leaves 8 and clears. A sum past the target changes nothing but the
// label.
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
    // A target the settled blocks can make, where a few draws find one: the player should not wait
    // for an overflow through no fault of their own.
    const int r = m_blockLayer ? m_blockLayer->drawTarget(m_data->maptype) : g10::nextTarget(m_data->maptype);
    if (m_targetLabel) m_targetLabel->setString(std::to_string(r));
    if (m_sumLabel) m_sumLabel->setString("0");
}

void G10_NumberStack::boardLanded() {
    // The target stood from before the blocks moved; one no block can make is drawn again (the
    // selection and its sum stay).
    if (!m_blockLayer || m_blockLayer->canMakeTarget(target())) return;
    // With 4 and 3 still selected, a new target of 7 clears them and counts a task without a tap.
    const int r = m_blockLayer->drawTarget(m_data->maptype);
    if (m_targetLabel) m_targetLabel->setString(std::to_string(r));
    isClearTouchTarget();  // a selection that happens to make the new target clears as a tap would
}

void G10_NumberStack::refershProgress() { m_progress.refresh(m_doneCount, m_data->task); }

// m_data->target is the number of tasks needed to pass, not the number on the strip that target()
// reads.
void G10_NumberStack::finishRequest() { finishLevel(frame::outcomeOf(m_doneCount, m_data->task, m_data->target)); }
