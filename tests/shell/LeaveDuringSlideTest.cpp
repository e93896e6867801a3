// Leaving a level while tapping like an impatient player: during the 0.3 s slide-out the old
// screen's buttons (the pause panel's, or the result card's) and the gate under the finger on the
// incoming map are tapped, and that gate is started. The leaving layer must run nothing more (no clock, no resume, no
// request) and the new level must play; under AddressSanitizer nothing may be read after it was freed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/kit/GameHarness.h"
#include "tests/kit/Progress.h"
#include "tests/kit/bots/G1Bot.h"
#include "tests/kit/bots/G3Bot.h"

namespace {

using mgtest::GameHarness;

enum class LeavePath { PauseExit, BackKeyExit, ResultBack, ResultNext };

const char* pathName(LeavePath path) {
    switch (path) {
    case LeavePath::PauseExit:
        return "pause panel exit";
    case LeavePath::BackKeyExit:
        return "back key, then exit";
    case LeavePath::ResultBack:
        return "result card back";
    case LeavePath::ResultNext:
        return "result card next gate";
    }
    return "";
}

class LeaveDuringSlideTest : public GameHarness {
protected:
    struct Point {
        float x = 0.f;
        float y = 0.f;
    };

    // Centre of the first visible node showing `text` (a label, or a button caption).
    bool centreOfText(const std::string& text, Point& at) {
        const auto nodes = dump();
        const engine::DumpNode* node = engine::findVisibleText(nodes, text);
        if (!node) {
            return false;
        }
        node->centre(at.x, at.y);
        return true;
    }

    // Centre of the visible menu item drawn with `image` (the item's own image, or its first
    // child's when the item draws through a child sprite).
    bool centreOfItem(const std::string& image, Point& at) {
        const auto nodes = dump();
        for (size_t i = 0; i < nodes.size(); ++i) {
            const engine::DumpNode& n = nodes[i];
            if (!n.has("enabled") || !n.visible()) {
                continue;
            }
            const bool own = n.image() == image;
            const bool child =
                i + 1 < nodes.size() && nodes[i + 1].depth == n.depth + 1 && nodes[i + 1].image() == image;
            if (own || child) {
                n.centre(at.x, at.y);
                return true;
            }
        }
        return false;
    }

    int countType(const std::string& type) {
        int count = 0;
        for (const engine::DumpNode& n : dump()) {
            count += n.type == type ? 1 : 0;
        }
        return count;
    }

    // Gate `gate` where the map has it at this frame (x < 0 while it is off screen).
    Point gateNow(int gate) {
        for (const engine::DumpNode& n : dump()) {
            if (n.has("enabled") && n.tag() == gate && n.visible() && n.depth <= 5) {
                Point p;
                n.centre(p.x, p.y);
                return p;
            }
        }
        return Point{-1.f, -1.f};
    }

    // Gate `gate` on the map as it stands when the map is shown.
    Point gateCentre(int gate) {
        for (const engine::DumpNode& n : dump()) {
            // The map is the only menu on screen when this is asked.
            if (n.has("enabled") && n.tag() == gate && n.visible()) {
                Point p;
                n.centre(p.x, p.y);
                return p;
            }
        }
        ADD_FAILURE() << "gate " << gate << " not found";
        return Point{};
    }

    // Ends the level the quickest way for `game`: games 1 and 3 by their bots (full score, so
    // the next-gate item shows), game 10 by letting its board fill up.
    void endLevel(int game) {
        if (game == 1) {
            const g1bot::LevelPlay play = g1bot::playLevel(botDriver(), {});
            ASSERT_TRUE(play.ok) << play.error;
        }
        if (game == 3) {
            G3Bot bot(botDriver());
            bot.loadColoursFromRecord();
            bot.playLevel(0);
        }
        for (int s = 0; s < 1200 && host().requests().empty(); ++s) {
            wait(1.f);
        }
        ASSERT_FALSE(host().requests().empty()) << "the level never ended";
        wait(1.f);  // the reply and the card growing in
    }

    // Leaves the running level by `path`, tapping during the slide. Returns where the map's gate
    // 1 sits, which is where the finger keeps tapping.
    void leaveAndTap(int game, LeavePath path, Point gate) {
        Point resume, restart, exit;
        if (path == LeavePath::PauseExit || path == LeavePath::BackKeyExit) {
            if (path == LeavePath::PauseExit) {
                tap(45.f, 1248.62f);
            } else {
                keyBack();
            }
            frames(2);
            ASSERT_TRUE(centreOfText("开始游戏", resume)) << "no pause panel";
            ASSERT_TRUE(centreOfText("重新开始", restart));
            ASSERT_TRUE(centreOfText("退出", exit));
            tap(exit.x, exit.y);
        } else {
            endLevel(game);
            Point button;
            const char* image = path == LeavePath::ResultBack ? "main/backSelect.png" : "main/nextgate.png";
            if (!centreOfItem(image, button)) {
                // A failed level offers restart instead of the next gate: leave through back.
                ASSERT_TRUE(centreOfItem("main/backSelect.png", button)) << "no result card";
            }
            // During the slide: the same button again, and the card's other button.
            resume = button;
            restart = button;
            Point other;
            if (centreOfItem("main/restart.png", other) || centreOfItem("main/nextgate.png", other)) {
                restart = other;
            }
            tap(button.x, button.y);
        }
        // The slide: the old screen's buttons, and gate 1 wherever the incoming map has it now.
        for (int step = 0; step < 8; ++step) {
            tap(resume.x, resume.y);
            const Point now = gateNow(1);
            if (now.x >= 0.f && now.x <= 750.f) {
                tap(now.x, now.y);
            }
            tap(restart.x, restart.y);
        }
        (void)gate;
    }
};

TEST_F(LeaveDuringSlideTest, TheLeavingLevelRunsNothingAndTheNextOnePlays) {
    for (int game : {1, 3, 10}) {
        for (LeavePath path :
             {LeavePath::PauseExit, LeavePath::BackKeyExit, LeavePath::ResultBack, LeavePath::ResultNext}) {
            SCOPED_TRACE("game " + std::to_string(game) + ", " + pathName(path));
            ASSERT_TRUE(start(game, mgtest::progressText({2})));
            const Point gate = gateCentre(1);
            ASSERT_TRUE(openGate(1));
            ASSERT_TRUE(pressStart());
            wait(4.f);
            const size_t requestsBefore = host().requests().size();

            leaveAndTap(game, path, gate);
            if (HasFatalFailure()) {
                return;
            }
            wait(1.f);
            // The old level sent nothing more.
            const size_t afterLeaving = host().requests().size();
            EXPECT_EQ(afterLeaving, path == LeavePath::PauseExit || path == LeavePath::BackKeyExit
                                        ? requestsBefore
                                        : requestsBefore + 1);

            // A tap may already have started the tapped gate (its panel's start button lies under
            // the result card's back button); else some panel is up, or the map is: start a gate.
            const std::string layerType = game == 1   ? "G1_MemoryFight"
                                          : game == 3 ? "G3_ColorMixture"
                                                      : "G10_NumberStack";
            if (countType(layerType) == 0) {
                if (!panelShown()) {
                    ASSERT_TRUE(openGate(1));
                }
                ASSERT_TRUE(pressStart());
            }
            wait(4.5f);
            EXPECT_EQ(countType("ReadyPanel"), 0);
            EXPECT_EQ(countType(layerType), 1) << "the old level is still on screen, or none";
            // One level on screen, and it plays: its pause button is there and it answers a pause.
            Point pause;
            EXPECT_TRUE(centreOfItem("main/pause.png", pause)) << "the new level did not start";
            tap(45.f, 1248.62f);
            frames(2);
            EXPECT_TRUE(hasText("游戏暂停"));
            EXPECT_EQ(host().requests().size(), afterLeaving);
            TearDown();
        }
    }
}

}  // namespace
