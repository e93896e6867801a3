// The trace rules: start on an end, append, step back by one per move event, judged once it
// holds both ends and three blocks, wrong when it holds a bomb.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/g6/G6Trace.h"

using namespace g6;

namespace {

constexpr int kStart = 0;
constexpr int kEnd = 5;

struct Case {
    const char* name;
    int down;                // the block touched first
    std::vector<int> moves;  // the block under the finger at each move event
    bool taken;
    std::vector<int> trace;  // after the last move
    bool complete;
};

}  // namespace

TEST(G6Trace, MoveEventsBuildAndShortenTheTrace) {
    const Case cases[] = {
        {"starts on the start", kStart, {}, true, {0}, false},
        {"starts on the end", kEnd, {}, true, {5}, false},
        {"refused off the ends", 3, {1, 2}, false, {}, false},
        {"refused between blocks", kNoBlock, {}, false, {}, false},
        {"appends each new block once", kStart, {1, 1, 2, 2, 3}, true, {0, 1, 2, 3}, false},
        {"gaps between blocks do nothing", kStart, {kNoBlock, 1, kNoBlock, 2}, true, {0, 1, 2}, false},
        {"back over the trace steps back by one", kStart, {1, 2, 3, 2}, true, {0, 1, 2}, false},
        // The last added stays 3: every further event over 2 steps back once more.
        {"one block per event while resting on the trace", kStart, {1, 2, 3, 2, 2}, true, {0, 1}, false},
        // 2 is out of the trace after those steps, so the next event over it appends it again.
        {"a stepped-off block comes back", kStart, {1, 2, 3, 2, 2, 2}, true, {0, 1, 2}, false},
        {"both ends and three blocks", kStart, {1, kEnd}, true, {0, 1, 5}, true},
        {"from the end to the start", kEnd, {4, 3, kStart}, true, {5, 4, 3, 0}, true},
        {"three blocks without the second end", kStart, {1, 2}, true, {0, 1, 2}, false},
        {"start straight onto the end: two blocks are not a trace", kStart, {kEnd}, true, {0, 5}, false},
        {"stepping back off the start empties it", kStart, {1, kStart, kStart}, true, {}, false},
    };
    for (const Case& c : cases) {
        G6Trace trace;
        EXPECT_EQ(trace.begin(c.down, kStart, kEnd), c.taken) << c.name;
        for (int m : c.moves) trace.move(m);
        EXPECT_EQ(trace.blocks(), c.trace) << c.name;
        EXPECT_EQ(trace.complete(kStart, kEnd), c.complete) << c.name;
    }
}

TEST(G6Trace, StepBackKeepsTheLastAddedAndAnEmptyTraceTakesNoMoves) {
    G6Trace trace;
    ASSERT_TRUE(trace.begin(kStart, kStart, kEnd));
    EXPECT_EQ(trace.move(1), G6Trace::Move::Appended);
    EXPECT_EQ(trace.move(1), G6Trace::Move::Nothing);  // still over the last added
    EXPECT_EQ(trace.move(kStart), G6Trace::Move::SteppedBack);
    EXPECT_EQ(trace.lastTraced(), 1);
    EXPECT_TRUE(trace.contains(kStart));
    EXPECT_FALSE(trace.contains(1));
    EXPECT_EQ(trace.move(kStart), G6Trace::Move::SteppedBack);
    EXPECT_FALSE(trace.drawing());
    // Once emptied the finger draws nothing until it is lifted and starts again on an end.
    EXPECT_EQ(trace.move(2), G6Trace::Move::Nothing);
    EXPECT_TRUE(trace.blocks().empty());
    EXPECT_TRUE(trace.begin(kEnd, kStart, kEnd));
}

TEST(G6Trace, SecondFingerCannotStartAnotherTraceAndLiftingClears) {
    G6Trace trace;
    ASSERT_TRUE(trace.begin(kStart, kStart, kEnd));
    trace.move(1);
    EXPECT_FALSE(trace.begin(kEnd, kStart, kEnd));
    EXPECT_EQ(trace.blocks(), (std::vector<int>{0, 1}));
    EXPECT_EQ(trace.lastTraced(), 1);
    trace.clear();
    EXPECT_FALSE(trace.drawing());
    EXPECT_EQ(trace.lastTraced(), kNoBlock);
}

TEST(G6Trace, TraceIsWrongWhenItHoldsABombWhereverItRuns) {
    // 3 x 3; block index col * 3 + row. A bomb at (1,1) = index 4.
    G6Grid grid(3);
    grid.cell(4).kind = G6_Data::Bomb;
    grid.cell(0).kind = G6_Data::Path;
    grid.cell(2).kind = G6_Data::Path;
    struct Run {
        const char* name;
        std::vector<int> moves;
        bool wrong;
    } runs[] = {
        {"around the bomb, off the path", {3, 6, 7, 8, 5, 2}, false},
        {"through the bomb", {1, 4, 5, 2}, true},
        {"over the bomb, then back off it", {1, 4, 1}, false},  // the step back removes it
    };
    for (const Run& r : runs) {
        G6Trace trace;
        ASSERT_TRUE(trace.begin(0, 0, 2));
        for (int m : r.moves) trace.move(m);
        EXPECT_EQ(trace.hitsBomb(grid), r.wrong) << r.name;
    }
}
