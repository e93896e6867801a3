// The pause panel every game layer has, driven on game 3 through real touches and keys.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <string>

#include "engine/io/UserDefault.h"
#include "tests/kit/G3Fixture.h"
#include "tests/kit/TempDir.h"

namespace {

class PausePanel : public G3Fixture {
protected:
    // Counts visible panel titles instead of answering yes or no, so a second panel stacked on the
    // first shows up as 2.
    int panels() {
        int count = 0;
        for (const engine::DumpNode& n : dump()) {
            count += n.visible() && n.text() == "游戏暂停" ? 1 : 0;
        }
        return count;
    }
    // Counts by type without asking for visibility, so a hidden layer that is still in the scene
    // is counted too.
    int gameLayers() {
        int count = 0;
        for (const engine::DumpNode& n : dump()) {
            count += n.type == "G3_ColorMixture" ? 1 : 0;
        }
        return count;
    }
    // Returns whether the button could be tapped, not whether the panel opened; the short wait
    // runs frames so that callers can look for the panel right afterwards.
    bool pressPauseButton() {
        const bool ok = tapItem("main/pause.png");
        wait(0.1f);
        return ok;
    }
};

}  // namespace

TEST_F(PausePanel, ButtonBackKeyAndBackgroundOpenItOnce) {
    ASSERT_TRUE(startGate(progressText({2}), 1));
    EXPECT_EQ(panels(), 0);

    ASSERT_TRUE(pressPauseButton());
    EXPECT_EQ(panels(), 1);
    background();
    foreground();
    frames(2);
    EXPECT_EQ(panels(), 1) << "the background does not open a second panel";
    ASSERT_TRUE(tapText("开始游戏"));
    EXPECT_EQ(panels(), 0);

    keyBack();
    frames(1);
    EXPECT_EQ(panels(), 1) << "the back key opens the panel";
    keyBack();
    frames(1);
    EXPECT_EQ(panels(), 0) << "and closes it";

    background();
    foreground();
    frames(2);
    EXPECT_EQ(panels(), 1) << "going to the background opens it";
    // A tap at a fixed point goes wherever the screen sends it, so this checks that the open panel
    // keeps the touch from the button below.
    tap(45.f, 1248.62f);  // where the pause button lies, under the panel
    EXPECT_EQ(panels(), 1) << "the pause button under the panel opens nothing more";
}

TEST_F(PausePanel, BackgroundDuringTheCountdownOpensNothing) {
    // The steps are taken one by one because startGate leaves the level already in play, and this
    // test must stop inside the countdown.
    ASSERT_TRUE(start(3, progressText({2})));
    ASSERT_TRUE(openGate(1));
    ASSERT_TRUE(pressStart());
    background();
    foreground();
    frames(2);
    EXPECT_EQ(panels(), 0);
    EXPECT_FALSE(hasImage("main/pause.png")) << "no pause button before the level starts";
}

TEST_F(PausePanel, ClockAndAnswersStopWhilePaused) {
    ASSERT_TRUE(startGate(progressText({2}), 1));
    float yesX = 0.f, yesY = 0.f;
    // The button's place is read before the panel opens, so that the later tap lands exactly where
    // an unpaused level would take an answer.
    ASSERT_TRUE(m_bot.buttonCentre(true, yesX, yesY));
    wait(0.3f);  // the time bar shows from the clock's first tick
    ASSERT_TRUE(pressPauseButton());
    // Read after the panel is open, so the time spent reaching the button does not count as clock
    // movement.
    const float before = m_bot.timePercent();
    wait(3.f);
    EXPECT_FLOAT_EQ(m_bot.timePercent(), before) << "the clock stands still";
    tap(yesX, yesY);
    wait(0.5f);
    ASSERT_TRUE(tapText("开始游戏"));
    wait(1.f);
    EXPECT_LT(m_bot.timePercent(), before) << "and runs again after resuming";
    // The bot's count reaches the whole task only if no card was used up earlier; a tap that got
    // through the panel would leave it one short.
    EXPECT_EQ(m_bot.playLevel(0), task()) << "the tap under the panel answered no card";
    wait(1.f);
    ASSERT_EQ(host().requests().size(), 1u);
    EXPECT_EQ(host().requests()[0].stars, 3);
}

TEST_F(PausePanel, RestartBuildsANewLayerWithANewCountdown) {
    ASSERT_TRUE(startGate(progressText({2}), 1));
    // One card is answered before the restart, so a stack carried over to the new layer would make
    // the later count fall short of the task.
    ASSERT_TRUE(m_bot.answer(true));
    wait(0.4f);
    ASSERT_TRUE(pressPauseButton());
    ASSERT_TRUE(tapText("重新开始"));
    EXPECT_EQ(gameLayers(), 1) << "the old layer is gone at once";
    EXPECT_TRUE(hasImage("main/reverse.png"));
    EXPECT_TRUE(hasText("3")) << "a new countdown";
    EXPECT_EQ(panels(), 0);
    // The new countdown takes 3.4 s, so the 5 s limit leaves 1.6 s to spare.
    ASSERT_TRUE(m_bot.waitForCard(5.f));
    EXPECT_EQ(m_bot.playLevel(0), task()) << "a fresh stack";
    wait(1.f);
    // A single request also shows that the abandoned level sent none. The size is asserted first
    // because the next line indexes the list.
    ASSERT_EQ(host().requests().size(), 1u);
    EXPECT_EQ(host().requests()[0].stars, 3);
}

TEST_F(PausePanel, ExitReturnsToTheMapWithNothingSent) {
    ASSERT_TRUE(startGate(progressText({2}), 1));
    ASSERT_TRUE(m_bot.answer(false));  // the wrong-answer animation is still running
    ASSERT_TRUE(pressPauseButton());
    ASSERT_TRUE(tapText("退出"));
    wait(0.6f);
    EXPECT_EQ(gameLayers(), 0);
    EXPECT_EQ(gateStates()[0], 2) << "the map is back and unchanged";
    // Waits past the whole level time plus 2 s: a clock still running in the layer that was left
    // would have ended the level and sent a request by then.
    wait(static_cast<float>(timeLimit()) + 2.f);
    EXPECT_TRUE(host().requests().empty()) << "leaving through the panel sends nothing";
    background();
    foreground();
    frames(2);
    EXPECT_EQ(panels(), 0) << "the layer that is gone observes nothing";
}

TEST_F(PausePanel, AReplyAfterTheLayerLeftShowsNoCardButKeepsTheResult) {
    ASSERT_TRUE(startGate(progressText({2}), 1));
    // Holds the host's answer back until reply is called, which gives the test time to leave the
    // level between request and answer.
    host().replyOnDemand();
    m_bot.playLevel(0);
    wait(0.5f);
    ASSERT_EQ(host().requests().size(), 1u);
    // The ended level still pauses when the app goes to the background; leave through the panel.
    background();
    foreground();
    frames(2);
    ASSERT_EQ(panels(), 1);
    ASSERT_TRUE(tapText("退出"));
    wait(0.6f);
    ASSERT_EQ(gameLayers(), 0);
    const int stars = host().requests()[0].stars;
    ASSERT_GT(stars, 0) << "the bot passes the level";
    host().reply("late");
    wait(0.5f);
    EXPECT_FALSE(hasImage("game1/resultBg.png")) << "no result screen over the map";
    // Three stars make the open gate 4, full score; a plain pass makes it 3.
    EXPECT_EQ(gateStates()[0], stars == 3 ? 4 : 3) << "the result the host stored still counts";
    EXPECT_EQ(gateStates()[1], 2) << "and opens the next gate";
}

// Once the level has ended the back key is off: neither while the reply is awaited nor on the
// result card does it open the panel or leave the level.
TEST_F(PausePanel, BackKeyAfterTheEndOpensNothing) {
    // The back key is tried in two phases, before the held reply and after it, because the panel
    // must stay shut in both.
    ASSERT_TRUE(startGate(progressText({2}), 1));
    host().replyOnDemand();
    m_bot.playLevel(0);
    wait(0.5f);
    ASSERT_EQ(host().requests().size(), 1u);
    keyBack();
    frames(1);
    EXPECT_EQ(panels(), 0) << "while the reply is awaited";
    EXPECT_EQ(gameLayers(), 1);
    host().reply();
    wait(1.f);
    ASSERT_TRUE(hasImage("game1/resultBg.png")) << "the result card";
    keyBack();
    frames(1);
    EXPECT_EQ(panels(), 0) << "on the result card";
    EXPECT_EQ(gameLayers(), 1);
    EXPECT_TRUE(hasImage("game1/resultBg.png")) << "the card stays";
    EXPECT_EQ(host().requests().size(), 1u);
}

TEST_F(PausePanel, SoundChoiceIsStoredAndSurvivesARestartOfTheEngine) {
    mgtest::TempDir dir;
    const std::string settings = dir.file("settings");

    ASSERT_TRUE(startGate(progressText({2}), 1));
    // Set after startGate here and again after the second start, with the same path, so the second
    // run reads what the first one stored.
    engine::UserDefault::getInstance()->setStorageFile(settings);
    ASSERT_TRUE(pressPauseButton());
    // The label names the present state, and a tap flips it.
    EXPECT_TRUE(hasText("开启声音")) << "sound is on when never stored";
    ASSERT_TRUE(tapText("开启声音"));
    EXPECT_TRUE(hasText("关闭声音"));
    // The default passed is the opposite of the expected value, here and in the later check, so a
    // missing entry cannot pass for a stored one.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("music_on", true));
    ASSERT_TRUE(tapText("开始游戏"));
    ASSERT_TRUE(pressPauseButton());
    EXPECT_TRUE(hasText("关闭声音")) << "reopening shows the stored choice";

    // Called by hand to end the first run inside one test. The framework calls it again after the
    // test body, so it has to bear a second call.
    TearDown();
    ASSERT_TRUE(startGate(progressText({2}), 1));
    engine::UserDefault::getInstance()->setStorageFile(settings);
    ASSERT_TRUE(pressPauseButton());
    EXPECT_TRUE(hasText("关闭声音")) << "the choice survives a restart";
    ASSERT_TRUE(tapText("关闭声音"));
    EXPECT_TRUE(hasText("开启声音"));
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("music_on", false));

    // Done before dir leaves scope, since the settings file lies in that temporary directory.
    engine::UserDefault::getInstance()->setStorageFile("");
}
