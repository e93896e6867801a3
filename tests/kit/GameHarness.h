#pragma once
// A GoogleTest fixture that runs the real game library headless, the way the host does: game id
// and progress through PlatformInterface::setGameId/setGameData, then GameApplication, then frames
// of 1/60 s with real touches through the engine glue (mg_testing's HeadlessApp: a fresh data
// folder per launch, the engine log collected, screenshots with a renderer). The screen is read
// back through the dump. Requests go to a RecordingHostChannel that answers after 0.3 s unless
// told otherwise; its clock moves with the harness's frames.
//
//   class MyGameTest : public testing_support::GameHarness {};
//   TEST_F(MyGameTest, OpensGateOne) {
//       ASSERT_TRUE(start(3, "2,1,1"));
//       ASSERT_TRUE(openGate(1));
//       ASSERT_TRUE(pressStart());
//       wait(4.f);  // the start countdown
//       ...
//       EXPECT_EQ(host().requests().size(), 1u);
//   }

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/kit/HeadlessApp.h"
#include "engine/platform/DumpFormat.h"
#include "tests/kit/RecordingHostChannel.h"

namespace testing_support {

class GameHarness : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void TearDown() override;

    // Launches game `gameId` with the progress text `progress` and runs a few frames so the map
    // is on screen. False (with a test failure) when the engine could not start. A running game
    // is shut down first. withRenderer: draw offscreen, for app().capture() and screenshots.
    bool start(int gameId, const std::string& progress, bool withRenderer = false);

    // The running application's fixture (log lines, capture, screenshot, findLabel...). Only
    // between start() and TearDown(). Advance time through frames()/wait() here, so the host's
    // clock keeps up.
    mgtest::HeadlessApp& app();

    // Time: `n` frames, or whole frames covering `seconds`. The host channel moves with them.
    void frames(int n);
    void wait(float seconds);

    // Input in design points (750 x 1334, origin bottom-left).
    void tap(float x, float y);
    void touchDown(float x, float y);
    void touchMove(float x, float y);
    void touchUp(float x, float y);
    void keyBack();
    void background();
    void foreground();

    // The screen.
    std::string dumpText();
    std::vector<engine::DumpNode> dump();
    // True when some visible label shows exactly `text`.
    bool hasText(const std::string& text);
    // The first visible label whose text starts with `prefix` ("" when there is none).
    std::string textStartingWith(const std::string& prefix);

    // The map as drawn: entry g-1 is gate g's state read from its image (1 locked, 2 open,
    // 3 passed, 4 full score; 0 when the gate is not on screen).
    std::vector<int> gateStates();
    // Taps gate `gate` on the map and waits for the ready panel to settle. True when a ready
    // panel is on screen afterwards.
    bool openGate(int gate);
    // Taps the panel's start button and waits for the panel to leave (0.4 s). True when the
    // panel is gone afterwards.
    bool pressStart();
    // True while a ready panel is on screen.
    bool panelShown();

    // True once the library asked the engine to end (back key on the map, back button, superEnd).
    bool ended();

    RecordingHostChannel& host() { return m_host; }

private:
    RecordingHostChannel m_host;
    std::unique_ptr<mgtest::HeadlessApp> m_app;
};

}  // namespace testing_support
