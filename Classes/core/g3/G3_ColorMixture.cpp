#include "core/g3/G3_ColorMixture.h"

#include "core/g3/G3Card.h"
#include "data/GameData.h"
#include "engine/base/Create.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

namespace {

const int kBannerTag = 2;
const char* const kClockKey = "updateTime";

// Stack geometry: the top three cards show, each a step lower and smaller.
const float kTopY = 670.3f;
const float kSecondY = 630.3f;
const float kThirdY = 590.3f;
const float kHiddenY = 600.3f;

const char* bannerText(int kind) {
    switch (kind) {
    case 1:
        return "词的意思和字体颜色一致吗？";
    case 2:
        return "这个词的意思和下面颜色一致吗？";
    default:
        return "最上面的词的意思和最下面的字体颜色一致吗？";
    }
}

int tagOf(Ref* item) {
    Node* node = dynamic_cast<Node*>(item);
    return node ? node->getTag() : 0;
}

}  // namespace

G3_ColorMixture* G3_ColorMixture::create(G3_Data* data) { return engine::create<G3_ColorMixture>(data); }

G3_ColorMixture::~G3_ColorMixture() = default;

bool G3_ColorMixture::init(G3_Data* data) {
    if (!initPlay(data)) {
        return false;
    }
    m_data = data;
    m_remainCount = data->task > 0 ? data->task : 0;
    m_results.assign(static_cast<size_t>(m_remainCount), 0);
    m_answers.assign(static_cast<size_t>(m_remainCount), 0);

    m_cardLayer = Layer::create();
    m_bg->addChild(m_cardLayer);

    m_timeLeft = static_cast<float>(data->time);
    startCountdown();
    return true;
}

void G3_ColorMixture::startPlay() {
    createBlock();
    initUI();
}

void G3_ColorMixture::createBlock() {
    const int task = static_cast<int>(m_answers.size());
    for (int i = 0; i < task; ++i) {
        G3Card card = makeG3Card(*m_data);
        if (!card.sprite) {
            break;
        }
        card.sprite->setPosition(375.f, kHiddenY);
        m_cardLayer->addChild(card.sprite, i);
        m_cards.push_back(card.sprite);
        m_answers[static_cast<size_t>(i)] = card.answer;
    }
    applyStackGeometry();
    m_clockRunning = true;
    schedule([this](float dt) { updateTime(dt); }, 0.1f, kClockKey);
}

void G3_ColorMixture::applyStackGeometry() {
    const int n = static_cast<int>(m_cards.size());
    for (int j = 0; j < n; ++j) {
        Sprite* card = m_cards[static_cast<size_t>(j)];
        card->setPositionX(375.f);
        if (j == n - 1) {
            card->setPositionY(kTopY);
            card->setScale(1.f);
            card->setVisible(true);
        } else if (j == n - 2) {
            card->setPositionY(kSecondY);
            card->setScale(0.9f);
            card->setVisible(true);
        } else if (j == n - 3) {
            card->setPositionY(kThirdY);
            card->setScale(0.8f);
            card->setVisible(true);
        } else {
            card->setPositionY(kHiddenY);
            card->setVisible(false);
        }
    }
}

void G3_ColorMixture::initUI() {
    const int kind = m_data->maptype;
    const int task = static_cast<int>(m_results.size());

    // The question banner fades after three seconds.
    Label* question = Label::createWithSystemFont(bannerText(kind), "Thonburi", 30);
    Scale9Sprite* banner = Scale9Sprite::create("game1/missionBg.png");
    if (banner) {
        banner->setPosition(375.f, 1067.2f);
        m_cardLayer->addChild(banner, 1, kBannerTag);
        if (question) {
            banner->setContentSize(Size(question->getContentSize().width + 60.f, banner->getContentSize().height));
        }
        banner->runAction(Sequence::create(DelayTime::create(3.f), FadeOut::create(1.f), nullptr));
    }
    if (question) {
        question->setPosition(375.f, 1067.2f);
        m_cardLayer->addChild(question, 1);
        question->runAction(Sequence::create(DelayTime::create(3.f), FadeOut::create(1.f), nullptr));
    }

    Sprite* topBar = buildTopBar(1334.f);
    if (topBar) {
        m_progress.build(topBar, m_data->target, task, true);
        if (Sprite* timeImage = Sprite::create("game3/timeProgress.png")) {
            m_timeBar = ProgressTimer::create(timeImage);
        }
        if (m_timeBar) {
            m_timeBar->setType(ProgressTimer::Type::BAR);
            m_timeBar->setMidpoint(Vec2(1.f, 0.5f));
            m_timeBar->setBarChangeRate(Vec2(1.f, 0.f));
            m_timeBar->setPercentage(0.f);
            m_timeBar->setPosition(0.5f * topBar->getContentSize().width, 0.f);
            topBar->addChild(m_timeBar);
        }
    }

    Sprite* panel = CREATE_SP(m_cardLayer, "game3/bottom.png", Vec2(0.f, 0.f), 1.f);
    if (!panel) {
        GAME_LOG("bottom panel missing");
        return;
    }
    panel->setAnchorPoint(Vec2(0.f, 0.f));
    const Size p = panel->getContentSize();
    auto onAnswer = [this](Ref* item) { menuCallBack(item); };
    m_noItem = CREATE_MISP("game3/fou.png", Vec2(0.255f * p.width, 0.5f * p.height), onAnswer, 0);
    m_yesItem = CREATE_MISP("game3/shi.png", Vec2(0.745f * p.width, 0.5f * p.height), onAnswer, 1);
    if (m_noItem) {
        m_noItem->setDisabledImage(Sprite::create("game3/fou_1.png"));
    }
    if (m_yesItem) {
        m_yesItem->setDisabledImage(Sprite::create("game3/shi_1.png"));
    }
    Menu* menu = Menu::create();
    if (menu) {
        if (m_yesItem) {
            menu->addChild(m_yesItem);
        }
        if (m_noItem) {
            menu->addChild(m_noItem);
        }
        menu->setPosition(0.f, 0.f);
        m_bg->addChild(menu);
    }
}

void G3_ColorMixture::menuCallBack(Ref* item) {
    if (m_remainCount <= 0 || m_paused || hasEnded()) {
        return;
    }
    const int tag = tagOf(item);
    m_remainCount -= 1;
    const size_t k = static_cast<size_t>(m_remainCount);
    const unsigned char result = tag == 1 ? m_answers[k] : static_cast<unsigned char>(1 - m_answers[k]);
    m_results[k] = result;
    GAME_LOG(std::to_string(result));

    if (m_cards.empty()) {
        return;
    }
    Sprite* card = m_cards.back();
    m_cards.pop_back();
    const float side = tag == 1 ? 1.f : -1.f;

    if (result == 1) {
        card->runAction(Sequence::create(MoveBy::create(0.3f, Vec2(750.f * side, 0.f)), RemoveSelf::create(), nullptr));
        Sprite* tick = CREATE_SP(m_cardLayer, "game3/scuess.png", Vec2(tag == 1 ? 750.f : 0.f, 667.f), 1.f);
        if (tick) {
            tick->setOpacity(0);
            tick->runAction(Sequence::create(
                Spawn::create(MoveBy::create(0.2f, Vec2(-52.5f * side, 0.f)), FadeIn::create(0.2f), nullptr),
                DelayTime::create(0.3f), FadeOut::create(0.2f), RemoveSelf::create(), nullptr));
        }
        if (m_remainCount == 0) {
            requestFinish();
        } else {
            refershProgress();
        }
        refershBlockHeight();
        return;
    }

    if (m_noItem) {
        m_noItem->setEnabled(false);
    }
    if (m_yesItem) {
        m_yesItem->setEnabled(false);
    }
    addErrorHint(card, 1.f);
    auto* shake = MoveBy::create(0.15f, Vec2(-150.f * side, 0.f));
    card->runAction(Sequence::create(shake, shake->reverse(), DelayTime::create(1.f),
                                     CallFuncN::create([this](Node* sender) { continueGame(sender); }),
                                     MoveBy::create(0.3f, Vec2(750.f * side, 0.f)), RemoveSelf::create(), nullptr));
}

void G3_ColorMixture::addErrorHint(Sprite* card, float duration) {
    const Size s = card->getContentSize();
    const Vec2 centre(0.5f * s.width, 0.5f * s.height);
    if (Sprite* clockImage = Sprite::create("game3/errorprogress.png")) {
        if (ProgressTimer* clock = ProgressTimer::create(clockImage)) {
            clock->setType(ProgressTimer::Type::RADIAL);
            clock->setMidpoint(Vec2(0.5f, 0.5f));
            clock->setBarChangeRate(Vec2(1.f, 0.f));
            clock->setPercentage(0.f);
            clock->setPosition(centre);
            clock->setVisible(false);
            card->addChild(clock);
            clock->runAction(Sequence::create(DelayTime::create(0.3f), Show::create(),
                                              ProgressFromTo::create(duration, 100.f, 0.f), nullptr));
        }
    }
    CREATE_SP(card, "game3/error.png", centre, 1.f);
}

void G3_ColorMixture::continueGame(Node*) {
    // The clock may have ended the level during the wrong-answer animation.
    if (hasEnded()) {
        return;
    }
    if (m_remainCount == 0) {
        requestFinish();
        return;
    }
    if (m_noItem) {
        m_noItem->setEnabled(true);
    }
    if (m_yesItem) {
        m_yesItem->setEnabled(true);
    }
    refershBlockHeight();
}

void G3_ColorMixture::refershBlockHeight() {
    const int n = static_cast<int>(m_cards.size());
    for (int j = 0; j < n; ++j) {
        Sprite* card = m_cards[static_cast<size_t>(j)];
        // A quick answer may come before the last step ended: start each step from its place.
        card->stopAllActions();
        if (j == n - 1) {
            card->setVisible(true);
            card->setPositionY(kSecondY);
            card->setScale(0.9f);
            card->runAction(
                Spawn::create(MoveBy::create(0.3f, Vec2(0.f, 40.f)), ScaleTo::create(0.3f, 1.f), nullptr));
        } else if (j == n - 2) {
            card->setVisible(true);
            card->setPositionY(kHiddenY);
            card->setScale(0.8f);
            card->runAction(
                Spawn::create(MoveBy::create(0.3f, Vec2(0.f, 30.f)), ScaleTo::create(0.3f, 0.9f), nullptr));
        } else if (j == n - 3) {
            card->setPositionY(kThirdY);
            card->setScale(0.8f);
            card->runAction(Sequence::create(DelayTime::create(0.3f), Show::create(), nullptr));
        } else {
            card->setVisible(false);
        }
    }
}

void G3_ColorMixture::updateTime(float dt) {
    if (m_paused || !m_clockRunning) {
        return;
    }
    m_timeLeft -= dt;
    if (m_timeLeft < 0.f) {
        m_clockRunning = false;
        unschedule(kClockKey);
        requestFinish();
        return;
    }
    if (m_timeBar && m_data->time > 0) {
        m_timeBar->setPercentage(m_timeLeft / static_cast<float>(m_data->time) * 100.f);
    }
}

int G3_ColorMixture::rightCount() const {
    int right = 0;
    for (unsigned char r : m_results) {
        right += r ? 1 : 0;
    }
    return right;
}

void G3_ColorMixture::refershProgress() { m_progress.refresh(rightCount(), static_cast<int>(m_results.size())); }

void G3_ColorMixture::requestFinish() {
    if (hasEnded() || isLeaving()) {
        return;
    }
    GAME_LOG("requestFinish");
    hidePauseBtn(true);
    unscheduleUpdate();
    m_clockRunning = false;
    unschedule(kClockKey);
    if (m_noItem) {
        m_noItem->setVisible(false);
    }
    if (m_yesItem) {
        m_yesItem->setVisible(false);
    }
    endLevel(rightCount(), static_cast<int>(m_results.size()), m_data->target);
}

void G3_ColorMixture::clearPlay() {
    if (m_cardLayer) {
        m_cardLayer->removeFromParent();
    }
    m_cardLayer = nullptr;
    m_cards.clear();
    m_noItem = nullptr;
    m_yesItem = nullptr;
}

frame::ResultSummary G3_ColorMixture::resultSummary() const {
    return frame::summaryFromCounts(gate(), rightCount(), static_cast<int>(m_results.size()), m_data->target);
}

void G3_ColorMixture::onResultShown(const frame::ResultScreen& screen) { GAME_LOG(screen.gateLine); }
