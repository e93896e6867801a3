// The player's own window loop on the game's map, a still screen that draws nothing and has no
// timer due: a close, or the back key that ends the app, ends the loop within the frame that
// noted it instead of waiting for the next input. SDL's offscreen video driver opens a real
// window without a display; a helper thread hands the events in as the window system would, and
// nudges the loop only if it is still running long after.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameApplication.h"
#include "PlatformInterface.h"
#include "platform/desktop/ContentFolder.h"
#include "platform/desktop/PlayerApp.h"
#include "platform/desktop/PlayerSession.h"
#include "tests/kit/Progress.h"
#include "tests/kit/TempDir.h"
#include "tests/kit/WindowQueue.h"

namespace {

using Clock = std::chrono::steady_clock;

class MapOnlyApp : public player::PlayerApp {
public:
    std::unique_ptr<engine::Application> createApplication() override { return std::make_unique<GameApplication>(); }
    std::string title() const override { return "game 3"; }
};

TEST(PlayerWindow, ACloseOrAnEndOnAStillScreenEndsTheLoopAtOnce) {
    // What the window system sends for each, queued at once: SDL wakes on the first event and
    // finds the rest when it next drains the queue.
    const struct {
        const char* name;
        mgtest::WindowSends events;
    } cases[] = {
        {"the close button (WM_DELETE_WINDOW)", mgtest::WindowSends::CloseButton},
        {"Escape on the map", mgtest::WindowSends::EscapeKey},
    };
    constexpr auto kSettle = std::chrono::milliseconds(1500);  // the map is built and still
    constexpr auto kNudgeAfter = std::chrono::seconds(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mgtest::TempDir dir;
        mgtest::OffscreenVideo video;
        ASSERT_TRUE(video.started()) << video.error();
        PlatformInterface::setGameId(3);
        PlatformInterface::setGameData(mgtest::progressText({2}).c_str());

        player::PlayerOptions options;
        player::PlayerPaths paths;
        paths.configDir = dir.path();
        paths.settingsFile = dir.file("settings.xml");
        paths.dataDir = dir.path();
        paths.resourceDirs = {player::builtinResourceDir()};
        MapOnlyApp app;
        std::string error;
        {
            player::PlayerSession session(options, paths, app, std::cout, std::cerr);
            ASSERT_TRUE(session.start(error)) << error;
            ASSERT_TRUE(session.windowed()) << "the offscreen window did not open";

            std::atomic<bool> returned{false};
            std::atomic<bool> nudged{false};
            Clock::time_point sentAt;
            std::thread window([&] {
                std::this_thread::sleep_for(kSettle);
                sentAt = Clock::now();
                mgtest::queueWindowEvents(c.events);
                const Clock::time_point giveUp = Clock::now() + kNudgeAfter;
                while (!returned && Clock::now() < giveUp) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (returned) return;
                // A mouse motion is what ended the wait before: it lets a stuck loop see its close.
                nudged = true;
                mgtest::queueMouseMotion();
            });
            const int code = session.runInteractive();
            const Clock::time_point endedAt = Clock::now();
            returned = true;
            window.join();
            const auto tookMs = std::chrono::duration_cast<std::chrono::milliseconds>(endedAt - sentAt).count();
            EXPECT_EQ(code, 0);
            EXPECT_FALSE(nudged) << "the loop went on sleeping after the event until other input came";
            std::printf("[ figure ] %s: the loop ended %lld ms after the events\n", c.name,
                        static_cast<long long>(tookMs));
        }
    }
}

}  // namespace
