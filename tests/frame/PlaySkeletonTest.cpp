// What the level skeleton does for every game by its table row: the refusal of a record the game
// cannot play, and the back key while the start countdown runs.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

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
#include "data/GameData.h"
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

// A record straight from its constructor: no entry, no tasks. Every layer must refuse it.
template <class Layer, class Record>
bool refusesEmptyRecord() {
    Layer* layer = Layer::create(std::make_shared<const Record>());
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
