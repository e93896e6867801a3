// Game 9, block elimination: compare the play board with the target, find a group that is gone
// and tap it, until the boards match. Each removal is one comparison of the two boards: a search
// over their cells, and a chance of picking the wrong group that grows with the groups to tell
// apart (a set-size effect, as in visual search errors). Every block also shows its group's label
// ("col,row / G-K-t"): where it is legible (about 84 / columns points high) a person matches by
// reading it, which avoids most wrong groups. A map is right when every removal is.

#include <algorithm>
#include <memory>
#include <vector>

#include "core/g9/G9_BlockCrash.h"
#include "core/shell/GameRegistry.h"
#include "data/DataParse.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/bots/G9Bot.h"
#include "tools/difficulty/Hand.h"
#include "tools/difficulty/LayerEyes.h"
#include "tools/difficulty/Level.h"

namespace sim {

namespace {

constexpr double kSlip = 0.02;           // per removal, however small the board
constexpr double kPerGroupError = 0.01;  // each group on the board is one more to confuse
constexpr double kFallError = 0.02;      // after the first removal the blocks above have fallen
constexpr double kCellCompare = 0.06;    // comparing one cell of the two boards
constexpr double kBlockPoints = 100.0, kReachPoints = 350.0;
constexpr double kLabelPointsAtOneColumn = 84.0;  // the label's height is about this over the columns

// Every round of a level seeds from the one given to the layer (round k: it + k): the level's,
// so the same person meets the same boards in every run.
long g_levelSeed = 1;

engine::Layer* createPinned(DataParse& data, int gate) {
    G9_BlockCrash* layer = G9_BlockCrash::create(data.record<G9_Data>(), gate);
    if (layer) layer->pinDraws(g_levelSeed);
    return layer;
}

}  // namespace

void prepareG9(Level& level) {
    // The game's own factory, with the level's draws pinned from the moment the layer exists.
    static const std::unique_ptr<GameRegistryOverride> pinned =
        std::make_unique<GameRegistryOverride>(9, gameRowWithFactory(9, createPinned));
    g_levelSeed = level.seed;
}

std::string playG9(Level& level) {
    const std::shared_ptr<const G9_Data> record = DataParse::getInstance()->record<G9_Data>();
    G9_BlockCrash* game = mgtest::findLayer<G9_BlockCrash>();
    if (!record || !game) {
        return "game 9: no running level";
    }
    Player& person = level.player;
    std::vector<int> fail;
    double cells = 9.0;
    for (size_t m = 0; m < record->maps.size(); ++m) {
        const G9_Data::_data& map = *record->maps[m];
        const int remove = map.target_map - map.bace_map;
        const int groups = map.units_number - map.bace_map;
        cells = map.cols * map.rows;
        const double points = kLabelPointsAtOneColumn / std::max(1, map.cols);
        const double full = person(kLabelLegiblePoints);
        const double legible = std::clamp((points - 0.5 * full) / (0.5 * full), 0.0, 1.0);
        const double lookup = 1.0 - person(kLabelHelp) * legible;
        bool right = true;
        for (int r = 0; r < remove && right; ++r) {
            const double confusion = (kPerGroupError * groups + (r > 0 ? kFallError : 0.0)) * lookup;
            right = !person.chance((kSlip + confusion) / person.skill());
        }
        if (!right) {
            fail.push_back(static_cast<int>(m) + 1);
        }
    }
    Hand hand;
    hand.over = levelOver;
    hand.think = [&person, cells](float, float) {
        return person.time(kHickBase + kCellCompare * cells + fitts(kReachPoints, kBlockPoints));
    };
    G9Bot bot(withHand(layerEyes<G9_BlockCrash>(level.session), hand));
    bot.playStage(fail, 600.f);
    return bot.lastError().empty() ? "" : "game 9 bot: " + bot.lastError();
}

}  // namespace sim
