// Game 4, stacked disks: the side view stays on screen, so the load is the mental transformation
// into a top view (each disk one more to place, distractor options one more to compare), held
// against visual working memory widened by the picture staying in sight. The answer takes the
// transformation time, a choice among the options and an aimed tap.

#include <cmath>
#include <memory>

#include "core/g4/G4_StackDisk.h"
#include "data/DataParse.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/bots/G4Bot.h"
#include "tools/difficulty/Hand.h"
#include "tools/difficulty/LayerEyes.h"
#include "tools/difficulty/Level.h"

namespace sim {

namespace {

constexpr double kSizeShare[4] = {0.0, 0.0, 0.5, 0.25};  // wrong options that differ by size, per class
constexpr double kSlip = 0.01;                           // a tap on the wrong option for no reason

// Chance of missing the difference of one wrong option of class `cls`.
double missChance(const Player& person, int cls) {
    if (cls == 1) return person(kDisksMissOrder);
    const double size = kSizeShare[cls];
    return size * person(kDisksMissSize) + (1.0 - size) * person(kDisksMissSalient);
}

constexpr double kOptionPoints = 200.0, kReachPoints = 350.0;

}  // namespace

std::string playG4(Level& level) {
    G4_StackDisk* game = mgtest::findLayer<G4_StackDisk>();
    const std::shared_ptr<const G4_Data> record = DataParse::getInstance()->record<G4_Data>();
    if (!game || !record) {
        return "game 4: no running level";
    }
    game->pinDraws(level.seed);
    Player& person = level.player;
    const int cls = std::max(1, std::min(3, record->stage_class));
    level.session.wait(3.1f);  // the rest of the countdown
    const mgtest::BotDriver eyes = layerEyes<G4_StackDisk>(level.session);
    Hand hand;
    hand.over = levelOver;
    g4bot::SeenQuestion seen;
    hand.think = [&, eyes](float, float) {
        seen = g4bot::readQuestion(eyes.dump());
        const int disks = static_cast<int>(seen.stack.size());
        const int options = static_cast<int>(seen.options.size());
        return person.time(person(kDiskPlace) * disks + person(kOptionCheck) * options + hick(options) +
                           fitts(kReachPoints, kOptionPoints));
    };
    int answered = 0;
    hand.aim = [&](float& x, float& y) {
        const int options = static_cast<int>(seen.options.size());
        const double miss = missChance(person, cls) * (answered > 0 ? person(kDisksMarksTeach) : 1.0) / person.skill();
        ++answered;
        // The wrong options that look like the right one; the pick is one of those or the right one.
        int alike = 0;
        for (int o = 1; o < options; ++o) alike += person.chance(miss) ? 1 : 0;
        const bool right = person.chance(1.0 - kSlip) && person.below(alike + 1) == 0;
        if (options < 2 || right) {
            return;
        }
        // A wrong pick: one of the other options.
        std::vector<const g4bot::SeenOption*> others;
        for (const g4bot::SeenOption& o : seen.options) {
            if (std::hypot(o.x - x, o.y - y) > 5.f) others.push_back(&o);
        }
        if (!others.empty()) {
            const g4bot::SeenOption* o = others[static_cast<size_t>(person.below(static_cast<int>(others.size())))];
            x = o->x;
            y = o->y;
        }
    };
    const g4bot::LevelRun run = g4bot::playLevel(withHand(eyes, hand), {}, 400.f);
    return run.unanswerable > 0 ? "game 4 bot: a question no option answers" : "";
}

}  // namespace sim
