// The result screen's three forms, built by the shared frame on a bare game layer, read back
// through the dump: what each game's row of the table makes of a summary.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/frame/GameLayer.h"
#include "core/frame/PlayFrame.h"
#include "data/DataParse.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/kit/GameHarness.h"
#include "util/Function.h"

namespace {

// The least a game layer needs to show a result screen.
class ProbeLayer : public GameLayer {
public:
    // Runs the two-step creation: a failed init deletes the layer and gives null, a good one hands
    // it to the autorelease pool. The caller must therefore add it to a parent soon, as
    // SetUpScreen does with the running scene.
    static ProbeLayer* create() {
        auto* layer = new ProbeLayer();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    const char* typeName() const override { return "ProbeLayer"; }
    // Lives in the layer because show() passes its address to the frame, so it lasts as long as
    // the layer the screen is built on.
    frame::EndBar m_endBar;
};

class ResultForms : public mgtest::GameHarness {
protected:
    // Starts the library (any game: the frame does not care) with `gateState` for `gate`.
    void SetUpScreen(int gate, int gateState) {
        // Tests that loop over cases call this again for each one and then expect exactly one card
        // image, so they rely on start() to replace the previous scene. Both member pointers are
        // set anew below.
        ASSERT_TRUE(start(3, mgtest::progressWithGate(gate, gateState)));
        m_layer = ProbeLayer::create();
        ASSERT_NE(m_layer, nullptr);
        engine::Director::getInstance()->getRunningScene()->addChild(m_layer, 100);
        m_topBar = CREATE_SP(m_layer, "main/top_bg.png", engine::Vec2(0.f, 1334.f), 1.f);
        ASSERT_NE(m_topBar, nullptr);
        // With the top left corner as anchor, the bar hangs down from its position at y = 1334.
        m_topBar->setAnchorPoint(engine::Vec2(0.f, 1.f));
    }

    // Only the frame values depend on `gameId`, so the one bare layer can show the form of any
    // game's row.
    frame::ResultScreen show(int gameId, const frame::ResultSummary& summary) {
        return frame::showResultScreen(m_layer, m_layer, m_topBar, frame::playFrameValues(gameId), summary,
                                       &m_layer->m_endBar);
    }

    // Compares the whole image string: a node dumped with a suffix, such as
    // "main/finishProgress.png#454,0,10,22", is not found under the bare name. Hidden nodes are
    // returned too, so callers check visible() themselves.
    std::vector<engine::DumpNode> imagesNamed(const std::string& image) {
        std::vector<engine::DumpNode> found;
        for (const engine::DumpNode& n : dump()) {
            if (n.image() == image) found.push_back(n);
        }
        return found;
    }

    // Relies on the dump listing a menu item's picture directly after the item. The bound is
    // written i + 1 < size so that an empty dump does not wrap the unsigned subtraction.
    bool hasItem(const std::string& image) {
        const std::vector<engine::DumpNode> nodes = dump();
        for (size_t i = 0; i + 1 < nodes.size(); ++i) {
            if (nodes[i].type == "MenuItemSprite" && nodes[i + 1].image() == image) return true;
        }
        return false;
    }

    // Gates count from 1 and the stored states from 0, so gate 4 reads index 3; `gate` must be at
    // least 1.
    int state(int gate) const { return DataParse::getInstance()->m_gateStates[static_cast<size_t>(gate - 1)]; }

    ProbeLayer* m_layer = nullptr;
    engine::Sprite* m_topBar = nullptr;
};

// Derives the counts from the marks: six right of seven with `passAt` 5 gives done 6, total 7,
// passed but not full score.
frame::ResultSummary marksSummary(int gate, const std::vector<bool>& marks, int passAt) {
    frame::ResultSummary s;
    s.gate = gate;
    s.total = static_cast<int>(marks.size());
    for (bool right : marks) s.done += right ? 1 : 0;
    s.marks = marks;
    s.passed = s.done >= passAt;
    s.fullScore = s.done == s.total;
    return s;
}

}  // namespace

TEST_F(ResultForms, AnswerMarksPopInOneAfterTheOther) {
    SetUpScreen(4, 2);
    const frame::ResultScreen screen = show(1, marksSummary(4, {true, true, false, true, true, true, true}, 5));
    EXPECT_EQ(screen.badge, 1);
    // Read before any wait: the gate states must already be updated when showResultScreen returns,
    // not once the animations end.
    EXPECT_EQ(state(4), 3);
    EXPECT_EQ(state(5), 2) << "the next gate opens";
    wait(0.4f);
    EXPECT_TRUE(hasText("强力记忆")) << "title in the top bar";
    EXPECT_TRUE(hasText("第 四 关"));
    EXPECT_TRUE(hasText("6/7题正确"));
    EXPECT_TRUE(hasText("已过关"));
    EXPECT_TRUE(hasItem("main/nextgate.png"));
    EXPECT_EQ(imagesNamed("main/iq1.png").size(), 1u);

    std::vector<engine::DumpNode> right = imagesNamed("main/scuess.png");
    std::vector<engine::DumpNode> wrong = imagesNamed("main/answererror.png");
    ASSERT_EQ(right.size(), 6u);
    ASSERT_EQ(wrong.size(), 1u);
    for (const engine::DumpNode& n : right) {
        EXPECT_FALSE(n.visible()) << "marks wait 1 s before the first shows";
    }
    wait(0.8f);  // 1.2 s: marks 0 and 1 shown
    // The dump is a snapshot, so the marks have to be read again after each wait.
    right = imagesNamed("main/scuess.png");
    EXPECT_TRUE(right[0].visible());
    EXPECT_TRUE(right[1].visible());
    EXPECT_FALSE(imagesNamed("main/answererror.png")[0].visible()) << "mark 2 shows at 1.4 s";
    // Now 2.4 s in. With 0.2 s between marks the last one, index 6, is due at 1 + 0.2 * 6 = 2.2 s.
    wait(1.2f);
    for (const engine::DumpNode& n : imagesNamed("main/scuess.png")) {
        EXPECT_TRUE(n.visible());
    }
    // Mark i at x = w (0.13 + 0.125 i) on the card.
    const engine::DumpNode card = imagesNamed("game1/resultBg.png").at(0);
    float box[4];
    ASSERT_TRUE(card.box(box));
    right = imagesNamed("main/scuess.png");
    EXPECT_NEAR(right[0].posX(), box[0] + box[2] * 0.13f, 0.5f);
    // Mark 2 was wrong and is in the other list, so right[2] is mark 3, at 0.13 + 0.375 = 0.505 of
    // the card's width.
    EXPECT_NEAR(right[2].posX(), box[0] + box[2] * (0.13f + 0.125f * 3), 0.5f) << "the fourth mark";
}

TEST_F(ResultForms, AnswerMarksVerdicts) {
    struct Case {
        std::vector<bool> marks;
        const char* verdict;
        const char* item;
    } cases[] = {
        {{true, true, true, true, true, true, true}, "非常好", "main/nextgate.png"},
        {{true, true, true, true, false, false, false}, "未过关", "main/restart.png"},
    };
    // With a pass mark of 5, seven right is a full score and four right fails by one, which swaps
    // the next-gate item for restart.
    for (const Case& c : cases) {
        SetUpScreen(2, 2);
        show(1, marksSummary(2, c.marks, 5));
        wait(0.4f);
        EXPECT_TRUE(hasText(c.verdict)) << c.verdict;
        EXPECT_TRUE(hasItem(c.item)) << c.verdict;
    }
}

TEST_F(ResultForms, PassInfoAtTheLastGateFollowsTheGamesRow) {
    // Game 10: the next-gate item even at gate 30 (it only brings the map back); game 4: restart.
    struct Case {
        int game;
        const char* gateLine;
        const char* item;
    } cases[] = {{10, "专注力 第30关", "main/nextgate.png"}, {4, "第 三十 关", "main/restart.png"}};
    for (const Case& c : cases) {
        SetUpScreen(30, 2);
        const frame::ResultScreen screen = show(c.game, frame::summaryFromCounts(30, 12, 20, 10));
        EXPECT_EQ(screen.badge, 1);
        wait(2.f);
        EXPECT_TRUE(hasText(c.gateLine)) << c.game;
        EXPECT_TRUE(hasItem(c.item)) << c.game;
        EXPECT_TRUE(hasText("12题正确"));
        // Kept in a local because `verdict` below points into this list.
        const std::vector<engine::DumpNode> nodes = dump();
        const engine::DumpNode* verdict = engine::findVisibleText(nodes, "已过关");
        ASSERT_NE(verdict, nullptr);
        EXPECT_EQ(verdict->get("color"), "255,255,255");
        EXPECT_EQ(imagesNamed("game4/passInfo.png").size(), 1u);
        EXPECT_EQ(imagesNamed("game4/progress_right.png").size(), 1u);
        for (const engine::DumpNode& n : dump()) {
            if (n.type == "ProgressTimer" && n.image() == "main/finishProgress.png") {
                // 12 done of 20 fills 60 percent, read after the 2 s wait.
                EXPECT_NEAR(n.percent(), 60.f, 0.01f);
            }
        }
    }
}

// The pass bar's end-point mark stands at the pass count along the bar, wherever the done count
// ends.
TEST_F(ResultForms, PassBarMarkStandsAtThePassCount) {
    // In each case the done and pass counts differ, so a mark that followed the done count would
    // miss: for 12 of 24 with pass 18 it would stand at 0.5 instead of 0.75.
    const struct { int done, total, pass; } cases[] = {{12, 24, 18}, {24, 24, 18}, {3, 14, 9}, {0, 10, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.done) + " done of " + std::to_string(c.total) + ", pass " +
                     std::to_string(c.pass));
        SetUpScreen(5, 2);
        show(3, frame::summaryFromCounts(5, c.done, c.total, c.pass));
        wait(2.f);
        const std::vector<engine::DumpNode> bar = imagesNamed("main/finishProgressBg.png");
        const std::vector<engine::DumpNode> mark = imagesNamed("main/finishEndPoint.png");
        ASSERT_EQ(bar.size(), 1u);
        ASSERT_EQ(mark.size(), 1u);
        float box[4];
        ASSERT_TRUE(bar[0].box(box));
        // The width is the divisor in the next check, so it must not be zero.
        ASSERT_GT(box[2], 0.f);
        EXPECT_NEAR((mark[0].posX() - box[0]) / box[2], static_cast<float>(c.pass) / c.total, 0.01f);
        EXPECT_TRUE(mark[0].visible());
    }
}

TEST_F(ResultForms, PassBarAtGate29OpensNothingAndHidesAnEmptyTip) {
    SetUpScreen(29, 2);
    const frame::ResultScreen full = show(3, frame::summaryFromCounts(29, 24, 24, 18));
    EXPECT_EQ(full.badge, 3);
    EXPECT_TRUE(full.nextItem) << "gate 29 still offers the next gate";
    // A full score stores state 4, where the plain pass in the answer marks test stores 3.
    EXPECT_EQ(state(29), 4);
    EXPECT_EQ(state(30), 1) << "gate 29 opens nothing";

    // Starts over with gate 5, so the states read below owe nothing to the gate 29 result.
    SetUpScreen(5, 2);
    const frame::ResultScreen none = show(3, frame::summaryFromCounts(5, 0, 14, 9));
    EXPECT_EQ(none.badge, 0);
    EXPECT_FALSE(none.nextItem);
    EXPECT_EQ(state(5), 2) << "a failed level changes nothing";
    EXPECT_EQ(state(6), 1);
    wait(2.f);
    EXPECT_TRUE(hasText("0题正确"));
    EXPECT_TRUE(hasText("未过关"));
    for (const engine::DumpNode& n : dump()) {
        // The suffix is part of the match: the bare name is what the pass info test finds on its
        // ProgressTimer, a different node from this tip.
        if (n.image() == "main/finishProgress.png#454,0,10,22") {
            EXPECT_FALSE(n.visible()) << "the tip stays at 0, hidden";
        }
    }
}
