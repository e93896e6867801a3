#pragma once
// A typical adult as a handful of numbers from well-known studies, and the few formulas that turn
// a gate's load (blocks, balls, symbols, bombs...) into a response time and a chance of error.
// Not calibrated on our players: read what it says as an ordering of gates, not as their rates.
//
// Two kinds of constant: `constexpr double` ones are figures a study measured (its source beside
// it); `Assumed` ones are our reading of how a study's effect applies to these screens, or a
// figure no study gives. The report varies every assumed one (Assumptions.h) and draws the spread.
//
// A player carries a skill factor (1 typical; lognormal across players): capacities scale with it,
// times divide by it.

#include <cmath>
#include <random>

#include "tools/difficulty/Assumptions.h"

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

// --- Tracking -------------------------------------------------------------------------------------
// Multiple-object tracking: 4-5 targets at moderate speed, falling to ~1-2 as speed grows:
// Pylyshyn & Storm 1988; Alvarez & Franconeri 2007.
// At the slowest speeds people track up to about 8 (Alvarez & Franconeri 2007), near the ceiling
// for 3-4 targets at about 3 deg/s over about 3 s (Pylyshyn & Storm 1988). A phone at 30 cm:
// 750 points ~ 12 deg, so 1 deg/s ~ 62 points/s.
constexpr double kTrackMax = 8.0;
constexpr double kPointsPerDegree = 62.0;

// --- Interference, search, switching ----------------------------------------------------------------
// Stroop interference about 0.1 s on incongruent trials, error rate ~ 5%: MacLeod 1991.
constexpr double kStroopCost = 0.10;
constexpr double kStroopError = 0.04;
// Two-choice decisions on an easy rule: ~ 2% errors (Wickelgren 1977, speed-accuracy trade-off).
constexpr double kChoiceError = 0.02;
// Serial visual search: ~ 25 ms per item for a conjunction, ~ 50-60 ms for spatial configurations
// (Wolfe 1998, "What can 1 million trials tell us about visual search?").
constexpr double kSearchPerItem = 0.045;
// Task switching costs ~ 0.2 s on a switch trial: Monsell 2003.
constexpr double kSwitchCost = 0.20;
// Parity and vowel judgements take ~ 0.5 s beyond simple RT (Dehaene et al. 1993, SNARC study).
constexpr double kCategoryJudgement = 0.45;

// --- Arithmetic -----------------------------------------------------------------------------------
// Mental addition: ~ 0.9 s plus ~ 0.03 s per unit of the sum's size (problem-size effect):
// Ashcraft 1992; Groen & Parkman 1972.
constexpr double kAddBase = 0.9;
constexpr double kAddPerUnit = 0.03;
// Two-digit subtraction: ~ 2-3 s and 5-10% errors, more with a borrow (Ashcraft 1992; Geary et
// al. 1993). Multiplication facts of one digit: ~ 1 s, a few % errors (Campbell & Graham 1985).
constexpr double kSubtractTwoDigit = 1.6;
constexpr double kSubtractError = 0.07;
constexpr double kMultiplyFact = 0.8;

// --- Planning -------------------------------------------------------------------------------------
// Sliding puzzles: people plan ~ 2-3 moves ahead and spend ~ 1.5-2 s per move on an 8-puzzle-like
// board (Kotovsky, Hayes & Simon 1985; Ericsson 1974 on the 8-puzzle).
constexpr double kPlanDepth = 3.0;
constexpr double kSecondsPerSlide = 1.6;

// --- Assumed (varied in the report's band) ---------------------------------------------------------
enum AssumedIndex {
    iMemorySlope,
    iTrackHalfSpeed,
    iTrackSlope,
    iTrackPerDistractor,
    iDistinctBalls,
    iDisksMissOrder,
    iDisksMissSize,
    iDisksMissSalient,
    iDisksMarksTeach,
    iBombMisplaced,
    iCornerCut,
    iSearchMotionFactor,
    iDistractorVariety,
    iAbsentCheck,
    iPracticeExponent,
    iLabelHelp,
    iLabelLegiblePoints,
    iSumSearchPerBlock,
    iDivideSlip,
    iDivideTime,
    iSlideGuessError,
    iExtraKindLoad,
    iDiskPlace,
    iOptionCheck,
    iReadCard,
    iCompareNames,
    kAssumedCount
};

// Recall falls off over about one item beyond capacity (the logistic's width), as span curves do.
constexpr Assumed kMemorySlope{iMemorySlope, 1.0};

// Game 2. Speed at which tracking capacity above one ball halves: ~ 5 deg/s, read off Alvarez &
// Franconeri 2007's speed-capacity curve (8 at the slowest, ~ 1 at the fastest).
constexpr Assumed kTrackHalfSpeed{iTrackHalfSpeed, 5.0 * kPointsPerDegree};
// Tracking breaks down within about half a ball beyond capacity.
constexpr Assumed kTrackSlope{iTrackSlope, 0.5};
// Balls that join after the start crowd the targets a little each (Bettencourt & Somers 2009).
constexpr Assumed kTrackPerDistractor{iTrackPerDistractor, 0.08};
// Ten colours by nine symbols: distinct objects are tracked better (Makovski & Jiang 2009 found
// ~ 10-20% better tracking of distinct colours): a capacity factor.
constexpr Assumed kDistinctBalls{iDistinctBalls, 1.15};

// Game 4. Both views stay on screen; an option is wrong when a visible mark tells it apart. Chance
// of missing the mark on one wrong option, per kind of difference: a changed order or a ring out
// of place (class 1), a size change near the ~ 10% just-noticeable difference of size (Weber
// fraction for length, Teghtsoonian 1971; at the JND half the looks miss it, and a second look
// catches most), and a salient mark (stripes, or a colour absent from the stack: pop-out,
// Treisman & Gelade 1980).
constexpr Assumed kDisksMissOrder{iDisksMissOrder, 0.03};
constexpr Assumed kDisksMissSize{iDisksMissSize, 0.12};
constexpr Assumed kDisksMissSalient{iDisksMissSalient, 0.01};
// The marks after an answer show which difference counted: after the first question the miss
// chances shrink by this factor (feedback learning of a discrimination).
constexpr Assumed kDisksMarksTeach{iDisksMarksTeach, 0.6};

// Game 6. Recalled locations drift: a bomb held is put one cell off with this chance at a load
// equal to pattern memory, in proportion below it (Huttenlocher, Hedges & Duncan 1991: location
// memory errs by a fraction of a category, more as more is held).
constexpr Assumed kBombMisplaced{iBombMisplaced, 0.06};
// A finger trace cuts the corner at a bend with a bomb beside it.
constexpr Assumed kCornerCut{iCornerCut, 0.02};

// Game 7. Motion makes symbols harder to compare: about twice the search slope (Wolfe 1998, on
// motion conjunctions).
constexpr Assumed kSearchMotionFactor{iSearchMotionFactor, 2.0};
// Varied distractors slow the search (Duncan & Humphreys 1989): the slope grows by this share per
// distractor kind beyond the first.
constexpr Assumed kDistractorVariety{iDistractorVariety, 0.08};
// A search that must rule a target out (target absent) runs at about twice the slope of one that
// finds it (Wolfe 1998); that the check for a missing twin runs so is our reading.
constexpr Assumed kAbsentCheck{iAbsentCheck, 2.0};

// Game 8. Power law of practice, RT ~ N^-a (Newell & Rosenbloom 1981): with a gate's cards as the
// unit, a player at gate G has answered ~ G gates' worth; a = 0.05 gives ~ 15% faster answers at
// gate 30 (~ 400 cards).
constexpr Assumed kPracticeExponent{iPracticeExponent, 0.05};

// Game 9. Every block shows its group's label: where it is legible, matching becomes a lookup
// that avoids this share of wrong groups; legible in full at this size in points (it is about 84 /
// columns points: ~ 21 at 4 columns, ~ 14 at 6), not at all at half of it.
constexpr Assumed kLabelHelp{iLabelHelp, 0.7};
constexpr Assumed kLabelLegiblePoints{iLabelLegiblePoints, 20.0};

// Game 10. Looking for a complement by its value: each block on the board is one more to weigh
// (serial search, Wolfe 1998, at the slow end for numbers).
constexpr Assumed kSumSearchPerBlock{iSumSearchPerBlock, 0.12};
// Truncating division ("7 / 2" is 3): a person first takes the quotient with its fraction, or
// rounds; chance of a slip and the time to work it out.
constexpr Assumed kDivideSlip{iDivideSlip, 0.20};
constexpr Assumed kDivideTime{iDivideTime, 1.2};

// Game 5. A slide beyond the planning horizon is a guess: chance of a wasted slide per move past it.
constexpr Assumed kSlideGuessError{iSlideGuessError, 0.05};

// Game 1. Binding a kind to a place costs half a place per kind beyond two (Luck & Vogel 1997's
// feature binding, our reading).
constexpr Assumed kExtraKindLoad{iExtraKindLoad, 0.5};

// Games 3, 4 and 8: the pace their clocks are set against. Placing one disk of the side view in
// the top view (mental rotation runs ~ 1 s per 60 degrees, Shepard & Metzler 1971; a quarter turn
// of a flat disk is quicker), comparing one option's rings with it, finding the part of a card the
// question is about, holding one colour name against another.
constexpr Assumed kDiskPlace{iDiskPlace, 0.45};
constexpr Assumed kOptionCheck{iOptionCheck, 0.6};
constexpr Assumed kReadCard{iReadCard, 0.25};
constexpr Assumed kCompareNames{iCompareNames, 0.30};

// Names in the report's design table, in index order.
constexpr const char* kAssumedNames[] = {
    "memory slope",           "tracking half speed",     "tracking slope",           "crowding per joining ball",
    "distinct balls",         "disks: missed order",     "disks: missed size",       "disks: missed salient mark",
    "disks: marks teach",     "bombs: misplaced",        "bombs: corner cut",        "symbols: motion factor",
    "symbols: variety",       "symbols: absent check",   "cards: practice exponent", "blocks: label help",
    "blocks: legible points", "sums: search per block",  "sums: division slip",      "sums: division time",
    "pipes: guess error",     "memory: extra kind load", "disks: placing a disk",    "disks: checking an option",
    "cards: reading a card",  "words: comparing names"};
static_assert(sizeof(kAssumedNames) / sizeof(kAssumedNames[0]) == kAssumedCount, "one name per assumed constant");

// --- Skill ----------------------------------------------------------------------------------------
// Spread of ability between adults: lognormal, sigma 0.15 (capacities ~ +-15% across people, as in
// Cowan 2001's spread of k).
constexpr double kSkillSpread = 0.15;

// A person playing: their skill, their dice and the run's assumptions (Assumptions.h).
class Player {
public:
    Player(unsigned long long seed, double skill, const Assumptions& assumed)
        : m_rng(seed), m_skill(skill), m_assumed(&assumed) {}

    double skill() const { return m_skill; }
    // An assumed constant as this run varies it.
    double operator()(Assumed a) const { return m_assumed->value(a); }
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
    const Assumptions* m_assumed;
};

inline double hick(int choices) { return kHickBase + kHickPerBit * std::log2(choices + 1.0); }
inline double fitts(double distance, double width) {
    return kFittsBase + kFittsPerBit * std::log2(distance / std::max(width, 1.0) + 1.0);
}

// Chance that a load of `items` is held (or tracked) right, against a capacity, with a floor of
// slips `slip` that no load removes; `slope` is the logistic's width (kMemorySlope for memory).
inline double holds(double items, double capacity, double slip, double slope) {
    const double p = 1.0 / (1.0 + std::exp((items - capacity) / slope));
    return (1.0 - slip) * p;
}

}  // namespace sim
