// The ready panel of every game, and the way a level is started (or refused) from it.
#include <gtest/gtest.h>

#include <string>

#include "PlatformDelegate.h"
#include "PlatformInterface.h"
#include "core/shell/GameRegistry.h"
#include "core/shell/MainScene.h"
#include "core/shell/SelectMap.h"
#include "data/DataParse.h"
#include "engine/scene/Layer.h"
#include "tests/kit/DumpQuery.h"
#include "tests/kit/GameHarness.h"

namespace {

using mgtest::GameHarness;

// One state per gate, separated by commas, in gate order. The first three differ from each other
// and the rest are 1; the tests open gates 1 and 2 from this progress.
const std::string kOpen = "2,3,4,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1";

// A goal text with a single %d can use the default b: snprintf evaluates and ignores surplus
// arguments. Longer results are cut to 255 bytes plus the terminator, and the buffer is copied
// into the returned string.
std::string fmt(const char* f, int a, int b = 0) {
    char buf[256];
    std::snprintf(buf, sizeof buf, f, a, b);
    return buf;
}

// The goal the panel should show, with the values of the record the panel just loaded.
std::string expectedGoal(int game) {
    const DataParse& d = *DataParse::getInstance();
    // Each clause is true at once for the other games, so only the chosen game's own record is
    // looked up: for game 5 just the G5_Data test decides. Games 1, 2, 4 and 9 have fixed goal
    // texts and pass without a record.
    const bool loaded = (game != 3 || d.record<G3_Data>()) && (game != 5 || d.record<G5_Data>()) &&
                        (game != 6 || d.record<G6_Data>()) && (game != 7 || d.record<G7_Data>()) &&
                        (game != 8 || d.record<G8_Data>()) && (game != 10 || d.record<G10_Data>());
    // Without this exit the cases below would dereference a null record. The marker text comes up
    // in the failure message of the goal lookup instead.
    if (!loaded) return "(no record)";
    switch (game) {
    case 1:
        return "至少完成5个任务方可过关";
    case 2:
        return "最少给出4个正确答案";
    case 3:
        return fmt("在%d秒内最少给出%d个正确答案", d.record<G3_Data>()->time, d.record<G3_Data>()->target);
    case 4:
        return "最后给出5个正确答案";
    case 5:
        return fmt("在%d秒内完成任务方可过关", d.record<G5_Data>()->timeLimit);
    case 6:
        return fmt("至少完成%d个任务方可过关", d.record<G6_Data>()->task);
    case 7:
        return fmt("在%d秒内至少完成%d个任务方可过关", d.record<G7_Data>()->time, d.record<G7_Data>()->task);
    case 8:
        return fmt("在%d秒内最少给出%d个正确答案", d.record<G8_Data>()->time, d.record<G8_Data>()->target);
    case 9:
        return "至少完成5个任务方可过关";
    default:
        return fmt("至少完成%d个任务方可过关", d.record<G10_Data>()->target);
    }
}

// A visible label on screen (the map slid out to the left keeps its own title).
const engine::DumpNode* findText(const std::vector<engine::DumpNode>& nodes, const std::string& text) {
    for (const auto& n : nodes) {
        // The result points into the caller's vector, so that vector must outlive it; keep the
        // dump in a variable instead of passing a temporary. The x test takes 0 to 750 inclusive,
        // so an equal text at x = -375 is passed over.
        if (n.visible() && n.has("text") && n.text() == text && n.posX() >= 0.f && n.posX() <= 750.f) return &n;
    }
    return nullptr;
}

bool hasImage(const std::vector<engine::DumpNode>& nodes, const std::string& image) {
    return mgtest::visibleImage(nodes, image) != nullptr;
}

class ReadyPanelTest : public GameHarness {};

TEST_F(ReadyPanelTest, EveryGameShowsItsTitleGateGoalAndPicture) {
    const struct {
        const char* title;
        const char* gateLine;  // of gate 2
        const char* instruction;
        // Null for game 3, whose picture depends on the maptype of the loaded record.
        const char* picture;
        // Picks the expected heights: with it the instruction is at 673.67 and the goal at 333.5,
        // without it at 700.35 and 346.84.
        bool yesNo;
    } rows[] = {
        {"强力记忆", "第2关", "根据提示选择出现的方块", "game1/square.png", false},
        {"滚球", "第2关", "关注第一次出现的球", "game2/square.png", false},
        {"颜色混淆", "第 二 关", "根据问题选择是和否", nullptr, true},
        {"堆叠圆盘", "第2关", "选择与侧视图匹配的顶视图", "game4/square.png", false},
        {"管道工", "第2关", "根据提示选择出现的方块", "game5/square.png", false},
        {"躲避炸弹", "第2关", "根据提示选择出现的方块", "game6/square.png", false},
        {"符号识别", "第2关", "根据提示选择出现的方块", "game7/square.png", false},
        {"数字与字母", "第 二 关", "根据问题选择是和否", "game8/square.png", true},
        {"消除方块", "第2关", "根据提示选择出现的方块", "game9/square.png", false},
        {"数字排排坐", "第2关", "根据提示选择出现的方块", "game10/square.png", false},
    };
    for (int game = 1; game <= 10; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        const auto& row = rows[game - 1];
        ASSERT_TRUE(start(game, kOpen));
        ASSERT_TRUE(openGate(2));
        EXPECT_EQ(SelectMap::getInstance()->m_curGate, 2);
        const auto nodes = dump();
        const engine::DumpNode* title = findText(nodes, row.title);
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(title->posY(), 1240.62f, 0.05f);
        EXPECT_NE(findText(nodes, row.gateLine), nullptr);
        const engine::DumpNode* instruction = findText(nodes, row.instruction);
        ASSERT_NE(instruction, nullptr);
        EXPECT_NEAR(instruction->posY(), row.yesNo ? 673.67f : 700.35f, 0.05f);
        EXPECT_NE(findText(nodes, "通关目标"), nullptr);
        const engine::DumpNode* goal = findText(nodes, expectedGoal(game));
        ASSERT_NE(goal, nullptr) << "goal " << expectedGoal(game);
        EXPECT_NEAR(goal->posY(), row.yesNo ? 333.5f : 346.84f, 0.05f);
        EXPECT_NE(findText(nodes, "开   始"), nullptr);
        std::string picture = row.picture ? row.picture : "";
        if (game == 3) {
            const G3_Data* record = DataParse::getInstance()->record<G3_Data>().get();
            const int kind = record ? record->maptype : 0;
            picture = kind == 1   ? "game3/selectMission1.png"
                      : kind == 2 ? "game3/selectMission2.png"
                                  : "game3/selectMission3.png";
        }
        EXPECT_TRUE(hasImage(nodes, picture)) << picture;
        EXPECT_TRUE(hasImage(nodes, "main/readyScuess.png"));
        // The panel's back button is built but invisible.
        EXPECT_FALSE(hasImage(nodes, "main/blackSelectMap.png"));
        // Ends this game before the next start. The framework calls TearDown once more after the
        // body, so it runs twice for game 10 and has to stand that.
        TearDown();
    }
}

// A stand-in game layer that answers the host like a real one.
class StubGame : public engine::Layer, public PlatformDelegate {
public:
    // Static, so a test can still read the counts after the stub itself is gone; the fixture sets
    // both back to zero.
    static int s_created;
    static int s_replies;
    // Two-step construction: a layer whose init fails is deleted here and reported as null. A good
    // one goes to the autorelease pool, so it lives on only if something, such as a parent,
    // retains it.
    static StubGame* create() {
        auto* layer = new StubGame();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        // Its serial as the tag: the dump tells one stub from the next, whatever the address.
        layer->setTag(++s_created);
        return layer;
    }
    const char* typeName() const override { return "StubGame"; }
    void onResponse() override { ++s_replies; }
};
int StubGame::s_created = 0;
int StubGame::s_replies = 0;

engine::Layer* createStub(DataParse&, int) { return StubGame::create(); }
engine::Layer* createNothing(DataParse&, int) { return nullptr; }
LevelProblems refuseAll(const DataParse&) { return {{"这一关暂时不能玩", "refused by the test"}}; }

// The serials (tags) of the stub layers in the scene, in drawing order.
std::vector<int> stubSerials(const std::vector<engine::DumpNode>& nodes) {
    std::vector<int> serials;
    for (const auto& n : nodes) {
        if (n.type == "StubGame") serials.push_back(n.tag());
    }
    return serials;
}

class ReadyPanelStartTest : public GameHarness {
protected:
    // The counts would otherwise carry over from one test to the next, and the checks for serial 1
    // would depend on the order of the tests.
    void SetUp() override {
        StubGame::s_created = 0;
        StubGame::s_replies = 0;
    }
};

TEST_F(ReadyPanelStartTest, StartCreatesTheGameLayerAboveTheMap) {
    // The first slot is the layer factory, the second the check made before play; null means there
    // is no check. The object must stay in scope for the whole test, since the restart needs the
    // factory again.
    GameRegistryOverride row(4, {createStub, nullptr});
    ASSERT_TRUE(start(4, kOpen));
    ASSERT_TRUE(openGate(1));
    ASSERT_TRUE(pressStart());
    EXPECT_EQ(StubGame::s_created, 1);
    const auto nodes = dump();
    EXPECT_EQ(stubSerials(nodes), std::vector<int>{1});
    EXPECT_FALSE(panelShown());
    SelectMap* map = SelectMap::getInstance();
    ASSERT_NE(map->m_gameLayer, nullptr);
    EXPECT_EQ(map->m_gameLayer->getParent(), map->getParent());

    // Restart replaces the layer at once: the first stub leaves the tree, the second takes its place.
    map->restartGame();
    EXPECT_EQ(StubGame::s_created, 2);
    ASSERT_NE(map->m_gameLayer, nullptr);
    EXPECT_EQ(map->m_gameLayer->getTag(), 2) << "the map holds the new layer";
    EXPECT_EQ(stubSerials(dump()), std::vector<int>{2}) << "only the new layer in the scene";
    // The check above ran with no frame in between; these two frames show that nothing postponed
    // changes the result.
    frames(2);
    EXPECT_EQ(stubSerials(dump()), std::vector<int>{2});
}

// While the panel slides out after start, its start button still passes under the finger: more
// taps on it do nothing, and exactly one level runs.
TEST_F(ReadyPanelStartTest, TapsDuringTheSlideOutStartNothingMore) {
    GameRegistryOverride row(4, {createStub, nullptr});
    ASSERT_TRUE(start(4, kOpen));
    ASSERT_TRUE(openGate(1));
    // A plain tap, because the panel is already gone when pressStart returns, as the first test
    // checks.
    ASSERT_TRUE(tapItem("main/start.png"));
    const auto sliding = [this]() {
        for (const auto& n : dump()) {
            // The margins of 1 leave out a panel standing at either edge, so x = 0 does not count
            // as sliding. Each call takes a fresh dump.
            if (n.type == "ReadyPanel") return n.posX() > 1.f && n.posX() < 749.f;
        }
        return false;
    };
    ASSERT_TRUE(sliding()) << "the panel is on its way out";
    EXPECT_TRUE(tapItem("main/start.png")) << "the start button is still under the finger";
    EXPECT_TRUE(tapItem("main/start.png")) << "and again";
    // Still sliding here means both extra taps fell within the slide, not after it.
    EXPECT_TRUE(sliding());
    wait(1.f);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(StubGame::s_created, 1);
    EXPECT_EQ(stubSerials(dump()), std::vector<int>{1}) << "one level runs";
    ASSERT_NE(SelectMap::getInstance()->m_gameLayer, nullptr);
    EXPECT_EQ(SelectMap::getInstance()->m_gameLayer->getTag(), 1);
}

TEST_F(ReadyPanelStartTest, FailedCheckIsShownAndStartIsRefused) {
    GameRegistryOverride row(4, {createStub, refuseAll});
    ASSERT_TRUE(start(4, kOpen));
    ASSERT_TRUE(openGate(1));
    // The message is there before start is pressed, so the check runs when the panel opens; the
    // count of 0 below shows that the factory is not reached.
    EXPECT_TRUE(hasText("这一关暂时不能玩"));
    EXPECT_FALSE(pressStart());
    EXPECT_EQ(StubGame::s_created, 0);
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(hasText("这一关暂时不能玩"));
}

TEST_F(ReadyPanelStartTest, MissingGameStaysOnThePanel) {
    // No factory at all, unlike createNothing below, which can be called and yields null.
    GameRegistryOverride row(4, {nullptr, nullptr});
    ASSERT_TRUE(start(4, kOpen));
    ASSERT_TRUE(openGate(1));
    EXPECT_FALSE(pressStart());
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(hasText("该游戏暂未开放"));
    keyBack();  // still no back key on a panel
    frames(2);
    EXPECT_FALSE(ended());
}

TEST_F(ReadyPanelStartTest, LayerThatCannotBeBuiltKeepsThePanel) {
    GameRegistryOverride row(4, {createNothing, nullptr});
    ASSERT_TRUE(start(4, kOpen));
    ASSERT_TRUE(openGate(1));
    EXPECT_FALSE(pressStart());
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(SelectMap::getInstance()->m_gameLayer, nullptr);
}

TEST_F(ReadyPanelStartTest, ReplyAfterTheLayerIsGoneReachesNobody) {
    GameRegistryOverride row(4, {createStub, nullptr});
    ASSERT_TRUE(start(4, kOpen));
    // Holds the host's answers back until reply is called, so the test decides whether the layer
    // is alive when one arrives.
    host().replyOnDemand();
    ASSERT_TRUE(openGate(1));
    ASSERT_TRUE(pressStart());
    auto* game = dynamic_cast<StubGame*>(SelectMap::getInstance()->m_gameLayer);
    ASSERT_NE(game, nullptr);
    PlatformInterface::setDelegate(game);
    PlatformInterface::onRequest(PlatformInterface::m_userid.c_str(), "4", "1", 1, "aaa");
    ASSERT_EQ(host().requests().size(), 1u);
    host().reply("first");
    host().reply("second");  // a second reply reaches the same delegate again
    EXPECT_EQ(StubGame::s_replies, 2);

    game->removeFromParent();
    frames(2);  // the layer is destroyed with the frame's pool
    // The test never clears the delegate itself, so null here means it was dropped as the layer
    // went away. From here on game points to a destroyed object; the static count can still be
    // read.
    EXPECT_EQ(PlatformInterface::m_pDelegate, nullptr);
    host().reply("late");
    EXPECT_EQ(StubGame::s_replies, 2);
    EXPECT_EQ(PlatformInterface::m_response, "late");
}

}  // namespace
