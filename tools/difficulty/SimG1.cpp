// Game 1, memory blocks: the marked blocks are covered before the mission comes, so a task is
// right only when every marked place is held in pattern memory (with a little extra load for
// each kind beyond the first two: features bound to places). Each pick is a choice among the
// board's cells and an aimed tap.

#include <memory>
#include <numeric>
#include <set>

#include "core/g1/G1_MemoryFight.h"
#include "core/shell/GameRegistry.h"
#include "data/DataParse.h"
#include "tests/kit/bots/G1Bot.h"
#include "tools/difficulty/Hand.h"
#include "tools/difficulty/LayerEyes.h"
#include "tools/difficulty/Level.h"

namespace sim {

namespace {

constexpr double kSlip = 0.02;         // a slip of the finger or a lapse, at any load
constexpr double kCellPoints = 150.0;  // a block on screen, about; the reach is a board's width
constexpr double kReachPoints = 450.0;

// Every round of a level seeds from the one given to the layer (round k: it + k): the level's,
// so the same person meets the same boards in every run.
long g_levelSeed = 1;

engine::Layer* createPinned(DataParse& data, int gate) {
    G1_MemoryFight* layer = G1_MemoryFight::create(data.record<G1_Data>(), gate);
    if (layer) layer->pinDraws(g_levelSeed);
    return layer;
}

}  // namespace

void prepareG1(Level& level) {
    // The game's own factory, with the level's draws pinned from the moment the layer exists.
    static const std::unique_ptr<GameRegistryOverride> pinned =
        std::make_unique<GameRegistryOverride>(1, gameRowWithFactory(1, createPinned));
    g_levelSeed = level.seed;
}

std::string playG1(Level& level) {
    const std::shared_ptr<const G1_Data> record = DataParse::getInstance()->record<G1_Data>();
    if (!record) {
        return "game 1: no level record";
    }
    Player& person = level.player;
    std::set<int> wrong;
    int cells = 9;
    for (size_t t = 0; t < record->listStep.size(); ++t) {
        const G1_Data::_data& task = *record->listStep[t];
        const int marked = std::accumulate(task.units.begin(), task.units.end(), 0);
        int kinds = 0;
        for (int u : task.units) kinds += u > 0 ? 1 : 0;
        cells = task.size[0] * task.size[1];
        const double load = marked + person(kExtraKindLoad) * std::max(0, kinds - 2);
        if (!person.chance(holds(load, kPatternMemory * person.skill(), kSlip, person(kMemorySlope)))) {
            wrong.insert(static_cast<int>(t));
        }
    }
    Hand hand;
    hand.over = levelOver;
    hand.think = [&person, cells](float, float) { return person.time(hick(cells) + fitts(kReachPoints, kCellPoints)); };
    const g1bot::LevelPlay play =
        g1bot::playLevel(withHand(layerEyes<G1_MemoryFight>(level.session), hand), wrong, 600.f);
    return play.ok ? "" : "game 1 bot: " + play.error;
}

}  // namespace sim
