#include "core/shared/YesNoCardLevel.h"

#include "engine/actions/ActionInterval.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "util/GameLog.h"

using namespace engine;

namespace {

const int kBannerTag = 2;

}  // namespace

YesNoCardLevel::YesNoCardLevel(int gameId, std::string folder) : PlayLayer(gameId), m_folder(std::move(folder)) {}

bool YesNoCardLevel::initCardLevel(const void* record, const YesNoLevelValues& values) {
    if (!initPlay(record)) {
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
        seedDraws(0, ClockSeed::Milliseconds);
    }
    m_stack.buildCards([this](int index) { return makeCard(index); });
}

void YesNoCardLevel::initUI() {
    Layer* cards = m_stack.cardLayer();
    if (!cards) {
        return;
    }
    // The question banner fades after three seconds.
    Label* question = Label::createWithSystemFont(bannerText(), "Thonburi", 30);
    Scale9Sprite* banner = Scale9Sprite::create("game1/missionBg.png");
    if (banner) {
        banner->setPosition(375.f, 1067.2f);
        cards->addChild(banner, 1, kBannerTag);
        if (question) {
            banner->setContentSize(Size(question->getContentSize().width + 60.f, banner->getContentSize().height));
        }
        banner->runAction(Sequence::create(DelayTime::create(3.f), FadeOut::create(1.f), nullptr));
    }
    if (question) {
        question->setPosition(375.f, 1067.2f);
        cards->addChild(question, 1);
        question->runAction(Sequence::create(DelayTime::create(3.f), FadeOut::create(1.f), nullptr));
    }

    if (Sprite* bar = buildTopBar(1334.f)) {
        m_progress.build(bar, m_level.target, m_stack.total(), true, m_folder);
    }
    startLevelClock(
        static_cast<float>(m_level.time), [this]() { requestFinish(); }, 0.1f, m_folder + "/timeProgress.png");
    m_stack.buildButtons();
}

void YesNoCardLevel::refershProgress() { m_progress.refresh(m_stack.rightCount(), m_stack.total()); }

void YesNoCardLevel::requestFinish() {
    // The clock and the last wrong answer may both get here: the first one ends the level.
    if (hasEnded() || isLeaving()) {
        return;
    }
    GAME_LOG("requestFinish");
    m_stack.hideButtons();
    finishLevel(frame::outcomeOf(m_stack.rightCount(), m_stack.total(), m_level.target));
}

void YesNoCardLevel::clearPlay() { m_stack.removeCardLayer(); }

// The pass-bar card's gate line, filed under the card's step of the flow.
void YesNoCardLevel::onResultShown(const frame::ResultScreen& screen) { GAME_LOG_AS("finish", screen.gateLine); }

bool YesNoCardLevel::acceptsAnswers() const { return !m_paused && !hasEnded() && !isLeaving(); }

bool YesNoCardLevel::levelOver() const { return hasEnded() || isLeaving(); }

void YesNoCardLevel::onRightAnswer(bool lastCard) {
    if (lastCard) {
        requestFinish();
    } else {
        refershProgress();
    }
}

void YesNoCardLevel::onLastWrongAnswerShown() { requestFinish(); }
