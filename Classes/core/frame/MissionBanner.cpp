/*
 * Builds the banner that shows a level's task text, fades it, and later takes it away.
 * showMissionBanner picks one of three layouts, each of which widens the banner to fit its text,
 * and then starts the fade. The banner's tag links the two public functions: dismissMissionBanner
 * finds the banner by it under the layer it is given.
 */
#include "core/frame/MissionBanner.h"

#include "engine/actions/ActionInstant.h"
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
const Vec2 kCentre(375.f, 1067.2f);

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
    // Lets code that holds only the text reach the mark; null when the mark image could not be
    // loaded.
    text->setUserData(mark);
    banner->addChild(text, 3, kTextTag);
    // A text 200 wide gives a banner of 450: the text runs from 160 to 360, which leaves 90 free
    // at the right.
    banner->setContentSize(Size(text->getContentSize().width + 250.f, size.height));
}

// Text centred on the banner: the banner widens to the text plus the margin.
void layOutCentred(Scale9Sprite* banner, Label* text, const MissionBannerLook& look) {
    if (!text) {
        return;
    }
    const Size size = banner->getContentSize();
    // Widened before the text is placed, because the text's x is half the new width: text 300 with
    // margin 100 gives 400, so x is 200.
    banner->setContentSize(Size(text->getContentSize().width + look.margin, size.height));
    text->setPosition(0.5f * banner->getContentSize().width, 0.5f * size.height);
    banner->addChild(text, look.textZ, look.textTag);
}

// Text beside the banner, at the same centre on the banner's layer.
void layOutBeside(const MissionBanner& out, const MissionBannerLook& look) {
    if (!out.text) {
        return;
    }
    const Size size = out.banner->getContentSize();
    out.banner->setContentSize(Size(out.text->getContentSize().width + look.margin, size.height));
    out.text->setAnchorPoint(Vec2(0.5f, 0.5f));
    out.text->setPosition(kCentre);
    // The text is a sibling of the banner here, not its child, so showMissionBanner has to give it
    // a fade of its own.
    out.layer->addChild(out.text, look.textZ, look.textTag);
}

void fade(Node* node, const MissionBannerLook& look) {
    // The node stays visible for fadeDelay and then fades for 1 s: with a delay of 2 it has
    // vanished after 3 s.
    if (look.fade == BannerFade::OutLater) {
        node->runAction(Sequence::create(DelayTime::create(look.fadeDelay), FadeOut::create(1.f), nullptr));
        return;
    }
    // Made invisible at once, otherwise the node would show during the delay before it fades in.
    node->setOpacity(0);
    if (look.fadeDelay > 0.f) {
        node->runAction(Sequence::create(DelayTime::create(look.fadeDelay), FadeIn::create(1.f), nullptr));
    } else {
        node->runAction(FadeIn::create(1.f));
    }
}

}  // namespace

MissionBanner showMissionBanner(Node* parent, const MissionBannerLook& look) {
    MissionBanner out;
    if (!parent) {
        return out;
    }
    out.layer = parent;
    if (look.ownLayer) {
        out.layer = Node::create();
        parent->addChild(out.layer);
    }
    out.banner = Scale9Sprite::create(look.image);
    if (!out.banner) {
        GAME_LOG("banner image missing");
        // The layer is still returned, so a caller can pass it to dismissMissionBanner even though
        // banner and text are null.
        return out;
    }
    out.banner->setPosition(kCentre);
    out.layer->addChild(out.banner, 1, kBannerTag);
    out.text = Label::createWithSystemFont(look.text, kFont, look.fontSize);
    // A mark image takes precedence over textBeside; the centred layout is used when neither is
    // set.
    if (!look.markImage.empty()) {
        layOutWithMark(out.banner, out.text, look.markImage);
    } else if (look.textBeside) {
        layOutBeside(out, look);
    } else {
        layOutCentred(out.banner, out.text, look);
    }
    fade(out.banner, look);
    if (look.textBeside && out.text) {
        fade(out.text, look);
    }
    return out;
}

void dismissMissionBanner(Node* layer) {
    if (!layer) {
        return;
    }
    if (Node* banner = layer->getChildByTag(kBannerTag)) {
        // A fade from showMissionBanner may still be waiting or running and would change the
        // opacity against the fade-out below.
        banner->stopAllActions();
        banner->runAction(FadeOut::create(1.f));
    }
    // The wait equals the 1 s fade-out. RemoveSelf then removes the whole node passed in with
    // everything under it, so without ownLayer that node is the parent given to showMissionBanner.
    layer->runAction(Sequence::create(DelayTime::create(1.f), RemoveSelf::create(), nullptr));
}

}  // namespace frame
