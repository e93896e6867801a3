#pragma once
// A typical adult as a handful of numbers from well-known studies, and the few formulas that turn
// a gate's load (blocks, balls, symbols, bombs...) into a response time and a chance of error.
// Not calibrated on our players: read what it says as an ordering of gates, not as their rates.
//
// A player carries a skill factor (1 typical; lognormal across players): capacities scale with it,
// times divide by it.

#include <cmath>
#include <random>

namespace sim {

// --- Response times (seconds) ---------------------------------------------------------------------
// Hick-Hyman law RT = a + b log2(n + 1): Hick 1952, Hyman 1953 (a ~ 0.2 s, b ~ 0.15 s/bit).
constexpr double kHickBase = 0.20;
constexpr double kHickPerBit = 0.15;
// Fitts's law MT = a + b log2(D / W + 1) for a finger on a phone: MacKenzie 1992; Bi et al. 2013
// (FFitts, a ~ 0.1 s, b ~ 0.12 s/bit).
constexpr double kFittsBase = 0.10;
constexpr double kFittsPerBit = 0.12;
// Response times are right-skewed: lognormal spread of about 0.25 (Luce 1986, Response Times).
constexpr double kTimeSpread = 0.25;

// --- Memory ---------------------------------------------------------------------------------------
// Visual working memory holds about 3-4 objects with their features: Luck & Vogel 1997; Cowan 2001.
constexpr double kObjectMemory = 3.5;
// Pattern (location) memory holds about 7-9 cells of a grid: Della Sala et al. 1999, Visual Patterns Test.
constexpr double kPatternMemory = 7.0;
// Recall falls off over about one item beyond capacity (the logistic's width), as span curves do.
constexpr double kMemorySlope = 1.0;

// --- Tracking -------------------------------------------------------------------------------------
// Multiple-object tracking: 4-5 targets at slow speed (up to 8 when very slow), falling to ~1-2 as
// speed grows: Pylyshyn & Storm 1988; Alvarez & Franconeri 2007.
constexpr double kTrackSlow = 5.0;
// Speed at which tracking capacity halves: about 10 degrees of visual angle per second (Alvarez &
// Franconeri 2007), which is ~ 600 points per second on a phone held at 30 cm (750 points ~ 12 deg).
constexpr double kTrackHalfSpeed = 600.0;
// Distractors crowd targets: each one beyond the targets costs a little (Bettencourt & Somers 2009).
constexpr double kTrackPerDistractor = 0.08;

// --- Interference, search, switching ----------------------------------------------------------------
// Stroop interference about 0.1 s on incongruent trials, error rate ~ 5%: MacLeod 1991.
constexpr double kStroopCost = 0.10;
constexpr double kStroopError = 0.04;
// Two-choice decisions on an easy rule: ~ 2% errors (Wickelgren 1977, speed-accuracy trade-off).
constexpr double kChoiceError = 0.02;
// Serial visual search: ~ 25 ms per item for a conjunction, ~ 50-60 ms for spatial configurations
// (Wolfe 1998, "What can 1 million trials tell us about visual search?").
constexpr double kSearchPerItem = 0.045;
// Motion makes symbols harder to compare: about twice the search slope (Wolfe 1998, motion conjunctions).
constexpr double kSearchMotionFactor = 2.0;
// Task switching costs ~ 0.2 s on a switch trial: Monsell 2003.
constexpr double kSwitchCost = 0.20;
// Parity and vowel judgements take ~ 0.5 s beyond simple RT (Dehaene et al. 1993, SNARC study).
constexpr double kCategoryJudgement = 0.45;

// --- Arithmetic -----------------------------------------------------------------------------------
// Mental addition: ~ 0.9 s plus ~ 0.03 s per unit of the sum's size (problem-size effect):
// Ashcraft 1992; Groen & Parkman 1972.
constexpr double kAddBase = 0.9;
constexpr double kAddPerUnit = 0.03;
// Finding which of several numbers make a sum: each extra block on the board is one more to weigh
// (serial search, Wolfe 1998, at the slow end for numbers).
constexpr double kSumSearchPerBlock = 0.12;

// --- Planning -------------------------------------------------------------------------------------
// Sliding puzzles: people plan ~ 2-3 moves ahead and spend ~ 1.5-2 s per move on an 8-puzzle-like
// board (Kotovsky, Hayes & Simon 1985; Ericsson 1974 on the 8-puzzle).
constexpr double kPlanDepth = 3.0;
constexpr double kSecondsPerSlide = 1.6;
// A slide beyond the planning horizon is a guess: chance of a wasted slide per move past it.
constexpr double kSlideGuessError = 0.05;

// --- Skill ----------------------------------------------------------------------------------------
// Spread of ability between adults: lognormal, sigma 0.15 (capacities ~ +-15% across people, as in
// Cowan 2001's spread of k).
constexpr double kSkillSpread = 0.15;

// A person playing: their skill and their dice.
class Player {
public:
    Player(unsigned long long seed, double skill) : m_rng(seed), m_skill(skill) {}

    double skill() const { return m_skill; }
    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(m_rng) < p; }
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    // A response time around `typical` seconds (skewed, slower for less skill).
    double time(double typical) {
        std::lognormal_distribution<double> spread(0.0, kTimeSpread);
        return typical / m_skill * spread(m_rng);
    }
    std::mt19937_64& rng() { return m_rng; }

private:
    std::mt19937_64 m_rng;
    double m_skill;
};

inline double hick(int choices) { return kHickBase + kHickPerBit * std::log2(choices + 1.0); }
inline double fitts(double distance, double width) {
    return kFittsBase + kFittsPerBit * std::log2(distance / std::max(width, 1.0) + 1.0);
}

// Chance that a load of `items` is held (or tracked) right, against a capacity, with a floor of
// slips `slip` that no load removes.
inline double holds(double items, double capacity, double slip, double slope = kMemorySlope) {
    const double p = 1.0 / (1.0 + std::exp((items - capacity) / slope));
    return (1.0 - slip) * p;
}

}  // namespace sim
