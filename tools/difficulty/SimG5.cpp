// Game 5, pipes: a sliding puzzle. A person plans a few slides ahead; each slide takes a look and
// a swipe, and a slide chosen while the rest of the way is still beyond the planning horizon is
// a guess that goes the wrong way now and then (the slide back costs another).

#include <algorithm>

#include "core/g5/G5Rules.h"
#include "core/g5/G5_Plumber.h"
#include "engine/io/UserDefault.h"
#include "tests/kit/bots/G5Bot.h"
#include "tools/difficulty/LayerEyes.h"
#include "tools/difficulty/Level.h"

namespace sim {

namespace {

constexpr double kFarPlanCost = 0.15;  // each slide beyond the horizon slows the plan by this share
constexpr double kMaxGuessError = 0.4;
constexpr int kWindows = 360;  // the level file's map list, from which the device draws a window

}  // namespace

// The device draws the window of four boards at random; the same level draws the same window.
void prepareG5(Level& level) {
    engine::UserDefault::getInstance()->setIntegerForKey("game5_start_index", level.player.below(kWindows));
}

std::string playG5(Level& level) {
    Player& person = level.player;
    mgtest::GameSession& session = level.session;
    session.wait(3.5f);  // the countdown and the first board's build
    const mgtest::BotDriver eyes = layerEyes<G5_Plumber>(session);
    const auto swipe = [&](const g5bot::Swipe& asked) {
        const g5bot::SeenBoard seen = g5bot::readBoard(eyes.dump());
        const g5::Solution rest = g5::solve(seen.board, 30, 200000);
        const double beyond = std::max(0.0, static_cast<double>(rest.slides.size()) - kPlanDepth * person.skill());
        eyes.wait(static_cast<float>(person.time(kSecondsPerSlide * (1.0 + kFarPlanCost * beyond))));
        g5bot::Swipe s = asked;
        if (person.chance(std::min(kMaxGuessError, person(kSlideGuessError) * beyond))) {
            s.x2 = 2.f * s.x1 - s.x2;  // the other way
            s.y2 = 2.f * s.y1 - s.y2;
        }
        session.touchDown(s.x1, s.y1);
        session.touchMove(0.5f * (s.x1 + s.x2), 0.5f * (s.y1 + s.y2));
        session.touchMove(s.x2, s.y2);
        session.touchUp(s.x2, s.y2);
        return 4;
    };
    const g5bot::LevelPlay play = g5bot::playLevel(eyes, swipe, 900.f);
    if (!play.resultShown) {
        return std::string("game 5 bot: no result card") + (play.stuck ? " (stuck)" : "");
    }
    return "";
}

}  // namespace sim
