/*
 * Ties a stack of yes/no cards to the level skeleton: startPlay builds the cards, then the banner,
 * top bar, clock and buttons, and the stack reports answers back through the host methods. The
 * score is kept in the stack, so the progress bar and the final outcome are both computed from its
 * right count. The clock, the last right answer and the last wrong one all lead to requestFinish.
 */
#include "core/shared/YesNoCardLevel.h"

#include "core/frame/MissionBanner.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "util/GameLog.h"

using namespace engine;

YesNoCardLevel::YesNoCardLevel(int gameId, std::string folder) : PlayLayer(gameId), m_folder(std::move(folder)) {}

// m_level and the card layer must be ready before the countdown starts, because startPlay uses
// both.
bool YesNoCardLevel::initCardLevel(const void* record, int gate, const YesNoLevelValues& values) {
    if (!initPlay(record, gate)) {
        return false;
    }
    m_level = values;
    if (!m_stack.init(this, m_bg, m_folder, values.task)) {
        return false;
    }
    startCountdown();
    return true;
}

void YesNoCardLevel::startPlay() {
    createBlock();
    initUI();
}

void YesNoCardLevel::createBlock() {
    // Unpinned, the cards continue the generator's stream.
    if (drawsPinned()) {
        // Must come before buildCards, which calls makeCard for the draws; index 0 serves the
        // whole level.
        seedDraws(0, ClockSeed::Milliseconds);
    }
    m_stack.buildCards([this](int index) { return makeCard(index); });
}

void YesNoCardLevel::initUI() {
    Layer* cards = m_stack.cardLayer();
    if (!cards) {
        return;
    }
    // The question banner, on the cards, fades after three seconds.
    frame::showMissionBanner(cards, {.text = bannerText(),
                                     .fadeDelay = 3.f,
                                     .fontSize = 30,
                                     .ownLayer = false,
                                     .textBeside = true,
                                     .textZ = 1,
                                     .textTag = Node::INVALID_TAG,
                                     .fade = frame::BannerFade::OutLater});

    if (Sprite* bar = buildTopBar(1334.f)) {
        m_progress.build(bar, m_level.target, m_stack.total(), true, m_folder);
    }
    startLevelClock(
        static_cast<float>(m_level.time), [this]() { requestFinish(); }, 0.1f, m_folder + "/timeProgress.png");
    m_stack.buildButtons();
}

void YesNoCardLevel::refershProgress() { m_progress.refresh(m_stack.rightCount(), m_stack.total()); }

// The clock and the last wrong answer may both get here: the first one ends the level.
void YesNoCardLevel::requestFinish() {
    // Cards not answered when the clock runs out count as not right.
    finishLevel(frame::outcomeOf(m_stack.rightCount(), m_stack.total(), m_level.target));
}

// Marks the stack as ended, so a wrong-answer animation still running cannot re-enable the buttons
// or ask for a second finish.
void YesNoCardLevel::onLevelEnded() {
    GAME_LOG("requestFinish");
    m_stack.end();
}

void YesNoCardLevel::clearPlay() { m_stack.removeCardLayer(); }

// The pass-bar card's gate line, filed under the card's step of the flow.
void YesNoCardLevel::onResultShown(const frame::ResultScreen& screen) { GAME_LOG_AS("finish", screen.gateLine); }

bool YesNoCardLevel::acceptsAnswers() const { return playRuns(); }

void YesNoCardLevel::onRightAnswer(bool lastCard) {
    if (lastCard) {
        requestFinish();
    } else {
        refershProgress();
    }
}

void YesNoCardLevel::onLastWrongAnswerShown() { requestFinish(); }
