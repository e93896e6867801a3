// Game 2, rolling balls: multiple-object tracking. A task is tracked right when its balls to
// follow fit the tracking capacity at the task's top speed (about 8 at the slowest, falling
// towards one as they speed up; larger for balls that look distinct), crowded a little by the
// balls that join them after the first seconds; a lost task taps a neighbour instead of one of
// its targets (the usual swap).

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "core/g2/G2_ScrollBall.h"
#include "data/DataParse.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/bots/G2Bot.h"
#include "tools/difficulty/Hand.h"
#include "tools/difficulty/LayerEyes.h"
#include "tools/difficulty/Level.h"

namespace sim {

namespace {

constexpr double kPointsPerSpeedUnit = 4.6;  // a speed of 20 in the level file rolls ~ 92 points/s
constexpr double kSlip = 0.02;
constexpr double kBallPoints = 90.0;
constexpr double kReachPoints = 400.0;
constexpr double kRecall = 0.3;  // finding the remembered place again after the covers came on

}  // namespace

std::string playG2(Level& level) {
    const std::shared_ptr<const G2_Data> record = DataParse::getInstance()->record<G2_Data>();
    G2_ScrollBall* game = mgtest::findLayer<G2_ScrollBall>();
    if (!record || !game) {
        return "game 2: no running level";
    }
    game->pinDraws(level.seed);
    Player& person = level.player;
    std::set<int> lost;
    for (size_t t = 0; t < record->listStep.size(); ++t) {
        const G2_Data::_data& task = *record->listStep[t];
        const double top = *std::max_element(task.speed.begin(), task.speed.end()) * kPointsPerSpeedUnit;
        const double capacity =
            person(kDistinctBalls) * person.skill() * (1.0 + (kTrackMax - 1.0) / (1.0 + top / person(kTrackHalfSpeed)));
        const double load = task.first_units + person(kTrackPerDistractor) * task.second_units;
        if (!person.chance(holds(load, capacity, kSlip, person(kTrackSlope)))) {
            lost.insert(static_cast<int>(t));
        }
    }
    level.session.wait(3.f);  // the rest of the countdown
    const mgtest::BotDriver eyes = layerEyes<G2_ScrollBall>(level.session);
    int task = -1, lastRemain = -1;
    Hand hand;
    hand.over = levelOver;
    hand.think = [&person](float, float) { return person.time(kRecall + fitts(kReachPoints, kBallPoints)); };
    hand.aim = [&, eyes](float& x, float& y) {
        const std::vector<engine::DumpNode> nodes = eyes.dump();
        const int remain = g2bot::remainCount(nodes);
        if (lastRemain < 0 || remain >= lastRemain) {
            ++task;
        }
        lastRemain = remain;
        // A lost task goes wrong on its last ball: the ones held surely are tapped first.
        if (remain != 1 || !lost.count(task)) {
            return;
        }
        // The ball this one was swapped with: the nearest other covered ball.
        float best = 1e9f;
        const float aimedX = x, aimedY = y;
        for (const g2bot::SeenBall& b : g2bot::readBalls(nodes)) {
            const float d = std::hypot(b.x - aimedX, b.y - aimedY);
            if (b.covered && !b.marked && d > 20.f && d < best) {
                best = d;
                x = b.x;
                y = b.y;
            }
        }
    };
    const g2bot::LevelPlay play = g2bot::playLevel(withHand(eyes, hand), 2, 300.f);
    return play.ok ? "" : "game 2 bot: " + play.error;
}

}  // namespace sim
