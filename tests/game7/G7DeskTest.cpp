// Game 7's board on the real engine: the flight, when answers count, what a touch hits, the mark
// sequence. A test layer over the map holds a background with the desk and forwards real touches
// (through the engine glue) to it, as the game layer does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/g7/G7Desk.h"
#include "core/g7/G7Sprite.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/kit/GameHarness.h"

namespace {

// The fixture is its own listener: the desk calls back into it and each callback only records, so
// a test can check how often and in what order the desk reported. makeDesk does not reset these
// records, so a test that builds several desks clears the ones it reads.
class G7DeskTest : public mgtest::GameHarness, public G7DeskListener {
protected:
    void questionAnswered(bool right) override { m_answers.push_back(right); }
    void answerShown() override { ++m_shown; }
    void questionFailed() override { ++m_failed; }

    // A desk for a level of `mapType` on a background in the running scene; touches that end on
    // the layer go to the desk.
    G7Desk& makeDesk(int mapType, int units, int kinds) {
        EXPECT_TRUE(start(7, mgtest::progressText({2})));
        engine::Layer* layer = engine::Layer::create();
        engine::Sprite* bg = engine::Sprite::create("main/bg.png");
        // With the anchor at the corner, the background's own coordinates match the layer's, which
        // lets tests pass a symbol's position straight to tap().
        bg->setAnchorPoint(engine::Vec2(0.f, 0.f));
        layer->addChild(bg);
        engine::Director::getInstance()->getRunningScene()->addChild(layer, 100);
        G7DeskConfig config;
        config.mapType = mapType;
        config.unitsNumber = units;
        config.unitsKind = kinds;
        EXPECT_TRUE(m_desk.build(bg, config, this));
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // A one-by-one listener gets the end of a touch only if it claimed the beginning, so this
        // must return true.
        listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
        listener->onTouchEnded = [this, bg](engine::Touch* t, engine::Event*) {
            m_desk.touchEnded(bg->convertToNodeSpace(t->getLocation()));
        };
        layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
        return m_desk;
    }

    // The position is relative to the symbol's parent. Read it again right before each tap, since
    // a flying symbol moves between frames.
    static engine::Vec2 at(G7Sprite* s) { return s->getPosition(); }

    G7Desk m_desk;
    std::vector<bool> m_answers;
    int m_shown = 0;
    int m_failed = 0;
};

}  // namespace

TEST_F(G7DeskTest, TapsWhileSymbolsFlyAreIgnoredAndCountOnceTheLastArrived) {
    struct Case {
        int mapType;
        int flightFrames;  // wait + move
    } cases[] = {{1, 30}, {2, 48}, {3, 48}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapType);
        // Answers from the previous map type would otherwise break the count of one below.
        m_answers.clear();
        G7Desk& desk = makeDesk(c.mapType, 14, 3);
        // Seeding just before the question makes the drawn board the same on every run.
        srand48(42);
        desk.createQuestion();
        ASSERT_EQ(desk.symbols().size(), 14u);
        EXPECT_EQ(desk.state(), 1);
        G7Sprite* target = desk.symbols()[0];
        EXPECT_TRUE(target->getRight());
        // Tap the target wherever it is, every few frames of the flight.
        for (int f = 0; f + 4 < c.flightFrames; f += 4) {
            // Each pass takes four frames. For 30 flight frames, f runs from 0 to 24, seven passes
            // or 28 frames; for 48 it runs to 40, 44 frames. The four frames after the loop then
            // reach 32 and 48, so the flight is over in both cases.
            tap(at(target).x, at(target).y);  // two frames
            frames(2);
        }
        EXPECT_TRUE(m_answers.empty()) << "no answer while the symbols fly";
        EXPECT_EQ(desk.state(), 1);
        frames(4);
        ASSERT_EQ(desk.state(), 2) << "the last symbol arrived";
        for (G7Sprite* s : desk.symbols()) {
            const engine::Vec2 p = at(s);
            // Columns stand at 80 + 120k and rows at 110 + 110k: x = 320 gives 240, which leaves
            // no remainder. The comparison is exact, so a symbol must land on its place, not
            // merely near it.
            EXPECT_EQ(std::fmod(p.x - 80.f, 120.f), 0.f) << "on a grid column";
            EXPECT_EQ(std::fmod(p.y - 110.f, 110.f), 0.f) << "on a grid row";
        }
        tap(at(target).x, at(target).y);
        ASSERT_EQ(m_answers.size(), 1u);
        EXPECT_TRUE(m_answers[0]);
        EXPECT_EQ(desk.state(), 0);
        tap(at(target).x, at(target).y);
        EXPECT_EQ(m_answers.size(), 1u) << "a second tap during the mark counts nothing";
        stop();
    }
}

TEST_F(G7DeskTest, TheMarkShowsThenTheBoardClearsThenTheListenerIsAsked) {
    G7Desk& desk = makeDesk(1, 10, 3);
    srand48(8);
    desk.createQuestion();
    // Answers count only in state 2, so the flight has to finish before the tap.
    wait(0.6f);
    ASSERT_EQ(desk.state(), 2);
    G7Sprite* wrong = desk.symbols()[3];
    tap(at(wrong).x, at(wrong).y);
    ASSERT_EQ(m_answers, std::vector<bool>{false});
    engine::Sprite* mark = desk.answerMark();
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->getImagePath(), "game7/answer_wrong.png");
    EXPECT_EQ(mark->getPosition().x, 375.f);
    EXPECT_NEAR(mark->getPosition().y, 0.6f * 1334.f, 0.01f);
    // The waits add up to 0.45, 0.55 and 1.1 s after the answer, one check on each side of the
    // clearing at 0.5 s and one at the end of the mark. The tap's own two frames push the last
    // check slightly past 1.1 s.
    wait(0.45f);
    EXPECT_EQ(desk.symbols().size(), 10u) << "the board stays for 0.5 s";
    wait(0.1f);
    EXPECT_TRUE(desk.symbols().empty()) << "cleared at 0.5 s";
    EXPECT_EQ(m_shown, 0);
    wait(0.55f);
    EXPECT_EQ(m_shown, 1) << "the mark is over 1.1 s after the answer";
    EXPECT_FALSE(mark->isVisible());
}

TEST_F(G7DeskTest, ASpinningSymbolIsHitByItsCurrentBox) {
    G7Desk& desk = makeDesk(3, 30, 6);
    srand48(5);
    desk.createQuestion();
    G7Sprite* spinner = nullptr;
    for (G7Sprite* s : desk.symbols()) {
        if (s->property().rotation != 0) spinner = s;
    }
    ASSERT_NE(spinner, nullptr);
    // Spins since it was made: 90 degrees at 1.5 s (box 84 wide), 135 at 2.25 s (box 119 wide).
    wait(1.5f);
    ASSERT_EQ(desk.state(), 2);
    const engine::Vec2 c = at(spinner);
    // Fifty points right of the centre tells the two boxes apart: half of 84 is 42, so the tap
    // misses, while half of 119 is 59.5, so the same offset hits.
    tap(c.x + 50.f, c.y);
    // A miss must leave the question open, or the second tap could not be counted.
    EXPECT_TRUE(m_answers.empty()) << "outside the square box";
    wait(0.72f);
    EXPECT_GT(spinner->getBoundingBox().size.width, 115.f);
    tap(c.x + 50.f, c.y);
    EXPECT_EQ(m_answers, std::vector<bool>{false}) << "inside the turned box";
}

TEST_F(G7DeskTest, ATapWhereTwoTurnedBoxesOverlapAnswersOnce) {
    // Two spinning symbols one above the other: at 45 degrees their boxes (119 high) overlap
    // across the 110-point row gap.
    G7Desk& desk = makeDesk(3, 30, 6);
    G7Sprite* low = nullptr;
    G7Sprite* high = nullptr;
    // Not every seed puts two spinning symbols in neighbouring rows of one column, so boards are
    // drawn until one does. low and high are set together, so finding low means the pair is
    // complete.
    for (long seed = 1; seed < 100 && !low; ++seed) {
        srand48(seed);
        desk.clearDesk();
        desk.createQuestion();
        wait(0.8f);  // the places show once the symbols arrived
        for (G7Sprite* a : desk.symbols()) {
            for (G7Sprite* b : desk.symbols()) {
                if (a->property().rotation && b->property().rotation && at(a).x == at(b).x &&
                    at(b).y == at(a).y + 110.f) {
                    low = a;
                    high = b;
                }
            }
        }
    }
    ASSERT_NE(low, nullptr);
    // Both started at once: 48 degrees now.
    ASSERT_GT(low->getBoundingBox().getMaxY(), at(low).y + 57.f);
    ASSERT_LT(high->getBoundingBox().getMinY(), at(low).y + 53.f);
    // With boxes about 119 high, the lower one reaches 59.5 above its centre and the upper one
    // starts 110 - 59.5 = 50.5 above it. A tap at 55 lies in both.
    tap(at(low).x, at(low).y + 55.f);
    EXPECT_EQ(m_answers.size(), 1u) << "one touch, one answer";
    wait(1.2f);
    EXPECT_EQ(m_shown, 1) << "one mark sequence";
}

TEST_F(G7DeskTest, ALevelEndedDuringTheMarkAsksNoMore) {
    G7Desk& desk = makeDesk(1, 10, 3);
    srand48(3);
    desk.createQuestion();
    wait(0.6f);
    tap(at(desk.symbols()[0]).x, at(desk.symbols()[0]).y);
    ASSERT_EQ(m_answers.size(), 1u);
    // Ending clears the board at once and must also cancel the pending answerShown; the 1.2 s wait
    // outlasts the 1.1 s mark to prove it.
    desk.end();  // the time ran out
    EXPECT_TRUE(desk.symbols().empty());
    wait(1.2f);
    EXPECT_EQ(m_shown, 0) << "no next step after the end";
    EXPECT_FALSE(desk.answerMark()->isVisible());
    desk.createQuestion();
    EXPECT_TRUE(desk.symbols().empty()) << "no question after the end";
}

TEST_F(G7DeskTest, AQuestionThatCannotBeMadeIsReportedNotLooped) {
    struct Case {
        const char* name;
        int mapType, units, kinds;
    } cases[] = {{"more kinds than looks", 1, 54, 60}, {"more symbols than places", 2, 60, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_failed = 0;
        G7Desk& desk = makeDesk(c.mapType, c.units, c.kinds);
        srand48(1);
        desk.createQuestion();
        // No frame runs between the request and this check, so the failure has to be reported from
        // within createQuestion, exactly once.
        EXPECT_EQ(m_failed, 1);
        EXPECT_TRUE(desk.symbols().empty());
        EXPECT_EQ(desk.state(), 0);
        stop();
    }
}
