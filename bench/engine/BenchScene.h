#pragma once
// The benchmark scene: 1,000 sprites in five images, 100 Chinese labels and 200 running
// actions, on the 750 x 1334 design screen.

#include "engine/core/Application.h"

namespace bench {

constexpr int kSprites = 1000;
constexpr int kLabels = 100;
constexpr int kActions = 200;

class BenchApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
};

// The demo images' folder (the scene's sprites use them).
const char* imageDir();

}  // namespace bench
