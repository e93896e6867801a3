#include "core/frame/LevelClock.h"

#include <algorithm>

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "util/GameLog.h"

using namespace engine;

namespace frame {

namespace {

// Steps of 0.1 s or 0.01 s add up to a little more or less than the whole seconds: the time is
// up within this much of zero.
constexpr float kUpWithin = 1e-4f;

}  // namespace

void LevelClock::start(float seconds, Node* topBar, const std::string& image) {
    m_seconds = seconds;
    m_left = seconds;
    m_bar = nullptr;
    if (!topBar) {
        return;
    }
    Sprite* fill = Sprite::create(image);
    m_bar = fill ? ProgressTimer::create(fill) : nullptr;
    if (!m_bar) {
        GAME_LOG("time bar image missing: " + image);
        return;
    }
    m_bar->setType(ProgressTimer::Type::BAR);
    m_bar->setMidpoint(Vec2(1.f, 0.5f));
    m_bar->setBarChangeRate(Vec2(1.f, 0.f));
    m_bar->setPercentage(100.f);
    m_bar->setPosition(0.5f * topBar->getContentSize().width, 0.f);
    topBar->addChild(m_bar);
}

bool LevelClock::step(float dt) {
    m_left -= dt;
    if (m_bar && m_seconds > 0.f) {
        m_bar->setPercentage(std::max(0.f, m_left / m_seconds * 100.f));
    }
    return timeUp();
}

bool LevelClock::timeUp() const { return m_left <= kUpWithin; }

}  // namespace frame
