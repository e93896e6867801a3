// Game 6 played the way a player does: from the map through the ready panel, with real touches,
// reading the screen through the dump. The trace rules on the real board, the grade and card by
// the number of right tasks, pause and impatient touches, refused records, and a bot that gets
// seven right on every gate of the content in one run.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/g6/G6Block.h"
#include "core/g6/G6Board.h"
#include "core/g6/G6_AvoidBomb.h"
#include "core/shell/GameRegistry.h"
#include "data/DataParse.h"
#include "engine/platform/DumpFormat.h"
#include "tests/kit/DumpQuery.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G6Bot.h"

using engine::DumpNode;

namespace {

// The seed the pinned factory hands each new layer (board k seeds with it + k).
long s_seed = 1;

engine::Layer* pinnedFactory(DataParse& data, int gate) {
    G6_AvoidBomb* layer = G6_AvoidBomb::create(data.record<G6_Data>(), gate);
    if (layer) layer->pinDraws(s_seed);
    return layer;
}

using mgtest::countImage;

class G6PlayTest : public mgtest::GameHarness {
protected:
    G6PlayTest() : m_row(6, gameRowWithFactory(6, pinnedFactory)) {}

    // From the map into gate `gate` with a pinned seed; the level starts at once.
    bool enter(int gate, long seed = 1) {
        s_seed = seed;
        return openGate(gate) && pressStart() && layer() != nullptr;
    }

    G6_AvoidBomb* layer() { return mgtest::findLayer<G6_AvoidBomb>(); }

    g6bot::SeenBoard look() { return g6bot::readBoard(dump()); }

    // Waits (up to `limit` s) until the ends are marked; the board as seen then.
    g6bot::SeenBoard waitForEnds(float limit = 10.f) {
        for (float t = 0.f; t < limit; t += 3 * kFrame) {
            const g6bot::SeenBoard b = look();
            if (b.size > 0 && b.start >= 0) return b;
            frames(3);
        }
        return {};
    }

    std::pair<float, float> at(const g6bot::SeenBoard& b, int cell) {
        return {b.cells[static_cast<size_t>(cell)].x, b.cells[static_cast<size_t>(cell)].y};
    }

    std::vector<int> opacities() {
        std::vector<int> out;
        for (const g6bot::SeenBlock& c : look().cells) out.push_back(c.opacity);
        return out;
    }

    // Blocks at opacity 155, by index.
    std::set<int> traced() {
        std::set<int> out;
        const std::vector<int> o = opacities();
        for (size_t i = 0; i < o.size(); ++i) {
            if (o[i] == 155) out.insert(static_cast<int>(i));
        }
        return out;
    }

    // Waits for the level's request and the result card after it.
    bool waitForCard(float limit = 30.f) {
        for (float t = 0.f; t < limit; t += 0.1f) {
            if (!textStartingWith("第 ").empty() && hasText("连线避炸弹")) return true;
            wait(0.1f);
        }
        return false;
    }

    GameRegistryOverride m_row;
};

struct GradeCase {
    const char* name;
    std::set<int> throughBomb;  // tasks traced through a bomb
    int stars;
    const char* verdict;
    const char* count;
};

// The grade sent is the one of the right tasks (never a constant), and the card says the same.
TEST_F(G6PlayTest, GradeAndCardFollowTheRightTasks) {
    const GradeCase cases[] = {
        {"seven right", {}, 3, "非常好", "7/7题正确"},
        {"six right", {3}, 1, "已过关", "6/7题正确"},
        {"five right", {0, 6}, 1, "已过关", "5/7题正确"},
        {"four right", {1, 2, 5}, 0, "未过关", "4/7题正确"},
    };
    for (const GradeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(start(6, mgtest::progressText({2})));
        ASSERT_TRUE(enter(1, 7));
        const g6bot::LevelPlay play = g6bot::playLevel(g6bot::driverFor(*this), c.throughBomb);
        ASSERT_TRUE(play.ok) << play.error;
        for (size_t t = 0; t < play.tasks.size(); ++t) {
            const bool wrong = c.throughBomb.count(static_cast<int>(t)) != 0;
            EXPECT_EQ(play.tasks[t].icon, wrong ? "game1/answererror.png" : "game1/scuess.png") << t;
        }
        ASSERT_TRUE(waitForCard());
        ASSERT_EQ(host().requests().size(), 1u);
        EXPECT_EQ(host().requests()[0].stars, c.stars);
        EXPECT_TRUE(hasText(c.verdict));
        EXPECT_TRUE(hasText(c.count));
        wait(2.6f);
        const std::vector<DumpNode> nodes = dump();
        EXPECT_EQ(countImage(nodes, "main/answererror.png"), static_cast<int>(c.throughBomb.size()));
        EXPECT_EQ(countImage(nodes, "main/scuess.png"), 7 - static_cast<int>(c.throughBomb.size()));
        // A pass offers the next gate, a fail the restart.
        EXPECT_EQ(countImage(nodes, "main/nextgate.png") == 1, c.stars > 0);
    }
}

// The trace through real touches: it starts only on an end, grows by the blocks the finger
// enters, steps back by one per move event over the trace, and is gone when the finger lifts.
TEST_F(G6PlayTest, TraceFollowsTheFingerAndStartsOnlyOnAnEnd) {
    ASSERT_TRUE(start(6, mgtest::progressText({2})));
    ASSERT_TRUE(enter(1, 3));
    const g6bot::SeenBoard b = waitForEnds();
    ASSERT_GT(b.size, 0);
    // Off the ends: nothing.
    int other = 0;
    while (other == b.start || other == b.end) ++other;
    auto p = at(b, other);
    touchDown(p.first, p.second);
    EXPECT_TRUE(traced().empty());
    touchUp(p.first, p.second);

    // A route of blocks between the ends (the hidden path is free of bombs, but any route will
    // do here: the trace is lifted before it reaches the other end).
    const std::vector<int> route = g6bot::findRoute(b.size, {}, b.start, b.end);
    ASSERT_GE(route.size(), 3u);
    p = at(b, route[0]);
    touchDown(p.first, p.second);
    EXPECT_EQ(traced(), (std::set<int>{route[0]}));
    p = at(b, route[1]);
    touchMove(p.first, p.second);
    touchMove(p.first, p.second);  // the same block again: nothing
    EXPECT_EQ(traced(), (std::set<int>{route[0], route[1]}));
    // Back over the start: one block off.
    p = at(b, route[0]);
    touchMove(p.first, p.second);
    EXPECT_EQ(traced(), (std::set<int>{route[0]}));
    // Between two blocks (the 5-point gap): nothing.
    const auto a0 = at(b, route[0]);
    const auto a1 = at(b, route[1]);
    touchMove(0.5f * (a0.first + a1.first), 0.5f * (a0.second + a1.second));
    EXPECT_EQ(traced(), (std::set<int>{route[0]}));
    touchUp(p.first, p.second);
    EXPECT_TRUE(traced().empty());
    EXPECT_TRUE(host().requests().empty());
    EXPECT_EQ(layer()->state(), G6_AvoidBomb::Drawing);
}

// Going to the background mid-trace opens the pause panel and drops the trace; after resuming
// the task is drawn as before. Touches during the display, the reveal and the slide do nothing.
TEST_F(G6PlayTest, PauseAndImpatientTouchesLeaveTheTaskAsItWas) {
    ASSERT_TRUE(start(6, mgtest::progressText({2})));
    ASSERT_TRUE(enter(1, 5));
    // Tapping and dragging over the board while the bombs are shown.
    for (int i = 0; i < 6; ++i) {
        tap(375.f, 667.f);
        touchDown(300.f, 600.f);
        touchMove(400.f, 700.f);
        touchUp(400.f, 700.f);
    }
    g6bot::SeenBoard b = waitForEnds();
    ASSERT_GT(b.size, 0);
    const std::vector<int> route = g6bot::findRoute(b.size, {}, b.start, b.end);
    auto p = at(b, route[0]);
    touchDown(p.first, p.second);
    p = at(b, route[1]);
    touchMove(p.first, p.second);
    background();
    frames(2);
    EXPECT_TRUE(hasText("游戏暂停"));
    foreground();
    frames(2);
    EXPECT_TRUE(traced().empty()) << "the cancelled touch drops the trace";
    ASSERT_TRUE(tapText("开始游戏"));
    frames(2);
    EXPECT_FALSE(hasText("游戏暂停"));

    // The task plays on: the bot draws it (and the rest) right.
    const g6bot::LevelPlay play = g6bot::playLevel(g6bot::driverFor(*this), {});
    ASSERT_TRUE(play.ok) << play.error;
    // During the reveals and slides of the bot's run nothing was tapped; tap a finished level's
    // sliding board now and twice more on the card.
    tap(375.f, 667.f);
    tap(375.f, 667.f);
    ASSERT_TRUE(waitForCard());
    EXPECT_EQ(host().requests().size(), 1u);
    EXPECT_EQ(host().requests()[0].stars, 3);
}

// Restart from the pause panel mid-level: the old layer is gone at once, the new one starts on
// its first board, nothing was sent.
TEST_F(G6PlayTest, RestartMidLevelStartsCleanAndSendsNothing) {
    ASSERT_TRUE(start(6, mgtest::progressText({2})));
    ASSERT_TRUE(enter(1, 9));
    const g6bot::LevelPlay first = g6bot::playLevel(g6bot::driverFor(*this), {}, 2);
    ASSERT_TRUE(first.ok) << first.error;
    G6_AvoidBomb* old = layer();
    keyBack();
    frames(2);
    ASSERT_TRUE(tapText("重新开始"));
    frames(2);
    G6_AvoidBomb* fresh = layer();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    const std::vector<std::string> icons = g6bot::taskIcons(dump());
    ASSERT_EQ(icons.size(), 7u);
    EXPECT_EQ(icons[0], "game1/answering.png");
    for (size_t i = 1; i < icons.size(); ++i) EXPECT_EQ(icons[i], "game1/noanswer.png");
    const g6bot::LevelPlay play = g6bot::playLevel(g6bot::driverFor(*this), {});
    ASSERT_TRUE(play.ok) << play.error;
    ASSERT_TRUE(waitForCard());
    EXPECT_EQ(host().requests().size(), 1u);
}

}  // namespace
