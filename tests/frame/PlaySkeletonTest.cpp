// What the level skeleton does for every game by its table row: the refusal of a record the game
// cannot play, and the back key while the start countdown runs.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/g1/G1_MemoryFight.h"
#include "core/g10/G10_NumberStack.h"
#include "core/g2/G2_ScrollBall.h"
#include "core/g3/G3_ColorMixture.h"
#include "core/g4/G4_StackDisk.h"
#include "core/g5/G5_Plumber.h"
#include "core/g6/G6_AvoidBomb.h"
#include "core/g7/G7_SymbolRec.h"
#include "core/g8/G8_NumberLetter.h"
#include "core/g9/G9_BlockCrash.h"
#include "core/shell/GameRegistry.h"
#include "data/DataParse.h"
#include "data/GameData.h"
#include "engine/platform/SceneDump.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameHarness.h"

namespace {

class PlaySkeleton : public mgtest::GameHarness {
protected:
    bool shows(const std::string& type) {
        for (const engine::DumpNode& n : dump()) {
            if (n.type == type) return true;
        }
        return false;
    }
    bool pausePanelShown() { return hasText("游戏暂停"); }
};

// The seed game 9's factory pins on the layers it makes.
long s_g9Seed = 0;

engine::Layer* pinnedG9(DataParse& data, int gate) {
    G9_BlockCrash* layer = G9_BlockCrash::create(data.record<G9_Data>(), gate);
    if (layer) layer->pinDraws(s_g9Seed);
    return layer;
}

// The last seed the running level logged (any long, negative too), none when it logged none.
std::optional<long> loggedSeed(const std::vector<std::string>& lines) {
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const size_t at = line->find("seedDraws");
        const size_t seed = line->rfind("] seed ");
        if (at != std::string::npos && seed != std::string::npos) return std::stol(line->substr(seed + 7));
    }
    return std::nullopt;
}

// A record straight from its constructor: no entry, no tasks. Every layer must refuse it.
template <class Layer, class Record>
bool refusesEmptyRecord() {
    Layer* layer = Layer::create(std::make_shared<const Record>(), 1);
    return layer == nullptr;
}

}  // namespace

TEST_F(PlaySkeleton, EveryGameRefusesARecordItCannotPlayAtInit) {
    ASSERT_TRUE(start(3, mgtest::progressText({2})));
    const struct {
        int game;
        std::function<bool()> refuses;
    } cases[] = {
        {1, refusesEmptyRecord<G1_MemoryFight, G1_Data>},  {2, refusesEmptyRecord<G2_ScrollBall, G2_Data>},
        {3, refusesEmptyRecord<G3_ColorMixture, G3_Data>}, {4, refusesEmptyRecord<G4_StackDisk, G4_Data>},
        {5, refusesEmptyRecord<G5_Plumber, G5_Data>},      {6, refusesEmptyRecord<G6_AvoidBomb, G6_Data>},
        {7, refusesEmptyRecord<G7_SymbolRec, G7_Data>},    {8, refusesEmptyRecord<G8_NumberLetter, G8_Data>},
        {9, refusesEmptyRecord<G9_BlockCrash, G9_Data>},   {10, refusesEmptyRecord<G10_NumberStack, G10_Data>},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.refuses()) << "game " << c.game;
        EXPECT_TRUE(app().logContains("game " + std::to_string(c.game) + ": level refused")) << "game " << c.game;
    }
}

// The back key 1 s into the countdown: games 4, 7 and 10 open the pause panel, game 2 leaves the
// level; the others (their keys come on with play) do nothing.
TEST_F(PlaySkeleton, TheBackKeyDuringTheCountdownWorksWhereTheTableSaysSo) {
    enum class Reaction { Nothing, PausePanel, LeavesLevel };
    const struct {
        int game;
        const char* layer;
        Reaction reaction;
    } cases[] = {
        {1, "G1_MemoryFight", Reaction::Nothing},  {2, "G2_ScrollBall", Reaction::LeavesLevel},
        {3, "G3_ColorMixture", Reaction::Nothing}, {4, "G4_StackDisk", Reaction::PausePanel},
        {5, "G5_Plumber", Reaction::Nothing},      {7, "G7_SymbolRec", Reaction::PausePanel},
        {8, "G8_NumberLetter", Reaction::Nothing}, {10, "G10_NumberStack", Reaction::PausePanel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("game " + std::to_string(c.game));
        ASSERT_TRUE(start(c.game, mgtest::progressText({2})));
        ASSERT_TRUE(openGate(1));
        ASSERT_TRUE(pressStart());
        wait(0.6f);
        ASSERT_TRUE(shows(c.layer));
        keyBack();
        wait(0.6f);
        EXPECT_EQ(pausePanelShown(), c.reaction == Reaction::PausePanel);
        EXPECT_EQ(shows(c.layer), c.reaction != Reaction::LeavesLevel);
    }
}

// A level whose draws come from the clock logs its seed; the same level pinned to that seed plays
// the same board (the game layer's dump, frame for frame). Game 9 draws its first map on its
// first frame, so its factory pins it; games 1 and 7 are pinned during the countdown.
TEST_F(PlaySkeleton, ALevelSeededFromTheClockReplaysFromItsLoggedSeed) {
    const struct {
        int game;
        float lookAfter;  // seconds after the start button: the board is up
        std::function<PlayLayer*()> layer;
    } cases[] = {
        {1, 6.f, [] { return static_cast<PlayLayer*>(mgtest::findLayer<G1_MemoryFight>()); }},
        {7, 5.f, [] { return static_cast<PlayLayer*>(mgtest::findLayer<G7_SymbolRec>()); }},
        {9, 1.f, [] { return static_cast<PlayLayer*>(mgtest::findLayer<G9_BlockCrash>()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("game " + std::to_string(c.game));
        ASSERT_TRUE(start(c.game, mgtest::progressText({2})));
        ASSERT_TRUE(openGate(1));
        app().clearLog();
        ASSERT_TRUE(pressStart());
        wait(c.lookAfter - 0.4f);
        ASSERT_NE(c.layer(), nullptr);
        const std::string played = engine::dumpScene(c.layer());
        const std::optional<long> logged = loggedSeed(app().logLines());
        ASSERT_TRUE(logged.has_value()) << "the level logs the seed it drew from";
        const long seed = *logged;

        // Pinned to the logged seed the level plays again as it did; pinned to others (the clock
        // may not have moved on since) it plays another board.
        const auto replay = [&](long pin) {
            if (!start(c.game, mgtest::progressText({2}))) return std::string("(not started)");
            s_g9Seed = pin;
            const GameRegistryOverride pinned(9, gameRowWithFactory(9, pinnedG9));
            if (!openGate(1) || !pressStart() || !c.layer()) return std::string("(no level)");
            if (c.game != 9) c.layer()->pinDraws(pin);
            wait(c.lookAfter - 0.4f);
            return c.layer() ? engine::dumpScene(c.layer()) : std::string("(level gone)");
        };
        EXPECT_EQ(replay(seed), played);
        // Gate 1's boards are small, so one other seed may happen to draw the same one.
        bool anotherDiffers = false;
        for (long k = 1; k <= 4 && !anotherDiffers; ++k) anotherDiffers = replay(seed + 1000 * k) != played;
        EXPECT_TRUE(anotherDiffers) << "four other seeds all played the same board";
    }
}
