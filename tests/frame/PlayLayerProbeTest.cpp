// The level skeleton on a probe game of no rules at all, driven from the map through real touches
// and read through the dump: the probe takes one game's row of the table (by its id) and hands in
// whatever outcome the test set when the finger lands on its end zone, so each row below shows
// one column of the table at work: the countdown's kind, the back key's kind, the result form and
// the rules of the request.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/frame/PlayLayer.h"
#include "core/shell/GameRegistry.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "tests/kit/DumpQuery.h"
#include "tests/kit/GameHarness.h"

namespace {

constexpr float kEndZoneTop = 300.f;  // a touch below this ends the level
const char* const kPlaying = "probe playing";

class ProbeGame : public PlayLayer {
public:
    // What the next finished level hands in, and how often the skeleton took an end.
    static frame::LevelOutcome s_outcome;
    static int s_ends;
    static float s_clockSeconds;  // > 0: play runs on a level clock of this many seconds

    static engine::Layer* create(int gameId, int gate) {
        auto* layer = new ProbeGame(gameId, gate);
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    const char* typeName() const override { return "ProbeGame"; }

protected:
    ProbeGame(int gameId, int gate) : PlayLayer(gameId), m_gateToPlay(gate) {}

    bool init() override {
        static const int kRecord = 0;  // the skeleton only asks that there is one
        if (!initPlay(&kRecord, m_gateToPlay)) return false;
        buildTopBar(1334.f);
        listenToTouches();
        startCountdown();
        return true;
    }
    void startPlay() override {
        engine::Label* label = engine::Label::createWithSystemFont(kPlaying, "WenQuanYi Micro Hei", 30);
        if (!label) return;
        label->setPosition(375.f, 667.f);
        addChild(label, 5);
        if (s_clockSeconds > 0.f) {
            startLevelClock(s_clockSeconds, [this]() {
                if (finishLevel(s_outcome)) ++s_ends;
            });
        }
    }
    // Reached only while not paused (the skeleton's listener asks first).
    bool onTouchBegan(engine::Touch* touch, engine::Event*) override {
        if (touch->getLocation().y >= kEndZoneTop) return false;
        if (finishLevel(s_outcome)) ++s_ends;
        return true;
    }

private:
    const int m_gateToPlay;
};
frame::LevelOutcome ProbeGame::s_outcome;
int ProbeGame::s_ends = 0;
float ProbeGame::s_clockSeconds = 0.f;

template <int Game>
engine::Layer* createProbe(DataParse&, int gate) {
    return ProbeGame::create(Game, gate);
}

GameLayerFactory probeFactory(int game) {
    static const GameLayerFactory kFactories[] = {nullptr,        createProbe<1>, createProbe<2>, createProbe<3>,
                                                  createProbe<4>, createProbe<5>, createProbe<6>, createProbe<7>,
                                                  createProbe<8>, createProbe<9>, createProbe<10>};
    return game >= 1 && game <= 10 ? kFactories[game] : nullptr;
}

class PlayLayerProbe : public mgtest::GameHarness {
protected:
    // Game `game`'s map with the probe in its registry row, the ready panel's start pressed.
    // With `clockSeconds` > 0 play runs on a level clock that ends the level with the outcome.
    bool enter(int game, const frame::LevelOutcome& outcome, float clockSeconds = 0.f) {
        m_row.reset();  // an override puts back the row it found: the old one goes first
        m_row = std::make_unique<GameRegistryOverride>(game, GameRegistryEntry{probeFactory(game), nullptr});
        ProbeGame::s_outcome = outcome;
        ProbeGame::s_ends = 0;
        ProbeGame::s_clockSeconds = clockSeconds;
        return start(game, mgtest::progressText({2})) && openGate(1) && pressStart();
    }
    bool probeShown() {
        for (const engine::DumpNode& n : dump()) {
            if (n.type == "ProbeGame") return true;
        }
        return false;
    }
    bool playing() { return hasText(kPlaying); }
    void endTap() { tap(375.f, 150.f); }
    void TearDown() override {
        mgtest::GameHarness::TearDown();
        m_row.reset();
        ProbeGame::s_clockSeconds = 0.f;
    }
    int logLinesWith(const std::string& text) {
        int n = 0;
        for (const std::string& line : app().logLines()) n += line.find(text) != std::string::npos;
        return n;
    }

    std::unique_ptr<GameRegistryOverride> m_row;
};

frame::LevelOutcome passed(int done, int total, int pass) { return frame::outcomeOf(done, total, pass); }

}  // namespace

// The countdown of the row's kind: the turning card holds play back 3.4 s; the others start it
// with the layer.
TEST_F(PlayLayerProbe, PlayStartsWhenTheRowsCountdownSays) {
    const struct {
        const char* kind;
        int game;
        bool cardShown;
        bool playingAtOnce;
    } cases[] = {{"turning card", 3, true, false}, {"ticks at once", 6, false, true}, {"none", 9, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(enter(c.game, passed(1, 1, 1)));
        ASSERT_TRUE(probeShown());
        EXPECT_EQ(mgtest::visibleImage(dump(), "main/reverse.png") != nullptr, c.cardShown);
        EXPECT_EQ(playing(), c.playingAtOnce);
        wait(1.f);
        EXPECT_EQ(playing(), c.playingAtOnce) << "1 s in";
        wait(2.8f);
        EXPECT_TRUE(playing()) << "after the card's last tick";
        EXPECT_NE(mgtest::visibleImage(dump(), "main/pause.png"), nullptr) << "with its pause button";
    }
}

// The back key in play, by the row: the pause panel opens and closes, the level is left at
// once (nothing sent), or nothing happens.
TEST_F(PlayLayerProbe, TheBackKeyInPlayFollowsTheRow) {
    enum class Reaction { PausePanel, LeavesLevel, Nothing };
    const struct {
        const char* kind;
        int game;
        Reaction reaction;
    } cases[] = {{"pause toggle", 3, Reaction::PausePanel},
                 {"leave the level", 2, Reaction::LeavesLevel},
                 {"ignored", 9, Reaction::Nothing}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(enter(c.game, passed(1, 1, 1)));
        wait(4.f);
        ASSERT_TRUE(playing());
        keyBack();
        wait(0.6f);
        EXPECT_EQ(hasText("游戏暂停"), c.reaction == Reaction::PausePanel);
        EXPECT_EQ(probeShown(), c.reaction != Reaction::LeavesLevel);
        if (c.reaction == Reaction::PausePanel) {
            keyBack();
            wait(0.2f);
            EXPECT_FALSE(hasText("游戏暂停")) << "a second press closes it";
        }
        if (c.reaction == Reaction::LeavesLevel) {
            EXPECT_EQ(gateStates()[0], 2) << "the map is back";
        }
        EXPECT_TRUE(host().requests().empty());
    }
}

// The result card of the row's form, built from the outcome the game handed in.
TEST_F(PlayLayerProbe, TheResultCardTakesTheRowsForm) {
    frame::LevelOutcome marks = passed(5, 7, 5);
    marks.marks = {true, true, false, true, true, false, true};
    const struct {
        const char* form;
        int game;
        frame::LevelOutcome outcome;
        const char* image;  // shown by this form only
        int count;
    } cases[] = {{"answer marks", 1, marks, "main/scuess.png", 5},
                 {"pass bar", 3, passed(8, 10, 6), "main/finishEndPoint.png", 1},
                 {"pass info", 4, passed(8, 10, 6), "game4/passInfo.png", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        ASSERT_TRUE(enter(c.game, c.outcome));
        wait(4.f);
        endTap();
        wait(3.f);  // the reply (0.3 s) and the card's animations
        ASSERT_EQ(host().requests().size(), 1u);
        EXPECT_EQ(host().requests()[0].stars, 1) << "passed, not full";
        const std::vector<engine::DumpNode> nodes = dump();
        EXPECT_EQ(mgtest::countImage(nodes, c.image), c.count) << c.image;
        for (const char* other : {"main/finishEndPoint.png", "game4/passInfo.png", "main/scuess.png"}) {
            if (std::string(other) != c.image) {
                EXPECT_EQ(mgtest::countImage(nodes, other), 0) << other;
            }
        }
    }
}

// The request: one per level however often the game ends it, the grade by the row's rule (or the
// game's own), none for a failed level of a row that asks nothing then (its card comes at once),
// none from a level that is leaving.
TEST_F(PlayLayerProbe, OneRequestPerLevelByTheRowsRules) {
    frame::LevelOutcome own = passed(3, 4, 4);
    own.stars = 1;
    const struct {
        const char* rule;
        int game;
        frame::LevelOutcome outcome;
        size_t requests;
        int stars;
        bool cardAtOnce;
    } cases[] = {
        {"full score, pass then full", 3, passed(10, 10, 6), 1, 3, false},
        {"below the pass mark", 3, passed(5, 10, 6), 1, 0, false},
        {"the game's own grade", 5, own, 1, 1, false},
        {"a failed level that asks nothing", 9, passed(2, 10, 6), 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        ASSERT_TRUE(enter(c.game, c.outcome));
        host().replyOnDemand();
        wait(4.f);
        endTap();
        endTap();  // a second end in the same level
        EXPECT_EQ(ProbeGame::s_ends, 1) << "the skeleton takes one end";
        ASSERT_EQ(host().requests().size(), c.requests);
        if (c.requests) {
            EXPECT_EQ(host().requests()[0].stars, c.stars);
            EXPECT_EQ(host().requests()[0].game, std::to_string(c.game));
            EXPECT_EQ(host().requests()[0].gate, "1");
        }
        wait(0.5f);
        EXPECT_EQ(mgtest::visibleImage(dump(), "game1/resultBg.png") != nullptr, c.cardAtOnce)
            << "the card before any reply";
        host().reply();
        host().reply();  // a second reply shows nothing more
        wait(1.f);
        EXPECT_EQ(mgtest::countImage(dump(), "game1/resultBg.png"), 1) << "one card";
        EXPECT_EQ(host().requests().size(), c.requests);
    }
}

TEST_F(PlayLayerProbe, ALevelLeftThroughThePausePanelSendsNothing) {
    ASSERT_TRUE(enter(3, passed(10, 10, 6)));
    wait(4.f);
    keyBack();
    wait(0.2f);
    ASSERT_TRUE(tapText("退出"));
    endTap();  // lands on the map or the sliding layer
    wait(1.f);
    EXPECT_EQ(ProbeGame::s_ends, 0);
    EXPECT_FALSE(probeShown());
    EXPECT_TRUE(host().requests().empty());
}

// Once the request is out the host has the result: a level left through the pause panel before
// the answer (the panel opens on going to the background in every game) still raises its gate
// when the answer comes, and the map shows it.
TEST_F(PlayLayerProbe, ALevelLeftBeforeTheAnswerKeepsItsResult) {
    for (int game = 1; game <= 10; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        frame::LevelOutcome full = passed(10, 10, 6);
        full.stars = 3;  // game 5 grades itself
        ASSERT_TRUE(enter(game, full));
        host().replyOnDemand();
        wait(4.f);
        endTap();
        ASSERT_EQ(host().requests().size(), 1u);
        EXPECT_EQ(host().requests()[0].stars, 3);
        wait(0.2f);
        background();
        foreground();  // back from the background, the panel waits
        wait(0.2f);
        ASSERT_TRUE(tapText("退出")) << "the pause panel over the ended level";
        wait(1.f);
        ASSERT_FALSE(probeShown());
        std::vector<int> states = gateStates();
        EXPECT_EQ(states[0], 2) << "nothing rises before the answer";
        EXPECT_EQ(states[1], 1);
        host().reply();
        wait(0.5f);
        states = gateStates();
        EXPECT_EQ(states[0], 4) << "full score, as the host stored it";
        EXPECT_EQ(states[1], 2) << "the next gate opens";
        EXPECT_EQ(mgtest::visibleImage(dump(), "game1/resultBg.png"), nullptr) << "no card on the map";
        ASSERT_TRUE(openGate(2)) << "the opened gate can be played at once";
    }
}

// The answer can come while the map is hidden behind a new level (a restart from the pause panel
// of a passed level): it raises the gate, and the map, still hidden, leaves the back key to the
// level, where it opens the pause panel rather than ending the app.
TEST_F(PlayLayerProbe, ALateAnswerBehindARestartedLevelLeavesTheBackKeyToIt) {
    ASSERT_TRUE(enter(1, passed(10, 10, 6)));
    host().replyOnDemand();
    wait(4.f);
    endTap();
    ASSERT_EQ(host().requests().size(), 1u);
    wait(0.2f);
    background();
    foreground();
    wait(0.2f);
    ASSERT_TRUE(tapText("重新开始")) << "the pause panel over the ended level";
    wait(1.f);
    ASSERT_TRUE(probeShown()) << "the level again";
    host().reply();
    wait(4.f);  // past the new level's countdown
    ASSERT_TRUE(playing());
    keyBack();
    wait(0.3f);
    EXPECT_FALSE(ended()) << "the back key in a level does not end the app";
    ASSERT_TRUE(tapText("退出")) << "it opens the pause panel";
    wait(1.f);
    const std::vector<int> states = gateStates();
    EXPECT_EQ(states[0], 4) << "back on the map, the answer has applied";
    EXPECT_EQ(states[1], 2);
}

// A level clock that runs out ends the level; the run log says "时间到...." only for the rows
// that log it (games 4 and 7).
TEST_F(PlayLayerProbe, TheClockRunningOutIsLoggedByTheRowsThatSaySo) {
    const struct {
        int game;
        int lines;
    } cases[] = {{3, 0}, {4, 1}, {7, 1}, {9, 0}, {10, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("game " + std::to_string(c.game));
        ASSERT_TRUE(enter(c.game, passed(0, 10, 6), 5.f));
        wait(3.5f);  // the countdown, where the row has one
        ASSERT_TRUE(playing());
        EXPECT_EQ(ProbeGame::s_ends, 0);
        app().clearLog();
        wait(5.5f);
        EXPECT_EQ(ProbeGame::s_ends, 1) << "the clock ended the level";
        EXPECT_EQ(logLinesWith("时间到...."), c.lines);
    }
}
