/*
 * Builds the middle of the result card: a row of popping marks, or a bar that fills up to the
 * share of tasks done. In both bar forms the fill and the tip start together after 0.5 s and move
 * for 1 s, so the tip rides on the fill's end. watchTip() then hands the tip to the caller's
 * EndBar, whose 0.01 s timer on the layer shows or hides it until the movement is over. Positions
 * are fractions of the card or of the bar, and markX() places the count marks.
 */
#include "core/frame/ResultForms.h"

#include "core/frame/TopBarProgress.h"

#include <string>

#include "core/frame/GameLayer.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

namespace frame {

namespace {

// Names the timer on the layer; schedule and unschedule must use the same key or the watcher would
// not stop.
const char* const kWatcherKey = "refershEndPro";

// Share of tasks done, 0 when there are none to divide by. The casts keep the fraction: 3 of 4
// gives 0.75, where integer division would give 0. The result is not clamped, so done above total
// gives more than 1.
float ratioOf(const ResultSummary& s) {
    if (s.total <= 0) {
        return 0.f;
    }
    return static_cast<float>(static_cast<double>(s.done) / static_cast<double>(s.total));
}

Sprite* tipSprite() {
    Texture2D* texture = TextureCache::getInstance()->addImage("main/finishProgress.png");
    if (!texture) {
        return nullptr;
    }
    // Cuts a slice 10 wide and 22 high out of the fill image, starting at x = 454, to serve as the
    // moving tip.
    return Sprite::createWithTexture(texture, Rect(454.f, 0.f, 10.f, 22.f));
}

ProgressTimer* barTimer() {
    Sprite* image = Sprite::create("main/finishProgress.png");
    if (!image) {
        return nullptr;
    }
    ProgressTimer* timer = ProgressTimer::create(image);
    if (!timer) {
        return nullptr;
    }
    timer->setType(ProgressTimer::Type::BAR);
    // A midpoint at the left edge and a change rate in x only make the bar grow from left to right
    // at full height.
    timer->setMidpoint(Vec2(0.f, 0.5f));
    timer->setBarChangeRate(Vec2(1.f, 0.f));
    timer->setPercentage(0.f);
    return timer;
}

void startWatcher(GameLayer* layer, EndBar* endBar) {
    // Restarts the clock, so an EndBar that was used before runs its full time again.
    endBar->elapsed = 0.f;
    // A custom watcher returns nothing, so stopping the timer is left to it; the default below
    // stops itself once watch() returns true.
    if (endBar->watcher) {
        layer->schedule(endBar->watcher, 0.01f, kWatcherKey);
        return;
    }
    // The lambda keeps both raw pointers, so the EndBar must live as long as the timer is
    // scheduled.
    layer->schedule(
        [layer, endBar](float dt) {
            if (endBar->watch(dt)) {
                layer->unschedule(kWatcherKey);
            }
        },
        0.01f, kWatcherKey);
}

// The end bar of forms B1 and B2 (when the caller keeps one) takes the bar and its tip, with the
// table's margins, and its watcher starts.
void watchTip(GameLayer* layer, EndBar* endBar, const PlayFrameValues& values, ProgressTimer* timer, Sprite* tip,
              float width) {
    if (!endBar) {
        return;
    }
    // The fields are set before the watcher starts, because watch() reads the tip, the width and
    // the margins on each step. The timer may be null when its image failed to load.
    endBar->timer = timer;
    endBar->tip = tip;
    endBar->width = width;
    endBar->tipEndMargins = values.tipEndMargins;
    endBar->logTipHide = values.logTipHide;
    startWatcher(layer, endBar);
}

// x and y are fractions of the card's size, not points.
Label* cardLabel(Sprite* card, const std::string& text, int size, float x, float y) {
    const Size c = card->getContentSize();
    return CREATE_LB(card, text, size, Vec2(x * c.width, y * c.height), "Thonburi");
}

}  // namespace

// Each mark's x comes from its index: with markA 0.1 and markB 0.2 on a card 500 wide, mark 2
// stands at 500 * (0.1 + 0.4) = 250. A mark that cannot be created leaves its gap, and the others
// keep their places.
void buildAnswerMarks(Sprite* card, const PlayFrameValues& values, const ResultSummary& summary) {
    const Size c = card->getContentSize();
    for (size_t i = 0; i < summary.marks.size(); ++i) {
        const char* image = summary.marks[i] ? "main/scuess.png" : "main/answererror.png";
        const float x = c.width * (values.markA + values.markB * static_cast<float>(i));
        Sprite* mark = CREATE_SP(card, image, Vec2(x, 0.5f * c.height), 0.2f);
        if (!mark) {
            continue;
        }
        // Hidden until its turn: mark 0 shows after 1.0 s, mark 3 after 1.6 s. Each one swells to
        // 1.3 and settles at 1 in 0.5 s, so neighbouring pops overlap.
        mark->setVisible(false);
        mark->runAction(Sequence::create(DelayTime::create(1.f + 0.2f * static_cast<float>(i)), Show::create(),
                                         ScaleTo::create(0.3f, 1.3f), ScaleTo::create(0.2f, 1.f), nullptr));
    }
    cardLabel(card, StringUtils::format("%d/%d题正确", summary.done, summary.total), 30, 0.5f, 0.35f);
    // Full score is looked at only for a passed level, so a failed one gets the failed verdict
    // whatever fullScore says.
    const char* verdict = !summary.passed ? "未过关" : (summary.fullScore ? "非常好" : "已过关");
    cardLabel(card, verdict, 40, 0.5f, 0.67f);
}

void buildPassBar(GameLayer* layer, Sprite* card, const PlayFrameValues& values, const ResultSummary& summary,
                  EndBar* endBar) {
    const Size c = card->getContentSize();
    cardLabel(card, StringUtils::format("%d题正确", summary.done), 30, 0.5f, 0.35f);
    cardLabel(card, summary.passed ? "已过关" : "未过关", 40, 0.5f, 0.67f);

    const float ratio = ratioOf(summary);
    Sprite* tip = tipSprite();
    Sprite* barBg = CREATE_SP(card, "main/finishProgressBg.png", Vec2(0.5f * c.width, 0.5f * c.height), 1.f);
    // The count line and the verdict are already on the card, so a missing image costs only the
    // bar and its watcher.
    if (!barBg || !tip) {
        GAME_LOG("pass bar images missing");
        return;
    }
    const Size e = barBg->getContentSize();
    CREATE_SP(barBg, "main/finishCanError.png", Vec2(0.96f * e.width, 0.5f * e.height), 1.f);
    // Anchored at its left middle and parented to the background, the tip has x = 0 at the bar's
    // left end.
    tip->setAnchorPoint(Vec2(0.f, 0.5f));
    tip->setPosition(0.f, 0.5f * e.height);
    barBg->addChild(tip);

    ProgressTimer* timer = barTimer();
    if (timer) {
        timer->setPosition(0.5f * c.width, 0.5f * c.height);
        card->addChild(timer);
        // The timer counts in percent while the tip moves in points: 3 of 10 on a bar 400 wide
        // fills to 30 and sends the tip to x = 120. Delay and duration must match the tip's
        // sequence below.
        timer->runAction(
            Sequence::create(DelayTime::create(0.5f), ProgressFromTo::create(1.f, 0.f, ratio * 100.f), nullptr));
        const Size t = timer->getContentSize();
        CREATE_SP(timer, "main/finishCanWin.png", Vec2(0.95f * ratio * e.width, 0.5f * t.height), 1.f);
    }
    // The pass mark hangs below the bar: a pass count of 6 of 10 on a width of 400 gives x = 240.
    CREATE_SP(barBg, "main/finishEndPoint.png",
              Vec2(markX(summary.passCount, summary.total, e.width), -0.5f * e.height), 1.f);
    tip->runAction(Sequence::create(DelayTime::create(0.5f),
                                    MoveTo::create(1.f, Vec2(ratio * e.width, 0.5f * e.height)), nullptr));

    watchTip(layer, endBar, values, timer, tip, e.width);
}

void buildPassInfo(GameLayer* layer, Sprite* card, const PlayFrameValues& values, const ResultSummary& summary,
                   EndBar* endBar) {
    const Size c = card->getContentSize();
    const float ratio = ratioOf(summary);

    Sprite* barBg = Sprite::create("main/finishProgressBg.png");
    if (barBg) {
        barBg->setPosition(0.5f * c.width, 0.5f * c.height);
        // Explicit orders keep the fill (11) above its background (10).
        card->addChild(barBg, 10);
    }
    ProgressTimer* timer = barTimer();
    if (timer) {
        timer->setPosition(0.5f * c.width, 0.5f * c.height);
        card->addChild(timer, 11);
        timer->runAction(
            Sequence::create(DelayTime::create(0.5f), ProgressFromTo::create(1.f, 0.f, ratio * 100.f), nullptr));
        const Size t = timer->getContentSize();
        // Both marks are children of the timer, so they use its width and are left out when it is
        // missing. With 5 of 10 done on a width of 400, the player mark stands at 200 - 10 = 190.
        CREATE_SP(timer, "game4/passInfo.png", Vec2(markX(summary.passCount, summary.total, t.width), -8.f), 1.f);
        CREATE_SP(timer, "game4/progress_right.png",
                  Vec2(markX(summary.done, summary.total, t.width) - 10.f, 0.5f * t.height), 1.f);
    }
    cardLabel(card, StringUtils::format("%d题正确", summary.done), 25, 0.5f, 0.35f);

    Sprite* tip = tipSprite();
    // The tip needs the background as its parent; without either one no watcher starts, but the
    // verdict below is still written.
    if (barBg && tip) {
        const Size e = barBg->getContentSize();
        tip->setAnchorPoint(Vec2(0.f, 0.5f));
        tip->setPosition(0.f, 0.5f * e.height);
        barBg->addChild(tip);
        tip->runAction(Sequence::create(DelayTime::create(0.5f),
                                        MoveTo::create(1.f, Vec2(ratio * e.width, 0.5f * e.height)), nullptr));
        watchTip(layer, endBar, values, timer, tip, e.width);
    } else {
        GAME_LOG("pass info images missing");
    }

    Label* verdict = cardLabel(card, summary.passed ? "已过关" : "未过关", 30, 0.5f, 0.65f);
    if (verdict) {
        verdict->setTextColor(Color3B::WHITE);
    }
}

}  // namespace frame
