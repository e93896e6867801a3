#pragma once
// The mission banner: a stretched box ("game1/missionBg.png" unless the look names another)
// around one line of text at (375, 1067.2). By default it sits on a layer of its own and fades
// in; the yes/no level puts it on its card layer and lets it fade out after a while. With a mark
// image the mark sits at the left and the text follows it; without one the text is centred, on
// the box or beside it (the box's sibling at the same centre).

#include <string>

namespace engine {
class Label;
class Node;
class Scale9Sprite;
}  // namespace engine

namespace frame {

struct MissionBanner {
    engine::Node* layer = nullptr;  // holds the banner (the parent itself without a layer of its own)
    engine::Scale9Sprite* banner = nullptr;
    engine::Label* text = nullptr;
};

enum class BannerFade {
    In,       // transparent, a 1 s fade-in after fadeDelay
    OutLater  // shown at once, a 1 s fade-out after fadeDelay
};

struct MissionBannerLook {
    std::string text{};
    std::string markImage{};  // empty: no mark, the text centred
    float fadeDelay = 0.f;    // seconds before the 1 s fade
    std::string image = "game1/missionBg.png";
    int fontSize = 26;
    float margin = 60.f;  // centred text: the box is the text's width plus this
    bool ownLayer = true;
    bool textBeside = false;  // centred text as the box's sibling rather than its child
    int textZ = 3;
    int textTag = 3;
    BannerFade fade = BannerFade::In;
};

// Builds the banner on `parent` (on a new layer added to it, by default). The box is tag 2 at
// z 1 on the layer, the mark tag 1 and the text `textTag` on the box (or beside it).
MissionBanner showMissionBanner(engine::Node* parent, const MissionBannerLook& look);

// The banner on `layer` fades out in 1 s and the layer removes itself after it (nothing for null).
void dismissMissionBanner(engine::Node* layer);

}  // namespace frame
