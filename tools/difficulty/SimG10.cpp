// Game 10, number blocks: find settled blocks that add up to the target while more keep falling.
// The first tap of a selection waits for the sum to be found (mental addition by the target's
// size, plus a look over each block on the board for a complement by its value); a wrong try
// (more likely with larger targets) costs the search again. The next taps of the selection are
// aimed taps. A group block must be worked out first: a one-digit fact, a two-digit subtraction
// or a truncating division, the last two slow and where people slip (a slip costs the search
// again).
//
// It also measures what the player meets: the longest stretch a target stood that no selection
// of the resting blocks could make (the level's "dead" seconds).

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/g10/G10Rules.h"

#include "core/g10/G10_NumberStack.h"
#include "data/DataParse.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/bots/G10Bot.h"
#include "tools/difficulty/Hand.h"
#include "tools/difficulty/LayerEyes.h"
#include "tools/difficulty/Level.h"

namespace sim {

namespace {

constexpr double kTermsPerUnit = 0.2;  // a target of 15 is about three terms to keep in mind
constexpr double kSlip = 0.05;         // a sum slip however small the target (Ashcraft 1992)
constexpr double kNextTerm = 0.25;     // adding the next block to the running sum
constexpr double kBlockPoints = 100.0, kReachPoints = 350.0;
constexpr double kOneDigitFactError = 0.03;  // one-digit sums and products (Campbell & Graham 1985)
constexpr int kLookEveryFrames = 30;         // how often the dead-target clock looks at the board

// The expression of the group block under (x, y), "" when none is there.
std::string groupTextAt(const std::vector<engine::DumpNode>& nodes, float x, float y) {
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
        const engine::DumpNode& n = nodes[i];
        if (n.image().find("shuzizu") == std::string::npos || !n.contains(x, y)) continue;
        const engine::DumpNode& label = nodes[i + 1];
        if (label.depth == n.depth + 1 && label.has("text")) return label.text();
    }
    return std::string();
}

// Seconds to work out a group block's value and the chance of getting it wrong.
void groupCost(const Player& person, const std::string& text, double& seconds, double& slip) {
    seconds = 0.0;
    slip = 0.0;
    int a = 0, b = 0;
    char op = 0;
    if (std::sscanf(text.c_str(), "%d  %c  %d", &a, &op, &b) != 3) return;
    switch (op) {
    case '/':
        seconds = person(kDivideTime);
        slip = (b != 0 && a % b != 0) ? person(kDivideSlip) : kOneDigitFactError;
        break;
    case '-':
        seconds = a >= 10 ? kSubtractTwoDigit : kMultiplyFact;
        slip = a >= 10 ? kSubtractError : kOneDigitFactError;
        break;
    default:
        seconds = kMultiplyFact;
        slip = kOneDigitFactError;
        break;
    }
}

// Whether some resting blocks add up to the board's target.
bool targetMakeable(const g10bot::SeenBoard& board) {
    std::vector<int> values;
    for (const g10bot::SeenBlock& b : board.blocks) values.push_back(b.value);
    return board.target <= 0 || g10::canMake(values, board.target);
}

}  // namespace

std::string playG10(Level& level) {
    G10_NumberStack* game = mgtest::findLayer<G10_NumberStack>();
    const std::shared_ptr<const G10_Data> record = DataParse::getInstance()->record<G10_Data>();
    if (!game || !record) {
        return "game 10: no running level";
    }
    game->pinDraws(level.seed);
    Player& person = level.player;
    mgtest::GameSession& session = level.session;
    session.wait(3.1f);  // the rest of the countdown
    const mgtest::BotDriver eyes = layerEyes<G10_NumberStack>(session);
    // The dead-target clock: frames since the target on screen became unmakeable.
    mgtest::BotDriver watched = eyes;
    int sinceLook = 0, deadFrames = 0, longestDead = 0, deadTarget = -1;
    watched.frames = [eyes, &sinceLook, &deadFrames, &longestDead, &deadTarget](int frames) {
        for (int left = frames; left > 0;) {
            const int step = std::min(left, kLookEveryFrames - sinceLook);
            eyes.frames(step);
            left -= step;
            sinceLook += step;
            if (deadFrames > 0) deadFrames += step;
            if (sinceLook < kLookEveryFrames) continue;
            sinceLook = 0;
            const g10bot::SeenBoard board = g10bot::readBoard(eyes.dump());
            const bool makeable = targetMakeable(board);
            if (makeable || board.target != deadTarget) {
                deadFrames = 0;
                deadTarget = -1;
            }
            if (!makeable && deadFrames == 0) {
                deadFrames = 1;
                deadTarget = board.target;
            }
            longestDead = std::max(longestDead, deadFrames);
        }
    };
    Hand hand;
    hand.over = levelOver;
    hand.think = [&person, eyes](float x, float y) {
        const std::vector<engine::DumpNode> nodes = eyes.dump();
        const g10bot::SeenBoard board = g10bot::readBoard(nodes);
        const double aimed = fitts(kReachPoints, kBlockPoints);
        const double search =
            kAddBase + kAddPerUnit * std::max(0, board.target) + person(kSumSearchPerBlock) * board.blocks.size();
        double group = 0.0, slip = 0.0;
        groupCost(person, groupTextAt(nodes, x, y), group, slip);
        double t = person.time((board.sum != 0 ? kNextTerm : search) + group + aimed);
        if (person.chance(slip)) t += person.time(group + search);  // the value was wrong: worked out again
        if (board.sum != 0 || board.target < 0) {
            return t;
        }
        while (!person.chance(
            holds(kTermsPerUnit * board.target, kObjectMemory * person.skill(), kSlip, person(kMemorySlope)))) {
            t += person.time(search);  // tried a set that did not add up; looked again
            if (t > 30.0) break;
        }
        return t;
    };
    const size_t before = session.host().requests().size();
    const g10bot::LevelPlay play = g10bot::playLevel(
        withHand(watched, hand), 1000, [&session, before]() { return session.host().requests().size() > before; },
        1200.f);
    // A count at or above the full-score mark is a full score; at or above the pass mark a pass.
    level.stars = play.cleared >= record->task ? 3 : play.cleared >= record->target ? 1 : 0;
    level.score = play.cleared;
    level.deadSeconds = longestDead / 60.0;
    return play.error.empty() ? "" : "game 10 bot: " + play.error;
}

}  // namespace sim
