/*
 * Builds a text banner and fades it in. showMissionBanner() puts a new node under the parent,
 * hangs the banner on it and lets one of two helpers, chosen by whether a mark image is named,
 * place the text and widen the banner to fit it. The returned struct gives the caller access to
 * the pieces.
 */
#include "core/frame/MissionBanner.h"

#include "engine/actions/ActionInterval.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "util/GameLog.h"

using namespace engine;

namespace frame {

namespace {

constexpr int kBannerTag = 2;
constexpr int kMarkTag = 1;
constexpr int kTextTag = 3;
const char* const kFont = "Thonburi";

// Mark at the left, text after it: the banner widens to the text plus 250 px.
void layOutWithMark(Scale9Sprite* banner, Label* text, const std::string& markImage) {
    const Size size = banner->getContentSize();
    Sprite* mark = Sprite::create(markImage);
    if (mark) {
        mark->setPosition(80.f, 0.5f * size.height);
        banner->addChild(mark, 1, kMarkTag);
    }
    if (!text) {
        return;
    }
    text->setAnchorPoint(Vec2(0.f, 0.5f));
    text->setPosition(160.f, 0.5f * size.height);
    text->setUserData(mark);
    banner->addChild(text, 3, kTextTag);
    // Mark and text sit at fixed distances from the left edge, so widening afterwards does not
    // shift them: a 300 px text gives a 550 px banner with 90 px free on the right.
    banner->setContentSize(Size(text->getContentSize().width + 250.f, size.height));
}

// Text centred: the banner widens to the text plus 60 px.
void layOutCentred(Scale9Sprite* banner, Label* text) {
    if (!text) {
        return;
    }
    const Size size = banner->getContentSize();
    banner->setContentSize(Size(text->getContentSize().width + 60.f, size.height));
    // Uses the new width, so it must follow the resize: a 300 px text gives a 360 px banner and x
    // = 180.
    text->setPosition(0.5f * banner->getContentSize().width, 0.5f * size.height);
    banner->addChild(text, 3, kTextTag);
}

}  // namespace

MissionBanner showMissionBanner(Node* parent, const MissionBannerLook& look) {
    MissionBanner out;
    if (!parent) {
        return out;
    }
    out.layer = Node::create();
    parent->addChild(out.layer);
    out.banner = Scale9Sprite::create("game1/missionBg.png");
    if (!out.banner) {
        GAME_LOG("banner image missing");
        // The layer is already under the parent here, but there is no banner, so callers must
        // check for null.
        return out;
    }
    out.banner->setPosition(375.f, 1067.2f);
    out.layer->addChild(out.banner, 1, kBannerTag);
    out.text = Label::createWithSystemFont(look.text, kFont, 26);
    if (look.markImage.empty()) {
        layOutCentred(out.banner, out.text);
    } else {
        layOutWithMark(out.banner, out.text, look.markImage);
    }
    // Hidden at once, or the banner would show in full during the delay before the fade.
    out.banner->setOpacity(0);
    if (look.fadeDelay > 0.f) {
        out.banner->runAction(Sequence::create(DelayTime::create(look.fadeDelay), FadeIn::create(1.f), nullptr));
    } else {
        out.banner->runAction(FadeIn::create(1.f));
    }
    return out;
}

}  // namespace frame
