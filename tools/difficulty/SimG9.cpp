// Game 9, block elimination: compare the play board with the target, find a group that is gone
// and tap it, until the boards match. Each removal is one comparison of the two boards: a search
// over their cells, and a chance of picking the wrong group that grows with the groups to tell
// apart (a set-size effect, as in visual search errors). A map is right when every removal is.

#include <memory>
#include <vector>

#include "core/g9/G9_BlockCrash.h"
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

}  // namespace

std::string playG9(Level& level) {
    const std::shared_ptr<const G9_Data> record = DataParse::getInstance()->record<G9_Data>();
    G9_BlockCrash* game = mgtest::findLayer<G9_BlockCrash>();
    if (!record || !game) {
        return "game 9: no running level";
    }
    game->pinDraws(level.seed);
    Player& person = level.player;
    std::vector<int> fail;
    double cells = 9.0;
    for (size_t m = 0; m < record->maps.size(); ++m) {
        const G9_Data::_data& map = *record->maps[m];
        const int remove = map.target_map - map.bace_map;
        const int groups = map.units_number - map.bace_map;
        cells = map.cols * map.rows;
        bool right = true;
        for (int r = 0; r < remove && right; ++r) {
            right = !person.chance((kSlip + kPerGroupError * groups + (r > 0 ? kFallError : 0.0)) / person.skill());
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
