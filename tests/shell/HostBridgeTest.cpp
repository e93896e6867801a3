// The host bridge and the launch: what the host hands in, what reaches it, and the hooks the
// engine calls at start and when the app goes to the background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformDelegate.h"
#include "PlatformInterface.h"
#include "core/shell/MainScene.h"
#include "core/shell/SelectMap.h"
#include "data/DataParse.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/kit/CountingDelegate.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/LogCapture.h"
#include "util/GameLog.h"

namespace {

using mgtest::CountingDelegate;
using mgtest::GameHarness;
using mgtest::LogCapture;

// Drives both directions of the bridge: calls the host makes into the library, and requests that
// go out through a host channel. The fixture tests first launch a game with start() and then read
// the harness's recording host, while the plain tests call the PlatformInterface statics directly
// with no launch. The channel, delegate, last reply, game id and parsed gate states are static or
// singleton state that outlives a test. A test that registers a local channel or delegate must
// therefore leave the pointer null before that object is destroyed.
class HostBridgeTest : public GameHarness {};

TEST_F(HostBridgeTest, LaunchBuildsTheMapInTheOneSceneAndConfiguresTheLog) {
    ASSERT_TRUE(start(3, "2"));
    int aaa = 0, mainInit = 0;
    // "aaa" has to be the whole line, while the init lines are found by their call-site text
    // anywhere in the line. Each comparison adds 0 or 1.
    for (const std::string& line : app().logLines()) {
        aaa += line == "aaa";
        mainInit += line.find("MainScene.cpp::init::") != std::string::npos;
    }
    EXPECT_EQ(aaa, 1);
    EXPECT_EQ(GameLog::shareLog()->logLevel(), kLogDebug);
    // MainScene::init logs on entry and before it returns, in the call-site form.
    EXPECT_GE(mainInit, 2);
    SelectMap* map = SelectMap::getInstance();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getParent(), nullptr);
    EXPECT_STREQ(map->getParent()->typeName(), "MainScene");
    // MainScene is a child of the running scene, not the scene itself, so the chain is map,
    // MainScene, scene. The cast makes both sides a Node pointer.
    EXPECT_EQ(map->getParent()->getParent(),
              static_cast<engine::Node*>(engine::Director::getInstance()->getRunningScene()));
    EXPECT_EQ(map->getPosition(), engine::Vec2(0.f, 0.f));
    EXPECT_TRUE(map->m_isShown);
    // Info lines are dropped at the launch level, debug lines pass.
    LogCapture after(LogCapture::Level::AsItIs);
    GameLog::shareLog()->log(kLogInfo, "%s", "dropped");
    GameLog::shareLog()->log(kLogDebug, "%s", "kept");
    EXPECT_EQ(after.count("dropped"), 0);
    EXPECT_EQ(after.count("kept"), 1);
}

TEST_F(HostBridgeTest, BackgroundPostsThePauseNotificationOnceAndOnlyStopsTheLoop) {
    ASSERT_TRUE(start(3, "2"));
    engine::Node* observer = engine::Node::create();
    // The test keeps its own reference until the observer is unregistered. The callback holds the
    // local counter by reference, so the registration must not outlive this function.
    observer->retain();
    int posts = 0;
    engine::NotificationCenter::getInstance()->addObserver(
        observer, [&posts](engine::Ref*) { ++posts; }, "applicationDidEnterBackground");
    background();
    EXPECT_EQ(posts, 1);
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    foreground();
    EXPECT_EQ(posts, 1);
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    engine::NotificationCenter::getInstance()->removeAllObservers(observer);
    observer->release();
}

TEST_F(HostBridgeTest, RequestsCarryTheirFiveArgumentsToTheHost) {
    ASSERT_TRUE(start(3, "2"));
    PlatformInterface::onRequest(PlatformInterface::m_userid.c_str(), "3", "12", 0, "aaa");
    // Null strings must still produce a request, with null turned into an empty string, as the
    // game field below shows.
    PlatformInterface::onRequest(nullptr, nullptr, nullptr, 3, nullptr);
    ASSERT_EQ(host().requests().size(), 2u);
    const auto& r = host().requests()[0];
    EXPECT_EQ(r.user, "");
    EXPECT_EQ(r.game, "3");
    EXPECT_EQ(r.gate, "12");
    EXPECT_EQ(r.stars, 0);
    EXPECT_EQ(r.extra, "aaa");
    EXPECT_EQ(host().requests()[1].game, "");
}

TEST(HostBridge, UnreachableHostLogsNotFoundAndNothingElse) {
    mgtest::RecordingHostChannel jvmWithoutMethod;
    jvmWithoutMethod.setReachable(false);
    // Nothing is launched here, so the level is set explicitly; otherwise one left by an earlier
    // test would decide whether the line appears.
    GameLog::shareLog()->setLogLevel(kLogDebug);
    // Two ways to be unreachable: a channel that reports it, and no channel at all. The casts give
    // the list a single element type. The capture is created anew in each pass, so the count of
    // one applies per channel.
    for (HostChannel* channel : {static_cast<HostChannel*>(&jvmWithoutMethod), static_cast<HostChannel*>(nullptr)}) {
        PlatformInterface::setHostChannel(channel);
        LogCapture log(LogCapture::Level::AsItIs);
        PlatformInterface::onRequest("", "1", "1", 1, "aaa");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("]  not found onRequest"), std::string::npos) << log.lines()[0];
    }
    EXPECT_TRUE(jvmWithoutMethod.requests().empty());
    PlatformInterface::setHostChannel(nullptr);
}

TEST(HostBridge, ReplyWithoutDelegateIsStoredAndIgnored) {
    PlatformInterface::setDelegate(nullptr);
    PlatformInterface::onResponse("first");
    EXPECT_EQ(PlatformInterface::m_response, "first");
    // Null overwrites the stored "first" with an empty string instead of leaving the old reply in
    // place.
    PlatformInterface::onResponse(nullptr);
    EXPECT_EQ(PlatformInterface::m_response, "");

    CountingDelegate delegate;
    PlatformInterface::setDelegate(&delegate);
    PlatformInterface::onResponse("");
    PlatformInterface::onResponse("again");  // the delegate is kept: forwarded again
    EXPECT_EQ(delegate.replies, 2);
    PlatformInterface::setDelegate(nullptr);
}

TEST(HostBridge, DelegateThatGoesAwayIsForgotten) {
    CountingDelegate other;
    {
        // No setDelegate(nullptr) follows: the destruction at the end of this block must clear the
        // registered pointer by itself.
        CountingDelegate gone;
        PlatformInterface::setDelegate(&gone);
    }
    EXPECT_EQ(PlatformInterface::m_pDelegate, nullptr);
    PlatformInterface::onResponse("late");  // must not touch the dead delegate
    PlatformInterface::setDelegate(&other);
    {
        // Destruction may clear the pointer only when it refers to the dying object; clearing it
        // unconditionally would drop the live delegate here.
        CountingDelegate bystander;  // never registered: leaves the live delegate alone
    }
    EXPECT_EQ(PlatformInterface::m_pDelegate, &other);
    PlatformInterface::setDelegate(nullptr);
}

TEST(HostBridge, HostStringsOfAnyContentAreCopiedNotFormatted) {
    std::string hostile = "%s%n%d%x%%";
    // Ten characters doubled 16 times give 10 * 65536 = 655360. Used as a format string, %s and %n
    // would go through arguments that were never passed.
    for (int i = 0; i < 16; ++i) hostile += hostile;  // about 655 000 characters
    PlatformInterface::onResponse(hostile.c_str());
    EXPECT_EQ(PlatformInterface::m_response, hostile);
    PlatformInterface::onResponse("");

    // A field that is not a number becomes 0 and keeps its place, so "%n%s", "3", "%d" give 0, 3,
    // 0 and later gates do not shift.
    PlatformInterface::setGameData("%n%s,3,%d");
    EXPECT_EQ(DataParse::getInstance()->m_gateStates, (std::vector<int>{0, 3, 0}));
    PlatformInterface::setGameData("2,1");
    PlatformInterface::setGameData("4");  // replaces, never appends
    EXPECT_EQ(DataParse::getInstance()->m_gateStates, (std::vector<int>{4}));
    // Empty text gives no gates at all, not a single gate with state 0, and null behaves the same.
    PlatformInterface::setGameData("");
    EXPECT_TRUE(DataParse::getInstance()->m_gateStates.empty());
    PlatformInterface::setGameData(nullptr);
    EXPECT_TRUE(DataParse::getInstance()->m_gateStates.empty());
}

TEST(HostBridge, GameIdIsStoredAsGiven) {
    // The setter does no range check: 0, 42 and -1 are stored unchanged, just like 7.
    for (int id : {7, 0, 42, -1}) {
        PlatformInterface::setGameId(id);
        EXPECT_EQ(MainScene::s_gameId, id);
    }
}

}  // namespace
