// Game 7's question without nodes: the draws, the grid, the distractor split and its changes,
// the start points and the places.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/g7/G7Question.h"
#include "core/g7/G7Rules.h"
#include "core/g7/G7SpriteProperty.h"

using namespace g7;

namespace {

// Sets the lrand48 state so that the next lrand48() returns `value` (0 .. 2^31 - 1): the state
// before a step is a^-1 (X - c) mod 2^48 for the X whose top 31 bits are `value`.
void nextDrawIs(uint32_t value) {
    const uint64_t mask = (uint64_t(1) << 48) - 1;
    // The standard multiplier and increment of the rand48 family; seed48 puts both back in force
    // when it sets the state.
    const uint64_t a = 0x5DEECE66DULL;
    const uint64_t c = 0xB;
    uint64_t inv = 1;  // Newton: a is odd, so it has an inverse mod 2^48
    // Each round doubles the number of correct low bits: 1, 2, 4 and so on up to 64, more than the
    // 48 needed. Unsigned overflow does no harm, since only the low 48 bits are kept.
    for (int i = 0; i < 6; ++i) inv = (inv * (2 - a * inv)) & mask;
    // lrand48 returns the top 31 of the 48 bits, so the wanted value sits above 17 low bits that
    // do not matter and stay zero.
    const uint64_t next = (uint64_t(value) << 17) & mask;
    // For value 0 the subtraction wraps below zero, which is still right modulo 2^48 after the
    // mask.
    const uint64_t state = ((next - c) * inv) & mask;
    // seed48 expects three 16-bit words, the lowest first.
    unsigned short x[3] = {static_cast<unsigned short>(state & 0xFFFF),
                           static_cast<unsigned short>((state >> 16) & 0xFFFF),
                           static_cast<unsigned short>((state >> 32) & 0xFFFF)};
    seed48(x);
}

// How many lrand48 draws `run` takes, found by replaying the stream from the same seed.
template <typename Run>
int drawsTaken(long seed, Run run) {
    srand48(seed);
    run();
    // One draw beyond the run serves as the marker: after a run of n draws it is number n, counted
    // from 0, in the replay.
    const long after = lrand48();
    srand48(seed);
    for (int n = 0; n < 100000; ++n) {
        if (lrand48() == after) return n;
    }
    // No marker within the limit; -1 can never match an expected count.
    return -1;
}

}  // namespace

TEST(G7Draws, GetRandomNumCoversItsRangeAndNothingElse) {
    struct Case {
        // The second argument is a count, not an upper bound: (1, 3) gives 1 to 3. A negative
        // count runs downwards, so (-360, -120) ends at -479, and a count of 0 leaves only the
        // first value.
        int a, b, lo, hi;
    } cases[] = {
        {0, 5, 0, 4}, {0, 4, 0, 3}, {1, 3, 1, 3}, {2, 3, 2, 4}, {2, 0, 2, 2}, {-360, -120, -479, -360}, {0, 2, 0, 1},
    };
    srand48(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        // The widest range has 120 values, so each is due about 167 times and a missing one means
        // it cannot be drawn.
        for (int i = 0; i < 20000; ++i) {
            const int v = getRandomNum(c.a, c.b);
            ASSERT_GE(v, c.lo) << "getRandomNum(" << c.a << ", " << c.b << ")";
            ASSERT_LE(v, c.hi) << "getRandomNum(" << c.a << ", " << c.b << ")";
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1) << "getRandomNum(" << c.a << ", " << c.b << ")";
    }
}

TEST(G7Draws, TheFloatDrawThatRoundsToOneStaysInRange) {
    // lrand48() near 2^31 becomes 2^31 in single precision: u = 1.0 would give a + b.
    struct Case {
        int a, b, expected;
    } cases[] = {{0, 5, 4}, {0, 4, 3}, {1, 3, 3}, {-360, -120, -479}, {933, 1600, 2532}};
    for (const Case& c : cases) {
        // The largest value lrand48 can return, 2^31 - 1. A float has 24 significant bits and
        // rounds it up to 2^31. The result must still be the last value of the range, such as 933
        // + 1600 - 1 = 2532.
        nextDrawIs(0x7FFFFFFFu);
        EXPECT_EQ(getRandomNum(c.a, c.b), c.expected) << "getRandomNum(" << c.a << ", " << c.b << ")";
        nextDrawIs(0);
        EXPECT_EQ(getRandomNum(c.a, c.b), c.a) << "lowest draw of getRandomNum(" << c.a << ", " << c.b << ")";
    }
}

TEST(G7Draws, IntListMembership) {
    EXPECT_FALSE(checkVectorHaveIntValue({}, 0));
    EXPECT_TRUE(checkVectorHaveIntValue({3, 9, 12}, 9));
    EXPECT_FALSE(checkVectorHaveIntValue({3, 9, 12}, 10));
}

TEST(G7Grid, FiftyFourPlacesColumnByColumn) {
    const auto& grid = gridPoints();
    ASSERT_EQ(grid.size(), 54u);
    struct Case {
        int index;
        float x, y;
    } cases[] = {{0, 80, 110}, {1, 80, 220}, {8, 80, 990}, {9, 200, 110}, {53, 680, 990}, {27, 440, 110}};
    // An index is column * 9 + row: 27 is column 3, row 0, so x is 80 + 3 * 120 = 440 and y is
    // 110.
    for (const Case& c : cases) {
        EXPECT_EQ(grid[c.index].x, c.x) << "place " << c.index;
        EXPECT_EQ(grid[c.index].y, c.y) << "place " << c.index;
    }
    std::set<std::pair<float, float>> distinct;
    for (const GridPoint& p : grid) distinct.insert({p.x, p.y});
    EXPECT_EQ(distinct.size(), 54u);
}

TEST(G7Property, SameSymbolAndImageName) {
    // The first two arguments are indices turned into letters, the third goes into the image name
    // as a number, and the last is the rotation, which the name leaves out.
    const G7SpriteProperty a = G7SpriteProperty::make(0, 1, 2, 0);
    EXPECT_EQ(a.shape, "r");
    EXPECT_EQ(a.color, "g");
    EXPECT_EQ(a.imageName(), "game7/r_g_2.png");
    EXPECT_EQ(G7SpriteProperty::make(4, 3, 3, 60).imageName(), "game7/f_b_3.png");
    G7SpriteProperty spun = a;
    spun.rotation = 60;
    G7SpriteProperty other = a;
    other.setColor(3);
    EXPECT_TRUE(sameSymbol(a, G7SpriteProperty::make(0, 1, 2, 0)));
    EXPECT_FALSE(sameSymbol(a, spun)) << "rotation makes a different symbol";
    EXPECT_FALSE(checkVectorHaveVector({}, a)) << "an empty list holds none";
    // The match is last in the list, behind two that differ in one property each, so the search
    // has to compare every property and reach the end.
    EXPECT_TRUE(checkVectorHaveVector({other, spun, a}, a));
    EXPECT_FALSE(checkVectorHaveVector({other, spun}, a));
}

TEST(G7Question, TenSymbolsOverThreeKindsFollowTheRanges) {
    std::map<int, int> firstSeen;
    for (long seed = 1; seed <= 3000; ++seed) {
        srand48(seed);
        QuestionPlan plan;
        ASSERT_TRUE(drawQuestion(1, 10, 3, plan)) << "seed " << seed;
        ASSERT_EQ(plan.kinds.size(), 3u);
        const int c0 = plan.kinds[0].copies, c1 = plan.kinds[1].copies, c2 = plan.kinds[2].copies;
        ASSERT_GE(c0, 2) << "seed " << seed;
        // One of the ten symbols is the target, so nine are shared out.
        ASSERT_LE(c0, 4) << "first kind: 2 .. 1 + 9 / 3, seed " << seed;
        ASSERT_GE(c1, 2) << "seed " << seed;
        // The bound follows what the first kind took: after 4, five are left and the second gets
        // at most 1 + 5 / 2 = 3, which leaves 2 for the last.
        ASSERT_LE(c1, 1 + (9 - c0) / 2) << "second kind, seed " << seed;
        ASSERT_EQ(c2, 9 - c0 - c1) << "last kind takes the rest, seed " << seed;
        ASSERT_EQ(plan.distractors.size(), 9u);
        ++firstSeen[c0];
    }
    EXPECT_EQ(firstSeen.size(), 3u) << "2, 3 and 4 copies all occur for the first kind";
}

TEST(G7Question, KindsGetOneTwoThreeThenOneChange) {
    // Each change takes two draws (its type, then its value); every kind but the last draws its
    // count first. So a question's draws tell how many changes it made.
    const int kinds = 6, units = 30;
    int withoutRetry = 0;
    for (int mapType = 1; mapType <= 3; ++mapType) {
        for (long seed = 1; seed <= 400; ++seed) {
            QuestionPlan plan;
            bool ok = false;
            const int draws = drawsTaken(seed, [&] { ok = drawQuestion(mapType, units, kinds, plan); });
            ASSERT_TRUE(ok) << "type " << mapType << " seed " << seed;
            int changes = 0, retries = 0;
            for (int i = 0; i < kinds; ++i) {
                const DistractorKind& k = plan.kinds[i];
                // The pattern repeats after three kinds, so six kinds get 1, 2, 3, 1, 2, 3
                // changes.
                const int perRound = i % 3 + 1;
                // A retry runs the full set of changes again and the count keeps adding up: a kind
                // with two per round and one retry reports 4.
                ASSERT_EQ(k.changes, perRound * (k.retries + 1))
                    << "kind " << i << " type " << mapType << " seed " << seed;
                changes += k.changes;
                retries += k.retries;
            }
            // Three draws are fixed, five go to the counts of all kinds but the last, and each
            // change takes two. An extra or missing draw anywhere breaks the sum.
            ASSERT_EQ(draws, 3 + (kinds - 1) + 2 * changes) << "type " << mapType << " seed " << seed;
            if (retries == 0) {
                // Without retries this is 3 + 5 + 2 * 12 = 32 draws.
                ASSERT_EQ(draws, 3 + 5 + 2 * (1 + 2 + 3 + 1 + 2 + 3));
                ++withoutRetry;
            }
        }
    }
    // Makes sure the fixed sum above was really checked on many of the 1200 questions.
    EXPECT_GT(withoutRetry, 100) << "most questions need no retry";
}

TEST(G7Question, KindsDifferFromEachOtherAndFromTheTarget) {
    for (int mapType = 1; mapType <= 3; ++mapType) {
        for (long seed = 1; seed <= 500; ++seed) {
            srand48(seed);
            QuestionPlan plan;
            ASSERT_TRUE(drawQuestion(mapType, 30, 6, plan));
            EXPECT_EQ(plan.target.rotation, 0) << "the target stands still";
            // Starting with the target means each kind is compared with it as well as with all
            // earlier kinds.
            std::vector<G7SpriteProperty> seen{plan.target};
            for (const DistractorKind& k : plan.kinds) {
                ASSERT_FALSE(checkVectorHaveVector(seen, k.look)) << "type " << mapType << " seed " << seed;
                seen.push_back(k.look);
                const int r = k.look.rotation;
                if (mapType == 1) {
                    EXPECT_EQ(r, 0);
                }
                EXPECT_TRUE(r == 0 || r == 60 || r == -60) << r;
                // Equal length holds while shape and colour are one letter each and the number is
                // one digit, so an empty or longer part shows up here.
                EXPECT_EQ(k.look.imageName().size(), std::string("game7/r_g_1.png").size());
            }
        }
    }
}

TEST(G7Question, ImpossibleLevelsGiveUpInsteadOfLooping) {
    QuestionPlan plan;
    srand48(3);
    EXPECT_FALSE(drawQuestion(1, 200, 60, plan)) << "61 still symbols cannot be distinct among 60 looks";
    EXPECT_FALSE(drawQuestion(0, 10, 3, plan)) << "unknown type";
    EXPECT_FALSE(drawQuestion(4, 10, 3, plan)) << "unknown type";
    EXPECT_FALSE(drawQuestion(1, 10, 0, plan)) << "no kinds";
}

TEST(G7Question, AShortLastKindNeverBreaksTheQuestion) {
    // What remains for the last kind: one copy, none, or less than none (the earlier kinds take
    // two each even when less is left).
    struct Case {
        // The first two of three kinds get exactly two copies each here, whatever the seed. With 3
        // symbols that makes four distractors where only two were due; the last kind's -2 adds
        // none and removes none.
        int units, kinds, lastCopies, distractors;
    } cases[] = {{6, 3, 1, 5}, {5, 3, 0, 4}, {3, 3, -2, 4}, {2, 1, 1, 1}, {1, 1, 0, 0}};
    for (const Case& c : cases) {
        srand48(11);
        QuestionPlan plan;
        // The draw itself accepts these splits; it is G7Problems that refuses such a level
        // beforehand.
        ASSERT_TRUE(drawQuestion(1, c.units, c.kinds, plan)) << c.units << " over " << c.kinds;
        EXPECT_EQ(plan.kinds.back().copies, c.lastCopies) << c.units << " over " << c.kinds;
        EXPECT_EQ(static_cast<int>(plan.distractors.size()), c.distractors) << c.units << " over " << c.kinds;
    }
}

TEST(G7Question, StartPointsLieOffTheBoard) {
    srand48(5);
    for (int round = 0; round < 200; ++round) {
        const auto points = drawStartPoints(30, 750.f, 1334.f);
        ASSERT_EQ(points.size(), 30u);
        EXPECT_EQ(points[0].x, 375) << "the target starts at the centre";
        for (size_t i = 0; i < points.size(); ++i) {
            const StartPoint& p = points[i];
            // Heights are 1600 values from 933 up, so some starts are level with the visible
            // screen and others above it.
            ASSERT_GE(p.y, 933);
            ASSERT_LE(p.y, 933 + 1600 - 1);
            // The target's x is fixed at the centre, so the rule that ties x to the height covers
            // the others only.
            if (i == 0) continue;
            // Up to 55 above the top edge a symbol could still show, so it must start far to the
            // left. From 1389 upwards it is out of sight at any x across the width.
            if (p.y < 1334 + 55) {
                ASSERT_GE(p.x, -479) << "left of the screen";
                ASSERT_LE(p.x, -360) << "left of the screen";
            } else {
                ASSERT_GE(p.x, 0) << "above the screen";
                ASSERT_LE(p.x, 749) << "above the screen";
            }
        }
    }
}

TEST(G7Question, PlacesAreDistinct) {
    srand48(9);
    std::vector<int> places;
    // The tightest case: every place has to be used exactly once.
    ASSERT_TRUE(drawPlaces(54, places)) << "the whole board";
    EXPECT_EQ(std::set<int>(places.begin(), places.end()).size(), 54u);
    for (int count : {1, 10, 30}) {
        // The same vector is passed again, so the draw has to replace the old places; leftovers
        // from the full board would raise the count.
        ASSERT_TRUE(drawPlaces(count, places));
        EXPECT_EQ(static_cast<int>(std::set<int>(places.begin(), places.end()).size()), count);
        for (int p : places) EXPECT_TRUE(p >= 0 && p < 54);
    }
    EXPECT_FALSE(drawPlaces(55, places)) << "more symbols than places";
}
