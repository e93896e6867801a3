/*
 * Builds and updates the progress bar on a level's top bar. build() must come first: it creates
 * the parts and records the background's width, from which refresh() works out where the end cap
 * goes. The parts belong to the node tree and are kept here as raw pointers, so refresh() must not
 * run after the top bar's children have been removed.
 */
#include "core/frame/TopBarProgress.h"

#include <string>

#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

namespace frame {

// The product is taken in float, so nothing is truncated: 3 of 10 on a width of 400 gives 120. A
// count above the total lands beyond the bar.
float markX(int count, int total, float width) {
    if (total <= 0) {
        return 0.f;
    }
    return static_cast<float>(count) * width / static_cast<float>(total);
}

bool TopBarProgress::build(Node* topBar, int passCount, int total, bool withNumbers, const std::string& markFolder) {
    if (!topBar) {
        return false;
    }
    const Size bar = topBar->getContentSize();
    const Vec2 at(0.75f * bar.width, 0.3f * bar.height);

    Sprite* background = CREATE_SP(topBar, "main/progress_bg.png", at, 1.f);
    if (!background) {
        GAME_LOG("top bar progress background missing");
        return false;
    }
    const Size bg = background->getContentSize();
    m_barWidth = bg.width;

    if (Texture2D* texture = TextureCache::getInstance()->addImage("main/progress.png")) {
        m_endCap = Sprite::createWithTexture(texture, Rect(300.f, 0.f, 16.f, 20.f));
    }
    if (m_endCap) {
        // With its anchor at the bottom left, the cap's x is its left edge, which refresh() sets
        // to the end of the fill. It stays hidden until the first refresh().
        m_endCap->setAnchorPoint(Vec2(0.f, 0.f));
        m_endCap->setPosition(0.f, 0.f);
        m_endCap->setVisible(false);
        background->addChild(m_endCap);
    }

    m_count = Label::createWithSystemFont("0", "Thonburi", 20);
    if (m_count) {
        m_count->setTextColor(Color3B::BLACK);
        m_count->setPosition(at.x - 0.45f * m_barWidth, at.y);
        // Order 10 keeps the number above the fill, which is added to the same parent later.
        topBar->addChild(m_count, 10);
    }

    if (Sprite* fillImage = Sprite::create("main/progress.png")) {
        m_fill = ProgressTimer::create(fillImage);
    }
    if (m_fill) {
        m_fill->setType(ProgressTimer::Type::BAR);
        m_fill->setMidpoint(Vec2(0.f, 0.5f));
        m_fill->setBarChangeRate(Vec2(1.f, 0.f));
        m_fill->setPercentage(0.f);
        m_fill->setPosition(at);
        topBar->addChild(m_fill);
    }

    const float passX = markX(passCount, total, bg.width);
    CREATE_SP(background, markFolder + "/progressPoint.png", Vec2(passX, 0.5f * bg.height), 1.f);
    CREATE_SP(background, markFolder + "/progressEnd.png", Vec2(0.97f * bg.width, 0.5f * bg.height), 1.f);
    if (withNumbers) {
        CREATE_LB(background, std::to_string(passCount), 20, Vec2(passX, 2.f * bg.height), "Thonburi");
        CREATE_LB(background, std::to_string(total), 20, Vec2(0.97f * bg.width, 2.f * bg.height), "Thonburi");
    }
    // Only the three parts that refresh() changes decide the result; the marks and numbers do not
    // affect it.
    return m_fill && m_endCap && m_count;
}

void TopBarProgress::refresh(int done, int total) {
    // A total of 0 or less counts as 0 %, which avoids the division.
    const float percentage = total > 0 ? static_cast<float>(done) / static_cast<float>(total) * 100.f : 0.f;
    if (m_fill) {
        m_fill->setPercentage(percentage);
    }
    if (m_endCap) {
        m_endCap->setVisible(percentage < 97.f);
        // Below 4 % the cap rests at the left end. On a bar 300 wide, 3 of 10 puts it at 30 * 300
        // / 100 = 90, while 1 of 30 (3.3 %) leaves it at 0.
        m_endCap->setPositionX(percentage < 4.f ? 0.f : percentage * m_barWidth / 100.f);
    }
    if (m_count) {
        m_count->setString(std::to_string(done));
    }
}

}  // namespace frame
