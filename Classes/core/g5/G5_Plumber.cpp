#include "core/g5/G5_Plumber.h"

#include <string>

#include "core/g5/G5Board.h"
#include "core/g5/G5Problems.h"
#include "core/g5/G5Rules.h"
#include "core/frame/LevelNavigation.h"
#include "engine/actions/FadeTo.h"
#include "engine/base/Create.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

namespace {

const char* const kFont = "Thonburi";
constexpr int kBoards = 4;
constexpr float kSolvedSeconds = 1.5f;
constexpr int kBannerTag = 2;
constexpr int kBannerTextTag = 3;

const char* iconImage(int result) {
    switch (result) {
    case -1: return "game1/noanswer.png";
    case 0: return "game1/answering.png";
    case 2: return "game1/answererror.png";
    default: return "game1/scuess.png";
    }
}

}  // namespace

G5_Plumber::G5_Plumber() : PlayLayer(5) {}

G5_Plumber* G5_Plumber::create(std::shared_ptr<const G5_Data> data) { return engine::create<G5_Plumber>(data); }

bool G5_Plumber::init(std::shared_ptr<const G5_Data> data) {
    if (!initPlay(data.get())) return false;
    if (!G5Problems(data.get()).empty()) {
        GAME_LOG("game 5: the record cannot be played");
        return false;
    }
    m_data = data;
    m_state = Idle;
    m_solved = 0;

    m_blockLayer = G5Board::create();
    if (!m_blockLayer) {
        GAME_LOG("board could not be made");
        return false;
    }
    m_bg->addChild(m_blockLayer);

    if (Sprite* bar = buildTopBar(1334.f)) {
        const Size size = bar->getContentSize();
        if (Label* title = CREATE_LB(bar, "通关进度", 24, Vec2(0.85f * size.width, 0.55f * size.height), kFont)) {
            title->setAnchorPoint(Vec2(0.5f, 0.5f));
            title->setColor(Color3B(255, 255, 255));
        }
        for (int i = 0; i < kBoards; ++i) {
            m_resultIcons[static_cast<size_t>(i)] =
                CREATE_SP(bar, "game1/noanswer.png", Vec2(0.8f * size.width + 25.f * static_cast<float>(i), 0.3f * size.height), 1.f);
        }
        if (Sprite* fill = Sprite::create("game3/timeProgress.png")) {
            m_timeBar = ProgressTimer::create(fill);
        }
        if (m_timeBar) {
            m_timeBar->setType(ProgressTimer::Type::BAR);
            m_timeBar->setMidpoint(Vec2(1.f, 0.5f));
            m_timeBar->setBarChangeRate(Vec2(1.f, 0.f));
            m_timeBar->setPercentage(0.f);
            m_timeBar->setPosition(0.5f * size.width, 0.f);
            bar->addChild(m_timeBar);
        }
    }

    m_timeLeft = static_cast<float>(data->timeLimit);
    m_builtBoards = 0;
    m_currentMap = m_data->maps[0];
    m_results = {{-1, -1, -1, -1}};
    m_results[0] = 0;
    refershUI();
    startCountdown();
    return true;
}

void G5_Plumber::startPlay() {
    showMissionLayer();
    schedule([this](float dt) { updateTime(dt); }, 0.1f, "updateTime");
    schedule([this](float dt) { updateCore(dt); }, 0.01f, "updateCore");
    m_state = BuildBoard;
    listenToTouches();
}

void G5_Plumber::showMissionLayer() {
    m_missionLayer = Node::create();
    m_bg->addChild(m_missionLayer);
    Scale9Sprite* banner = Scale9Sprite::create("game1/missionBg.png");
    if (!banner) {
        GAME_LOG("banner image missing");
        return;
    }
    banner->setPosition(375.f, 1067.2f);
    m_missionLayer->addChild(banner, 1, kBannerTag);
    Label* text = Label::createWithSystemFont("连接下边目标管道", kFont, 26);
    if (text) {
        const Size size = banner->getContentSize();
        banner->setContentSize(Size(text->getContentSize().width + 60.f, size.height));
        text->setPosition(0.5f * banner->getContentSize().width, 0.5f * size.height);
        banner->addChild(text, 3, kBannerTextTag);
    }
    banner->setOpacity(0);
    banner->runAction(FadeIn::create(1.f));
}

void G5_Plumber::refershUI() {
    for (int i = 0; i < kBoards; ++i) {
        GAME_LOG(std::to_string(i) + " " + std::to_string(m_results[static_cast<size_t>(i)]));
        if (Sprite* icon = m_resultIcons[static_cast<size_t>(i)]) icon->setTexture(iconImage(m_results[static_cast<size_t>(i)]));
    }
}

void G5_Plumber::advanceCurrentMap() {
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
    if (m_state == Idle || isPaused()) return;
    switch (m_state) {
    case BuildBoard: createBlock(); break;
    case ShowSolved:
        m_solvedWait -= dt;
        if (m_solvedWait < 0.f) m_state = NextBoard;
        break;
    case Settling:
        if (!m_blockLayer->anyBlockMoving()) m_state = Idle;
        break;
    case NextBoard: switchNewGame(); break;
    case EndLevel: finishRequest(); break;
    default: break;
    }
}

void G5_Plumber::switchNewGame() {
    ++m_solved;
    if (m_solved >= kBoards) {
        m_state = EndLevel;
        return;
    }
    m_results[static_cast<size_t>(m_solved - 1)] = 1;
    m_results[static_cast<size_t>(m_solved)] = 0;
    refershUI();
    m_blockLayer->switchBoard(m_currentMap);
    advanceCurrentMap();
    m_state = Settling;
}

void G5_Plumber::updateTime(float dt) {
    if (isPaused()) return;
    m_timeLeft -= dt;
    if (m_timeLeft < 0.f) {
        unschedule("updateTime");
        finishRequest();
        return;
    }
    if (m_timeBar && m_data->timeLimit > 0) {
        m_timeBar->setPercentage(m_timeLeft / static_cast<float>(m_data->timeLimit) * 100.f);
    }
}

bool G5_Plumber::onTouchBegan(Touch* touch, Event*) {
    if (m_state != Idle) return false;
    m_touchedBlock = nullptr;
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
    if (g5::swipeDirection(m_touchStart.x, m_touchStart.y, end.x, end.y) == g5::None) {
        m_touchedBlock = nullptr;
        return;
    }
    moveBlock(end);
}

void G5_Plumber::moveBlock(const Vec2& end) {
    if (m_blockLayer->moveBlock(m_touchedBlock, m_touchStart, end, [this] { calcMoveResult(); })) {
        m_state = Settling;
    }
}

void G5_Plumber::calcMoveResult() {
    m_touchedBlock = nullptr;
    if (hasEnded()) return;
    if (m_blockLayer->calcMoveResult()) {
        m_solvedWait = kSolvedSeconds;
        m_state = ShowSolved;
        return;
    }
    m_state = Idle;
}

void G5_Plumber::finishRequest() {
    if (hasEnded()) return;
    hidePauseBtn(true);
    unschedule("updateCore");
    unschedule("updateTime");
    if (Sprite* bar = topBar()) bar->removeAllChildren();
    m_timeBar = nullptr;
    m_resultIcons = {};
    if (m_missionLayer) {
        m_missionLayer->removeFromParent();
        m_missionLayer = nullptr;
    }
    if (EventListener* listener = getTouchListener()) {
        getEventDispatcher()->removeEventListener(listener);
        setTouchListener(nullptr);
    }
    setKeyboardEnabled(false);
    m_touchedBlock = nullptr;
    if (m_solved == kBoards) {
        endLevelWithGrade(m_timeLeft > 0.f ? 3 : 1);
        return;
    }
    // Out of time on the fourth board is still a pass: the host must learn of it, or the next
    // launch locks the gate again.
    if (lastBoardInPlay()) {
        endLevelWithGrade(1);
        return;
    }
    endLevelWithoutRequest();
}

bool G5_Plumber::lastBoardInPlay() const { return m_results[static_cast<size_t>(kBoards - 1)] == 0; }

frame::ResultSummary G5_Plumber::resultSummary() const {
    frame::ResultSummary s;
    s.done = m_solved;
    s.total = kBoards;
    s.fullScore = m_solved == kBoards && m_timeLeft > 0.f;
    // The clock ran out while the fourth board was in play (or just after it was solved).
    s.passed = s.fullScore || m_solved == kBoards || lastBoardInPlay();
    for (int i = 0; i < kBoards; ++i) s.marks.push_back(i < m_solved);
    return s;
}

void G5_Plumber::clearPlay() {
    if (m_blockLayer) {
        m_blockLayer->removeFromParent();
        m_blockLayer = nullptr;
    }
}

void G5_Plumber::callNextGate(Ref* item) {
    Node* node = dynamic_cast<Node*>(item);
    if (!node || node->getTag() != 1) {
        RestartGame();
        return;
    }
    if (isLeaving()) return;
    backSelectMap(item);
    if (LevelNavigation* map = LevelNavigation::current()) {
        map->refershGate();
        map->callNext();
    }
}
