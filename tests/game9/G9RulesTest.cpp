// Game 9's rules on their own: the group builder, the fall rule, the removal steps with the copy
// for the player, the judgement of a tap, the outlines and the playability check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/g9/G9Grid.h"
#include "core/g9/G9MapBuilder.h"
#include "core/g9/G9Problems.h"
#include "data/GameData.h"
#include "tests/kit/G9Shapes.h"
#include "tests/kit/bots/G9Bot.h"

using g9::BlockBoard;
using g9::BlockState;
using g9::BuiltMap;
using g9::MapShape;

namespace {

// A board drawn as text, top row first: a letter per block, the same letter for one group
// (groups listed in the order their letters first appear, reading from the bottom row up), '.'
// for an empty cell.
std::unique_ptr<BlockBoard> boardFrom(const std::vector<std::string>& picture) {
    const int rows = static_cast<int>(picture.size());
    const int cols = rows ? static_cast<int>(picture[0].size()) : 0;
    auto board = std::make_unique<BlockBoard>(cols, rows);
    std::map<char, size_t> groupOf;
    for (int j = 0; j < rows; ++j) {
        const std::string& line = picture[static_cast<size_t>(rows - 1 - j)];
        for (int i = 0; i < cols; ++i) {
            const char c = line[static_cast<size_t>(i)];
            if (c == '.') continue;
            if (!groupOf.count(c)) {
                groupOf[c] = board->groups.size();
                board->groups.emplace_back();
            }
            BlockState* b = board->add(i, j);
            b->assigned = true;
            b->text = std::string(1, c);
            board->groups[groupOf[c]].push_back(b);
        }
    }
    return board;
}

std::vector<std::string> pictureOf(const g9::Grid<BlockState>& grid) {
    std::vector<std::string> out;
    for (int j = grid.rows() - 1; j >= 0; --j) {
        std::string line;
        for (int i = 0; i < grid.cols(); ++i) {
            const BlockState* b = grid.at(i, j);
            line += b ? b->text[0] : '.';
        }
        out.push_back(line);
    }
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Cap and 1-based place from a label "col,row\nG-K-t".
struct LabelParts {
    int col = -1, row = -1, group = -1, cap = -1, place = -1;
};
LabelParts partsOf(const std::string& text) {
    LabelParts p;
    std::sscanf(text.c_str(), "%d,%d\n%d-%d-%d", &p.col, &p.row, &p.group, &p.cap, &p.place);
    return p;
}

}  // namespace

// ---- fall rule -------------------------------------------------------------------------------

struct FallCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
};

void PrintTo(const FallCase& c, std::ostream* os) { *os << c.name; }

class FallRule : public testing::TestWithParam<FallCase> {};

TEST_P(FallRule, SettlesAsDrawn) {
    const FallCase& c = GetParam();
    auto board = boardFrom(c.before);
    g9::onDown(board->groups, board->grid);
    EXPECT_EQ(joined(pictureOf(board->grid)), joined(c.after)) << "before:\n" << joined(c.before);
    // Every block's row is where the grid holds it, and blocks that came down say so.
    for (const auto& group : board->groups) {
        for (const BlockState* b : group) {
            EXPECT_EQ(board->grid.at(b->col, b->row), b) << c.name << ": block " << b->text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FallRule,
    testing::Values(
        // A rests on B's block in its left column; its right member hangs over an empty cell.
        FallCase{"RestingOnAnotherGroupStays", {"AA", "B."}, {"AA", "B."}},
        // The upper block's cell below holds its own member: the pair falls as a whole.
        FallCase{"VerticalPairFallsWhole", {"A.", "A.", "..", "B."}, {"..", "A.", "A.", "B."}},
        FallCase{"FallsAllTheWayDown", {"A..", "...", "...", "..."}, {"...", "...", "...", "A.."}},
        // B stands on A; once A has fallen B follows, whatever the list order.
        FallCase{"StackFollowsItsSupport", {".B", ".A", ".."}, {"..", ".B", ".A"}},
        FallCase{"SupportListedAfter", {".A", ".B", ".."}, {"..", ".A", ".B"}},
        // An L hooked over another group's block stays hooked.
        FallCase{"HookedLStays", {"AA.", "BA.", "B.."}, {"AA.", "BA.", "B.."}},
        // A wide group falls only as far as its highest support lets it.
        FallCase{"WideGroupStopsOnHighestSupport", {"AAA", "...", "..B", "..B"}, {"...", "AAA", "..B", "..B"}},
        FallCase{"FloorHoldsEverything", {"AB", "AB"}, {"AB", "AB"}}),
    [](const testing::TestParamInfo<FallCase>& info) { return info.param.name; });

TEST(FallRule, MarksMovedBlocksAndCountsMoves) {
    auto board = boardFrom({"A", ".", "B", "."});
    const int moves = g9::onDown(board->groups, board->grid);
    EXPECT_EQ(moves, 3) << "B falls one row, A two (one pass beside B, one after it)";
    for (const auto& group : board->groups) {
        for (const BlockState* b : group) EXPECT_TRUE(b->moved) << b->text;
    }
    EXPECT_EQ(board->groups[0][0]->row, 0);  // B, found first from the bottom
    EXPECT_EQ(board->groups[1][0]->row, 1);
}

// ---- judging a tap ---------------------------------------------------------------------------

struct JudgeCase {
    const char* name;
    std::vector<std::string> play;
    std::vector<std::string> target;
    g9::Verdict verdict;
};

void PrintTo(const JudgeCase& c, std::ostream* os) { *os << c.name; }

class Judge : public testing::TestWithParam<JudgeCase> {};

TEST_P(Judge, ComparesCells) {
    const JudgeCase& c = GetParam();
    auto play = boardFrom(c.play);
    auto target = boardFrom(c.target);
    EXPECT_EQ(static_cast<int>(g9::judge(play->grid, target->grid)), static_cast<int>(c.verdict));
}

INSTANTIATE_TEST_SUITE_P(Cases, Judge,
                         testing::Values(
                             // Only occupancy counts: other letters on the same cells still solve the map.
                             JudgeCase{"SameCellsSolve", {"..", "AB"}, {"..", "CC"}, g9::Verdict::Solved},
                             JudgeCase{"MoreBlocksGoOn", {"A.", "AB"}, {"..", "CC"}, g9::Verdict::GoOn},
                             // As many blocks as the target, but elsewhere: not decided yet.
                             JudgeCase{"SameCountOtherCellsGoOn", {"A.", "A."}, {"..", "CC"}, g9::Verdict::GoOn},
                             JudgeCase{"FewerBlocksFail", {"..", "A."}, {"..", "CC"}, g9::Verdict::Failed},
                             JudgeCase{"EmptyTargetEmptyBoardSolve", {"..", ".."}, {"..", ".."}, g9::Verdict::Solved}),
                         [](const testing::TestParamInfo<JudgeCase>& info) { return info.param.name; });

// ---- outlines --------------------------------------------------------------------------------

TEST(Outlines, NameTheSidesJoinedToTheSameGroup) {
    // A is a plus with its centre at (1, 1); B touches A's right arm but is another group.
    auto board = boardFrom({".A..", "AAAB", ".A.."});
    const auto& a = board->groups[0];
    std::map<std::string, std::string> byCell;
    for (const BlockState* b : a) {
        byCell[std::to_string(b->col) + "," + std::to_string(b->row)] = g9::outlineName(board->grid, a, b);
    }
    EXPECT_EQ(byCell["1,1"], "lrud");
    EXPECT_EQ(byCell["0,1"], "r");
    EXPECT_EQ(byCell["2,1"], "l") << "B's block on the right does not join";
    EXPECT_EQ(byCell["1,2"], "d");
    EXPECT_EQ(byCell["1,0"], "u");
    EXPECT_EQ(g9::outlineName(board->grid, board->groups[1], board->groups[1][0]), "");
}

// ---- group builder ---------------------------------------------------------------------------

TEST(GroupBuilder, CapOfOneGivesSingleBlocksWithoutOutlines) {
    for (long seed : {1L, 7L, 123L, 99991L}) {
        srand48(seed);
        BuiltMap built;
        ASSERT_TRUE(g9::buildMap(mgtest::g9Shape(4, 4, 9, 1, 0, 3), built));
        ASSERT_TRUE(built.play) << "seed " << seed;
        EXPECT_EQ(built.groupsFormed, 9);
        for (const auto& group : built.play->groups) {
            ASSERT_EQ(group.size(), 1u) << "seed " << seed;
            EXPECT_EQ(g9::outlineName(built.play->grid, group, group[0]), "") << "seed " << seed;
            EXPECT_EQ(partsOf(group[0]->text).cap, 1);
        }
    }
}

TEST(GroupBuilder, CapsCycleFromTheListLength) {
    for (long seed : {2L, 5L, 2024L, 31337L}) {
        srand48(seed);
        BuiltMap built;
        ASSERT_TRUE(g9::buildGroups(mgtest::g9Shape(6, 6, 5, 3, 0, 1), built));
        ASSERT_EQ(built.target.groups.size(), 5u) << "seed " << seed;
        const int caps[5] = {3, 2, 1, 3, 2};
        for (size_t g = 0; g < 5; ++g) {
            const auto& group = built.target.groups[g];
            ASSERT_FALSE(group.empty());
            EXPECT_LE(static_cast<int>(group.size()), caps[g]) << "seed " << seed << " group " << g + 1;
            for (size_t t = 0; t < group.size(); ++t) {
                const LabelParts p = partsOf(group[t]->text);
                EXPECT_EQ(p.cap, caps[g]) << "seed " << seed << " group " << g + 1;
                EXPECT_EQ(p.group, static_cast<int>(g) + 1);
                EXPECT_EQ(p.place, static_cast<int>(t) + 1);
                EXPECT_EQ(p.col, group[t]->col);
                EXPECT_EQ(p.row, group[t]->row);
                // Each member joined next to the one before it.
                if (t > 0) {
                    const int d =
                        std::abs(group[t]->col - group[t - 1]->col) + std::abs(group[t]->row - group[t - 1]->row);
                    EXPECT_EQ(d, 1) << "seed " << seed;
                }
            }
        }
        // 11 blocks at most are taken; the rest of the 36 are dropped.
        int taken = 0;
        for (const auto& group : built.target.groups) taken += static_cast<int>(group.size());
        EXPECT_EQ(static_cast<int>(built.dropped.size()), 36 - taken);
        EXPECT_EQ(built.target.grid.occupied(), taken);
    }
}

TEST(GroupBuilder, GroupsStaySmallerWhenBoxedIn) {
    // A 1 x 3 strip with cap 3: a group started in the middle that walks to one end is stuck.
    int shortGroups = 0;
    for (long seed = 1; seed <= 60; ++seed) {
        srand48(seed);
        BuiltMap built;
        ASSERT_TRUE(g9::buildGroups(mgtest::g9Shape(1, 3, 1, 3, 0, 1), built));
        ASSERT_EQ(built.target.groups.size(), 1u);
        shortGroups += built.target.groups[0].size() < 3 ? 1 : 0;
    }
    EXPECT_GT(shortGroups, 0) << "some walk from the middle ends after two blocks";
}

TEST(GroupBuilder, RunsOutOfBlocksBeforeTheCount) {
    srand48(11);
    BuiltMap built;
    ASSERT_TRUE(g9::buildMap(mgtest::g9Shape(2, 2, 50, 1, 0, 100), built));
    EXPECT_EQ(built.groupsFormed, 4) << "four cells, one block each";
    EXPECT_EQ(built.target.grid.occupied(), 0) << "every group removed, the steps stop";
    ASSERT_TRUE(built.play);
    EXPECT_EQ(built.play->grid.occupied(), 4);
}

TEST(GroupBuilder, RefusesShapesWithoutCellsOrSizes) {
    BuiltMap built;
    EXPECT_FALSE(g9::buildMap(mgtest::g9Shape(0, 3, 2, 2, 0, 1), built));
    EXPECT_FALSE(g9::buildMap(mgtest::g9Shape(3, -1, 2, 2, 0, 1), built));
    EXPECT_FALSE(g9::buildMap(mgtest::g9Shape(3, 3, 2, 0, 0, 1), built));
}

TEST(SearchBlock, PicksOnlyFreeNeighboursInsideTheGrid) {
    auto board = boardFrom({"ABC", "DEF", "GHI"});
    for (auto& group : board->groups) group[0]->assigned = false;
    BlockState* centre = board->grid.at(1, 1);
    board->grid.at(0, 1)->assigned = true;  // l taken
    board->grid.at(1, 2)->assigned = true;  // u taken
    std::set<std::string> picked;
    for (long seed = 1; seed <= 40; ++seed) {
        srand48(seed);
        picked.insert(g9::searchBlock(centre, board->grid)->text);
    }
    EXPECT_EQ(picked, (std::set<std::string>{"F", "H"})) << "r and d are the only candidates";
    BlockState* corner = board->grid.at(0, 0);  // G: r = H, u = D
    board->grid.at(1, 0)->assigned = true;
    board->grid.at(0, 1)->assigned = true;
    EXPECT_EQ(g9::searchBlock(corner, board->grid), nullptr);
}

// ---- removal steps and the copy ----------------------------------------------------------------

TEST(RemovalSteps, BaceZeroCopiesTheBoardRightAfterGrouping) {
    for (long seed : {3L, 8L, 77L}) {
        srand48(seed);
        BuiltMap grouped;
        ASSERT_TRUE(g9::buildGroups(mgtest::g9Shape(5, 5, 8, 3, 0, 2), grouped));
        g9::onDown(grouped.target.groups, grouped.target.grid);

        srand48(seed);
        BuiltMap built;
        ASSERT_TRUE(g9::buildMap(mgtest::g9Shape(5, 5, 8, 3, 0, 2), built));
        ASSERT_TRUE(built.play);
        EXPECT_EQ(joined(pictureOf(built.play->grid)), joined(pictureOf(grouped.target.grid))) << "seed " << seed;
        ASSERT_EQ(built.play->groups.size(), grouped.target.groups.size());
        for (size_t g = 0; g < built.play->groups.size(); ++g) {
            ASSERT_EQ(built.play->groups[g].size(), grouped.target.groups[g].size());
            for (size_t t = 0; t < built.play->groups[g].size(); ++t) {
                EXPECT_EQ(built.play->groups[g][t]->text, grouped.target.groups[g][t]->text);
                EXPECT_EQ(built.play->grid.at(built.play->groups[g][t]->col, built.play->groups[g][t]->row),
                          built.play->groups[g][t]);
            }
        }
        EXPECT_EQ(built.target.groups.size(), built.play->groups.size() - 2) << "two removals after the copy";
    }
}

TEST(RemovalSteps, CopyStepNeverReachedLeavesNoPlayBoard) {
    srand48(4);
    BuiltMap built;
    // Two groups: both are gone after steps 0 and 1, step 2 (the copy) stops at once.
    ASSERT_TRUE(g9::buildMap(mgtest::g9Shape(3, 3, 2, 1, 3, 5), built));
    EXPECT_FALSE(built.play);
    srand48(4);
    ASSERT_TRUE(g9::buildMap(mgtest::g9Shape(3, 3, 2, 1, 2, 2), built));
    EXPECT_FALSE(built.play) << "bace_map not below target_map";
}

// The player can always reproduce the target: removing on the copy the groups the steps removed
// (known by their labels), with the same falls, leaves the target's cells. The bot's own model
// finds such a removal from the cells alone.
TEST(RemovalSteps, TargetIsReachableFromThePlayBoard) {
    const MapShape shapes[] = {mgtest::g9Shape(3, 3, 4, 2, 1, 2), mgtest::g9Shape(4, 4, 6, 3, 2, 4),
                               mgtest::g9Shape(6, 6, 12, 4, 3, 8), mgtest::g9Shape(6, 6, 14, 2, 0, 9)};
    for (const MapShape& s : shapes) {
        for (long seed = 1; seed <= 150; ++seed) {
            srand48(seed);
            BuiltMap built;
            ASSERT_TRUE(g9::buildMap(s, built));
            ASSERT_TRUE(built.play);
            std::set<std::string> kept;
            for (const auto& group : built.target.groups) kept.insert(group[0]->text);

            BlockBoard& play = *built.play;
            ASSERT_GT(play.grid.occupied(), built.target.grid.occupied()) << "seed " << seed;
            for (size_t g = 0; g < play.groups.size();) {
                if (kept.count(play.groups[g][0]->text)) {
                    ++g;
                    continue;
                }
                for (BlockState* b : play.groups[g]) play.grid.set(b->col, b->row, nullptr);
                play.groups.erase(play.groups.begin() + static_cast<std::ptrdiff_t>(g));
                g9::onDown(play.groups, play.grid);
                ASSERT_NE(static_cast<int>(g9::judge(play.grid, built.target.grid)),
                          static_cast<int>(g9::Verdict::Failed))
                    << "seed " << seed;
            }
            EXPECT_EQ(static_cast<int>(g9::judge(play.grid, built.target.grid)), static_cast<int>(g9::Verdict::Solved))
                << s.cols << "x" << s.rows << " seed " << seed;
        }
    }
}

// ---- the bot's search --------------------------------------------------------------------------

namespace {

g9bot::SeenGrid seenFrom(const g9::Grid<BlockState>& grid, const g9::Groups<BlockState>& groups) {
    g9bot::SeenGrid seen{grid.cols(), grid.rows(), std::vector<int>(static_cast<size_t>(grid.cols() * grid.rows()), -1),
                         0.f,         0.f,         10.f};
    for (size_t g = 0; g < groups.size(); ++g) {
        for (const BlockState* b : groups[g]) seen.set(b->col, b->row, static_cast<int>(g));
    }
    return seen;
}

}  // namespace

TEST(BotSearch, FindsARemovalThatTheRulesAccept) {
    for (long seed = 1; seed <= 200; ++seed) {
        srand48(seed);
        BuiltMap built;
        ASSERT_TRUE(g9::buildMap(mgtest::g9Shape(6, 6, 12, 4, 3, 8), built));
        ASSERT_TRUE(built.play);
        BlockBoard& play = *built.play;
        const std::vector<g9bot::Tap> taps =
            g9bot::solve(seenFrom(play.grid, play.groups), seenFrom(built.target.grid, built.target.groups));
        ASSERT_FALSE(taps.empty()) << "seed " << seed;
        // Replayed with the game's rules, tapping the cells the bot names.
        for (size_t k = 0; k < taps.size(); ++k) {
            BlockState* hit = play.grid.at(taps[k].col, taps[k].row);
            ASSERT_NE(hit, nullptr) << "seed " << seed << " tap " << k;
            for (size_t g = 0; g < play.groups.size(); ++g) {
                if (!g9::isMember(play.groups[g], hit)) continue;
                for (BlockState* b : play.groups[g]) play.grid.set(b->col, b->row, nullptr);
                play.groups.erase(play.groups.begin() + static_cast<std::ptrdiff_t>(g));
                break;
            }
            g9::onDown(play.groups, play.grid);
            const g9::Verdict v = g9::judge(play.grid, built.target.grid);
            const g9::Verdict want = k + 1 == taps.size() ? g9::Verdict::Solved : g9::Verdict::GoOn;
            ASSERT_EQ(static_cast<int>(v), static_cast<int>(want)) << "seed " << seed << " tap " << k;
        }
    }
}

// ---- playability -------------------------------------------------------------------------------

TEST(GuaranteedGroups, CountsWhatAnyDrawFormsAndTheCopyRule) {
    // 3x3, cap 2: caps 2,1,2,1,2 take at most 8 of 9 blocks, so five groups always form.
    EXPECT_EQ(g9::guaranteedGroups(3, 3, 5, 2), 5);
    // 2x2, cap 3: the first group may take three blocks; the second still starts, a third may not.
    EXPECT_EQ(g9::guaranteedGroups(2, 2, 4, 3), 2);
    EXPECT_EQ(g9::guaranteedGroups(1, 1, 3, 1), 1);
    EXPECT_EQ(g9::guaranteedGroups(3, 3, 0, 2), 0);
    EXPECT_EQ(g9::guaranteedGroups(3, 3, 4, 0), 0);
}

namespace {

struct RecordEdit {
    const char* name;
    void (*edit)(G9_Data&);
    const char* firstReason;  // "" when playable
};

void addMap(G9_Data& r, int cols, int rows, int units, int cap, int bace, int target) {
    auto* m = new G9_Data::_data();
    m->cols = cols;
    m->rows = rows;
    m->units_number = units;
    m->units_size.assign(static_cast<size_t>(cap), 1);
    m->bace_map = bace;
    m->target_map = target;
    r.maps.push_back(m);
}

void goodStage(G9_Data& r) {
    r.time = 60;
    r.target = 2;
    r.task = 3;
    for (int k = 0; k < 3; ++k) addMap(r, 3, 3, 4, 2, 1, 2);
}

void PrintTo(const RecordEdit& c, std::ostream* os) { *os << c.name; }

}  // namespace

class Playability : public testing::TestWithParam<RecordEdit> {};

TEST_P(Playability, FirstReason) {
    G9_Data record;
    goodStage(record);
    GetParam().edit(record);
    const LevelProblems reasons = G9Problems(&record);
    const std::string first = reasons.empty() ? "" : reasons.front().shown;
    EXPECT_EQ(first, GetParam().firstReason);
    for (const LevelProblem& p : reasons) EXPECT_FALSE(p.reason.empty()) << p.shown;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Playability,
    testing::Values(
        RecordEdit{"Good", [](G9_Data&) {}, ""},
        RecordEdit{"NoStage", [](G9_Data& r) { r.task = 0; }, "本关数据缺失，无法开始"},
        RecordEdit{"NoMaps",
                   [](G9_Data& r) {
                       for (auto* m : r.maps) delete m;
                       r.maps.clear();
                   },
                   "本关数据缺失，无法开始"},
        RecordEdit{"PassAboveTask", [](G9_Data& r) { r.target = 4; }, "本关目标与任务数量不符，无法开始"},
        RecordEdit{"NoPassCount", [](G9_Data& r) { r.target = 0; }, "本关目标与任务数量不符，无法开始"},
        RecordEdit{"NoTime", [](G9_Data& r) { r.time = 0; }, "本关时间设置有误，无法开始"},
        // Fewer maps than tasks still plays (it ends after the last map) while it can pass.
        RecordEdit{"ShortListStillPasses", [](G9_Data& r) { r.task = 5; }, ""},
        RecordEdit{"ShortListCannotPass",
                   [](G9_Data& r) {
                       r.task = 5;
                       r.target = 4;
                   },
                   "本关地图不足以过关，无法开始"},
        RecordEdit{"NoCells", [](G9_Data& r) { r.maps[1]->cols = 0; }, "第2张地图尺寸有误，无法开始"},
        RecordEdit{"HugeBoard", [](G9_Data& r) { r.maps[0]->rows = 100000; }, "第1张地图尺寸有误，无法开始"},
        RecordEdit{"NoGroupSize", [](G9_Data& r) { r.maps[2]->units_size.clear(); },
                   "第3张地图没有方块组大小，无法开始"},
        RecordEdit{"CopyNotBeforeTarget", [](G9_Data& r) { r.maps[0]->bace_map = 2; },
                   "第1张地图步数设置有误，无法开始"},
        RecordEdit{"NegativeCopyStep", [](G9_Data& r) { r.maps[0]->bace_map = -1; }, "第1张地图步数设置有误，无法开始"},
        // bace_map 3 needs four groups: three removed before the copy and one after.
        RecordEdit{"TooFewGroups",
                   [](G9_Data& r) {
                       r.maps[0]->bace_map = 3;
                       r.maps[0]->target_map = 4;
                       r.maps[0]->units_number = 3;
                       r.maps[0]->units_size.assign(1, 1);
                   },
                   "第1张地图方块组不够，无法开始"},
        RecordEdit{"GroupsNotSureToForm",
                   [](G9_Data& r) {
                       r.maps[0]->cols = 2;
                       r.maps[0]->rows = 2;
                       r.maps[0]->units_size.assign(3, 1);
                       r.maps[0]->bace_map = 2;
                       r.maps[0]->target_map = 3;
                   },
                   "第1张地图方块组不够，无法开始"},
        // Maps past the task count are never played.
        RecordEdit{"UnplayedMapIgnored", [](G9_Data& r) { addMap(r, 0, 0, 0, 0, 0, 0); }, ""}),
    [](const testing::TestParamInfo<RecordEdit>& info) { return info.param.name; });

TEST(Playability, ListsEveryReason) {
    G9_Data record;
    goodStage(record);
    record.time = -5;
    record.maps[0]->cols = 0;
    record.maps[2]->units_size.clear();
    const LevelProblems reasons = G9Problems(&record);
    ASSERT_EQ(reasons.size(), 3u);
    EXPECT_EQ(reasons[0].shown, "本关时间设置有误，无法开始");
    EXPECT_EQ(reasons[0].reason, "stage_time is -5 seconds");
    EXPECT_EQ(reasons[1].shown, "第1张地图尺寸有误，无法开始");
    EXPECT_EQ(reasons[1].reason, "map 1: board 0x3 is outside 1..20 cells a side");
    EXPECT_EQ(reasons[2].shown, "第3张地图没有方块组大小，无法开始");
    EXPECT_EQ(G9Problems(nullptr).front().shown, "本关数据缺失，无法开始");
}
