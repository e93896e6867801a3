// Game 6, avoid the bombs: the bombs are shown, then hidden, and the path is traced from memory.
// Each bomb is held while the bombs fit pattern memory (beyond it, each with the share that fits),
// and a held one is now and then recalled a cell off. A person routes round the bombs they hold,
// so a forgotten or misplaced bomb loses the task only when the way chosen crosses it (about the
// path's share of the free cells); a trace also cuts the corner at a bend beside a bomb now and
// then. The trace is a plan (a choice among the board's blocks) and an aimed move per block.

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "core/g6/G6_AvoidBomb.h"
#include "core/shell/GameRegistry.h"
#include "data/DataParse.h"
#include "tests/kit/bots/G6Bot.h"
#include "tools/difficulty/Level.h"

namespace sim {

namespace {

constexpr double kSlip = 0.01;
constexpr double kPathPlan = 0.6;  // recalling the bombs near the ends and choosing a way round
constexpr double kBlockPoints = 110.0;

// Each board of a level seeds from the one given to the layer (board k: it + k): the level's.
long g_levelSeed = 1;

engine::Layer* createPinned(DataParse& data, int gate) {
    G6_AvoidBomb* layer = G6_AvoidBomb::create(data.record<G6_Data>(), gate);
    if (layer) layer->pinDraws(g_levelSeed);
    return layer;
}

}  // namespace

void prepareG6(Level& level) {
    // The game's own factory, with every level's boards drawn from the level's seed.
    static const std::unique_ptr<GameRegistryOverride> pinned =
        std::make_unique<GameRegistryOverride>(6, gameRowWithFactory(6, createPinned));
    g_levelSeed = level.seed;
}

std::string playG6(Level& level) {
    const std::shared_ptr<const G6_Data> record = DataParse::getInstance()->record<G6_Data>();
    if (!record) {
        return "game 6: no level record";
    }
    Player& person = level.player;
    std::set<int> wrong;
    int size = 4;
    for (size_t t = 0; t < record->listStep.size(); ++t) {
        const G6_Data::_data& task = *record->listStep[t];
        size = task.size;
        const int cells = task.size * task.size;
        const double held = std::min(1.0, kPatternMemory * person.skill() / std::max(1, task.bomb));
        const double onPath = std::min(1.0, (2.0 * task.size - 1.0) / std::max(1, cells - task.bomb));
        // Drift grows with the load on pattern memory.
        const double misplaced = person(kBombMisplaced) * task.bomb / (kPatternMemory * person.skill());
        bool right = !person.chance(kSlip);
        for (int b = 0; b < task.bomb && right; ++b) {
            const bool lost = !person.chance(held) || person.chance(misplaced);
            if (lost && person.chance(onPath)) right = false;
        }
        // Bends with a bomb beside them: about half the bombs next to the way.
        const double bends = 0.5 * task.bomb * onPath;
        if (right && person.chance(1.0 - std::pow(1.0 - person(kCornerCut), bends))) right = false;
        if (!right) {
            wrong.insert(static_cast<int>(t));
        }
    }
    g6bot::Driver driver = g6bot::driverFor(level.session);
    const g6bot::Driver plain = driver;
    driver.down = [plain, &person, size](float x, float y) {
        plain.screen.wait(static_cast<float>(person.time(kPathPlan + hick(size * size))));
        plain.down(x, y);
    };
    driver.move = [plain, &person](float x, float y) {
        plain.screen.wait(static_cast<float>(person.time(fitts(kBlockPoints, kBlockPoints))));
        plain.move(x, y);
    };
    const g6bot::LevelPlay play = g6bot::playLevel(driver, wrong, static_cast<int>(record->listStep.size()), 600.f);
    return play.ok ? "" : "game 6 bot: " + play.error;
}

}  // namespace sim
