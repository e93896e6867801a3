// The player runs the engine demo until the game library takes its place.

#include <memory>

#include "PlayerApp.h"
#include "demo/DemoApp.h"

namespace player {

namespace {

class DemoPlayerApp : public PlayerApp {
public:
    std::vector<std::string> extraResourceDirs() const override { return {demo::resourceDir()}; }
    std::unique_ptr<engine::Application> createApplication() override { return std::make_unique<demo::DemoApp>(); }
    std::string title() const override { return "engine demo"; }
};

}  // namespace

std::unique_ptr<PlayerApp> createPlayerApp() { return std::make_unique<DemoPlayerApp>(); }

}  // namespace player
