#pragma once
// The mission banner of form-A games: "game1/missionBg.png" stretched around one line of text at
// (375, 1067.2) on a layer of its own, fading in. With a mark image the mark sits at the left and
// the text follows it; without one the text is centred.

#include <string>

namespace engine {
class Label;
class Node;
class Scale9Sprite;
}  // namespace engine

namespace frame {

struct MissionBanner {
    engine::Node* layer = nullptr;  // holds the banner; null when it could not be made
    engine::Scale9Sprite* banner = nullptr;
    engine::Label* text = nullptr;
};

struct MissionBannerLook {
    std::string text;
    std::string markImage;  // empty: no mark, the text centred
    float fadeDelay = 0.f;  // seconds before the 1 s fade-in
};

// Builds the banner on a new layer added to `parent`. The banner is tag 2 on the layer, the
// mark tag 1 and the text tag 3 on the banner.
MissionBanner showMissionBanner(engine::Node* parent, const MissionBannerLook& look);

}  // namespace frame
