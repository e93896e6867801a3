#pragma once
// A small application that shows the engine's features: sprites (whole image and texture
// rectangles), a rotated Chinese label, a nine-slice panel, a half-full bar and a radial
// progress timer, a menu button with a counter, the back key and background/foreground counts.
// The player runs it until the game library exists; the engine's own tests drive it.

#include <string>

#include "engine/core/Application.h"

namespace demo {

// Design resolution of the demo (the app's portrait size).
constexpr float kDesignWidth = 750.f;
constexpr float kDesignHeight = 1334.f;

// Tags of the nodes tests look for.
enum Tag {
    kTagBox = 1,
    kTagSheetLeft,
    kTagSheetRight,
    kTagDisc,
    kTagRotatedLabel,
    kTagPanel,
    kTagBarTrack,
    kTagBar,
    kTagRadial,
    kTagMenu,
    kTagButton,
    kTagTapCount,
    kTagBackCount,
    kTagBackgroundCount,
    kTagTitle,
};

// Folder holding the demo's images (under "demo/").
std::string resourceDir();

class DemoApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    int backgroundCount() const { return m_backgroundCount; }
    int foregroundCount() const { return m_foregroundCount; }

private:
    int m_backgroundCount = 0;
    int m_foregroundCount = 0;
};

}  // namespace demo
