// Game 1 played the way a player does: from the map through the ready panel, with real touches,
// reading the screen through the dump. The bot remembers the faces it saw and picks from memory.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/g1/G1TaskBuilder.h"
#include "core/g1/G1_MemoryFight.h"
#include "data/DataParse.h"
#include "data/GameData.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G1Bot.h"

using engine::DumpNode;

namespace {

// Every task of the record becomes `columns` x `rows` with these unit and mission counts.
std::function<void(G1_Data&)> everyTask(int columns, int rows, std::vector<int> units, std::vector<int> mission) {
    return [=](G1_Data& record) {
        for (G1_Data::_data* task : record.listStep) {
            task->size[0] = columns;
            task->size[1] = rows;
            task->units = units;
            for (int k = 0; k < 6; ++k) task->mission[k] = k < static_cast<int>(mission.size()) ? mission[k] : 0;
        }
    };
}

// The images of the visible sprites under the result card, in order, that are answer marks.
std::vector<std::string> cardMarks(const std::vector<DumpNode>& nodes) {
    std::vector<std::string> marks;
    for (const DumpNode& n : nodes) {
        if (n.image() == "main/scuess.png" || n.image() == "main/answererror.png") marks.push_back(n.image());
    }
    return marks;
}

class G1PlayTest : public mgtest::GameHarness {
protected:
    // Opens `gate` (after `tweak` has edited the loaded record) and presses start. Returns the
    // layer, its countdown still running.
    G1_MemoryFight* enter(int gate, const std::function<void(G1_Data&)>& tweak = {}) {
        if (!openGate(gate)) return nullptr;
        G1_Data* record = DataParse::getInstance()->records().edit<G1_Data>();
        if (!record) return nullptr;
        if (tweak) tweak(*record);
        if (!pressStart()) return nullptr;
        return layer();
    }

    G1_MemoryFight* layer() { return mgtest::findLayer<G1_MemoryFight>(); }

    // Waits for the host's reply and the card's marks to pop in.
    void waitForCard() { wait(3.5f); }

    std::vector<DumpNode> blocksOf(const std::vector<DumpNode>& nodes) {
        std::vector<DumpNode> out;
        for (const DumpNode& n : nodes) {
            if (n.type == "G1Block") out.push_back(n);
        }
        return out;
    }
};

struct GradeCase {
    int wrong;
    int stars;
    const char* verdict;
};

TEST_F(G1PlayTest, GradeAndVerdictFollowTheRightTasks) {
    const GradeCase cases[] = {{0, 3, "非常好"}, {1, 1, "已过关"}, {2, 1, "已过关"}, {3, 0, "未过关"}};
    for (const GradeCase& c : cases) {
        SCOPED_TRACE("wrong tasks: " + std::to_string(c.wrong));
        ASSERT_TRUE(start(1, mgtest::progressText({2})));
        ASSERT_NE(enter(1), nullptr);
        std::set<int> wrong;
        // The wrong ones at the end, so the last task's icon flow is seen too.
        for (int i = 0; i < c.wrong; ++i) wrong.insert(6 - i);
        const g1bot::LevelPlay play = g1bot::playLevel(botDriver(), wrong);
        ASSERT_TRUE(play.ok) << play.error;
        // A wrong last task waits 1 s after its board has gone before the level ends.
        wait(1.5f);
        ASSERT_EQ(host().requests().size(), 1u);
        const mgtest::RecordedRequest& r = host().requests()[0];
        EXPECT_EQ(r.user, "");
        EXPECT_EQ(r.game, "1");
        EXPECT_EQ(r.gate, "1");
        EXPECT_EQ(r.stars, c.stars);
        EXPECT_EQ(r.extra, "aaa");
        waitForCard();
        EXPECT_TRUE(hasText(c.verdict));
        EXPECT_TRUE(hasText(std::to_string(7 - c.wrong) + "/7题正确"));
        std::vector<std::string> expected;
        for (int i = 0; i < 7; ++i) expected.push_back(wrong.count(i) ? "main/answererror.png" : "main/scuess.png");
        EXPECT_EQ(cardMarks(dump()), expected);
        // Nothing more reaches the host, whatever the player taps now.
        tap(375.f, 667.f);
        wait(2.f);
        EXPECT_EQ(host().requests().size(), 1u);
    }
}

TEST_F(G1PlayTest, BlueMissionOfThreeEndsAtTheThirdRightOrTheFirstWrongPick) {
    ASSERT_TRUE(start(1, mgtest::progressText({2})));
    // Three blue blocks, one green, five plain; blue is the only mission.
    ASSERT_NE(enter(1, everyTask(3, 3, {1, 3, 0, 0}, {0, 3})), nullptr);
    const mgtest::BotDriver d = botDriver();
    int framesRun = 0;

    // Task 1: right, right, right.
    g1bot::Memory memory;
    g1bot::TaskSeen seen;
    ASSERT_TRUE(g1bot::watchTask(d, memory, seen, 900, &framesRun));
    EXPECT_EQ(seen.kind, 1);
    EXPECT_EQ(seen.remain, 3);
    std::vector<std::pair<int, int>> blue, other;
    for (const auto& b : g1bot::readBlocks(dump())) {
        const auto key = g1bot::cellKey(b);
        (memory.count(key) && memory[key] == 1 ? blue : other).push_back(key);
    }
    ASSERT_EQ(blue.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(g1bot::pickBlock(d, blue[static_cast<size_t>(i)], &framesRun));
        wait(0.7f);
        const auto nodes = dump();
        const auto icons = g1bot::taskIcons(nodes);
        ASSERT_EQ(icons.size(), 7u);
        if (i < 2) {
            EXPECT_EQ(g1bot::remainCount(nodes), 2 - i);
            EXPECT_EQ(icons[0], "game1/answering.png") << "judged before the third pick";
        } else {
            EXPECT_EQ(icons[0], "game1/scuess.png");
            EXPECT_EQ(icons[1], "game1/answering.png");
        }
    }
    ASSERT_TRUE(g1bot::waitBoardGone(d, 600, &framesRun));

    // Task 2: one right, then a wrong one ends the task at once.
    ASSERT_TRUE(g1bot::watchTask(d, memory, seen, 900, &framesRun));
    blue.clear();
    other.clear();
    for (const auto& b : g1bot::readBlocks(dump())) {
        const auto key = g1bot::cellKey(b);
        (memory.count(key) && memory[key] == 1 ? blue : other).push_back(key);
    }
    ASSERT_EQ(blue.size(), 3u);
    ASSERT_GE(other.size(), 2u);
    ASSERT_TRUE(g1bot::pickBlock(d, blue[0], &framesRun));
    ASSERT_TRUE(g1bot::pickBlock(d, other[0], &framesRun));
    // A touch while the wrong block still turns is refused: the other block stays as it is.
    tap(static_cast<float>(other[1].first), static_cast<float>(other[1].second));
    wait(0.7f);
    auto nodes = dump();
    auto icons = g1bot::taskIcons(nodes);
    ASSERT_EQ(icons.size(), 7u);
    EXPECT_EQ(icons[1], "game1/answererror.png");
    EXPECT_EQ(icons[2], "game1/answering.png");
    EXPECT_EQ(g1bot::remainCount(nodes), 2);
    // The wrong pick keeps its plain face with the error mark; the hidden blues turn face up.
    wait(0.7f);
    nodes = dump();
    int errorMarks = 0;
    for (const DumpNode& n : nodes) errorMarks += n.image() == "main/error.png" ? 1 : 0;
    EXPECT_EQ(errorMarks, 1);
    int blueShown = 0;
    for (const auto& b : g1bot::readBlocks(nodes)) {
        const auto key = g1bot::cellKey(b);
        if (key == other[0] || key == other[1]) {
            EXPECT_EQ(b.image, "game1/normal.png");
        }
        blueShown += b.image == "game1/blue.png" ? 1 : 0;
    }
    EXPECT_EQ(blueShown, 3);
    // Touches after the judgement are refused as well.
    tap(static_cast<float>(other[1].first), static_cast<float>(other[1].second));
    wait(0.7f);
    nodes = dump();
    errorMarks = 0;
    for (const DumpNode& n : nodes) errorMarks += n.image() == "main/error.png" ? 1 : 0;
    EXPECT_EQ(errorMarks, 1);
    EXPECT_EQ(g1bot::remainCount(nodes), 2);
}

TEST_F(G1PlayTest, TwoQuickTapsAreJudgedTogetherOnceTheBoardIsStill) {
    ASSERT_TRUE(start(1, mgtest::progressText({2})));
    ASSERT_NE(enter(1, everyTask(3, 3, {1, 3, 0, 0}, {0, 3})), nullptr);
    const mgtest::BotDriver d = botDriver();
    int framesRun = 0;
    g1bot::Memory memory;
    g1bot::TaskSeen seen;
    ASSERT_TRUE(g1bot::watchTask(d, memory, seen, 900, &framesRun));
    std::vector<std::pair<int, int>> blue;
    for (const auto& entry : memory) {
        if (entry.second == 1) blue.push_back(entry.first);
    }
    ASSERT_EQ(blue.size(), 3u);
    // A touch that leaves its block picks nothing, even when it comes back or ends on another.
    const float bx = static_cast<float>(blue[0].first), by = static_cast<float>(blue[0].second);
    const float ox = static_cast<float>(blue[1].first), oy = static_cast<float>(blue[1].second);
    touchDown(bx, by);
    touchMove(ox, oy);
    touchMove(bx, by);
    touchUp(bx, by);
    touchDown(bx, by);
    touchUp(ox, oy);
    touchDown(bx, by);
    touchUp(375.f, 100.f);
    frames(2);
    EXPECT_FALSE(g1bot::boardMoving(g1bot::readBlocks(dump())));
    // The second tap lands while the first block is still turning.
    ASSERT_TRUE(g1bot::pickBlock(d, blue[0], &framesRun));
    ASSERT_TRUE(g1bot::pickBlock(d, blue[1], &framesRun));
    std::vector<int> remainSeen;
    for (int i = 0; i < 50; ++i) {
        const int remain = g1bot::remainCount(dump());
        if (remainSeen.empty() || remainSeen.back() != remain) remainSeen.push_back(remain);
        frames(1);
    }
    EXPECT_EQ(remainSeen, (std::vector<int>{3, 1}));
    EXPECT_EQ(g1bot::taskIcons(dump())[0], "game1/answering.png");
    ASSERT_TRUE(g1bot::pickBlock(d, blue[2], &framesRun));
    wait(0.7f);
    EXPECT_EQ(g1bot::taskIcons(dump())[0], "game1/scuess.png");
}

namespace {

// A seed whose first task asks for `count` blocks of `kind`, found with the task builder the
// layer draws through (the task's draws follow the seed directly); -1 when none below 5000.
long seedAsking(const G1_Data::_data& task, int kind, int count) {
    for (long seed = 1; seed < 5000; ++seed) {
        srand48(seed);
        G1TaskPlan plan;
        if (buildG1Task(
                task, [] { return lrand48(); }, plan) &&
            plan.missionColor == kind && plan.mission == count) {
            return seed;
        }
    }
    return -1;
}

}  // namespace

TEST_F(G1PlayTest, GreenCircleMissionDrawsItsCountAndTheBoardHoldsThatMany) {
    // Green and circle counts 5 (m = 5): the green circles asked 1 to 4 times, each from a pinned
    // seed that draws that count.
    for (int count = 1; count <= 4; ++count) {
        SCOPED_TRACE("count " + std::to_string(count));
        ASSERT_TRUE(start(1, mgtest::progressText({2})));
        G1_MemoryFight* game = enter(1, everyTask(4, 4, {5, 0, 5, 0}, {5, 0, 5, 0, 1, 0}));
        ASSERT_NE(game, nullptr);
        const std::shared_ptr<const G1_Data> record = DataParse::getInstance()->record<G1_Data>();
        ASSERT_TRUE(record && !record->listStep.empty() && record->listStep[0]);
        const long seed = seedAsking(*record->listStep[0], 4, count);
        ASSERT_GE(seed, 0);
        game->pinDraws(seed);
        int framesRun = 0;
        g1bot::Memory memory;
        g1bot::TaskSeen seen;
        ASSERT_TRUE(g1bot::watchTask(botDriver(), memory, seen, 900, &framesRun));
        EXPECT_EQ(seen.kind, 4);
        EXPECT_EQ(seen.remain, count);
        EXPECT_EQ(seen.faceCounts[4], count);
        EXPECT_EQ(seen.faceCounts[0], 5 - count);
        EXPECT_EQ(seen.faceCounts[2], 5 - count);
        EXPECT_EQ(seen.cells, 16);
    }
}

}  // namespace

namespace {

// A level file of our own, searched before the shipped content.
class G1RefusalTest : public G1PlayTest {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_tmp.path().empty());
        m_dir = m_tmp.path();
        std::filesystem::create_directories(m_dir + "/base");
        std::ofstream(m_dir + "/base/game1.json") << levelFile();
    }
    bool launch() {
        if (!start(1, mgtest::allOpen())) return false;
        engine::FileUtils::getInstance()->addSearchPath(m_dir, true);
        return true;
    }

    static std::string task(const std::string& key, const std::string& units, const std::string& mission) {
        return "\"" + key + "\": {\"size\": \"3,3\", \"units\": \"" + units + "\", \"mission\": {" + mission + "}}";
    }
    // Gate g: seven tasks, task `odd` (1-based) replaced by `oddUnits` / `oddMission`.
    static std::string entry(int g, int odd, const std::string& oddUnits, const std::string& oddMission) {
        std::string out = "{\"map_name\": \"map_" + std::to_string(g) + "\", \"goat\": 5";
        for (int t = 1; t <= 7; ++t) {
            const std::string key = "map_" + std::to_string(g) + "_" + std::to_string(t);
            out += ", " + (t == odd ? task(key, oddUnits, oddMission) : task(key, "1,2,0,0", "\"blank_blue\": 2"));
        }
        return out + "}";
    }
    static std::string levelFile() {
        return "{\"map_data\": [" + entry(1, 3, "1,2,0", "\"blank_blue\": 2") + ", " + entry(2, 5, "1,2,0,0", "") +
               ", " + entry(3, 0, "", "") + ", " + entry(4, 7, "1,1,0,0", "\"blank_blue\": 3") + "]}";
    }

    mgtest::TempDir m_tmp;
    std::string m_dir;
};

TEST_F(G1RefusalTest, UnplayableGatesAreRefusedOnTheirReadyPanel) {
    struct Case {
        int gate;
        const char* message;  // "" when the gate plays
    };
    const Case cases[] = {
        {1, "本关任务不足，无法开始"},      // a task with three unit counts: the entry is left out
        {2, "本关任务数据有误，无法开始"},  // a task without a mission kind
        {4, "本关任务数据有误，无法开始"},  // three blue blocks asked, one on the board
        {3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("gate " + std::to_string(c.gate));
        ASSERT_TRUE(launch());
        ASSERT_TRUE(openGate(c.gate));
        if (*c.message) {
            EXPECT_TRUE(hasText(c.message));
            EXPECT_FALSE(pressStart());
            EXPECT_TRUE(panelShown());
            EXPECT_EQ(layer(), nullptr);
        } else {
            ASSERT_TRUE(pressStart());
            wait(4.f);
            ASSERT_NE(layer(), nullptr);
            EXPECT_FALSE(g1bot::readBlocks(dump()).empty());
        }
    }
}

}  // namespace

namespace {

TEST_F(G1PlayTest, PauseHoldsTheLookAndRestartLeavesNothingBehind) {
    ASSERT_TRUE(start(1, mgtest::progressText({2})));
    ASSERT_NE(enter(1), nullptr);
    // Into the look: every face up.
    std::vector<g1bot::SeenBlock> blocks;
    for (int i = 0; i < 100; ++i) {
        blocks = g1bot::readBlocks(dump());
        int faces = 0;
        for (const auto& b : blocks) faces += g1bot::faceOf(b.image) >= 0 && g1bot::faceOf(b.image) < 6 ? 1 : 0;
        if (faces > 0 && !g1bot::boardMoving(blocks)) break;
        frames(6);
    }
    ASSERT_FALSE(blocks.empty());
    keyBack();
    frames(1);
    ASSERT_TRUE(hasText("游戏暂停"));
    // Behind the panel the look stands still: no cover, no banner.
    wait(5.f);
    EXPECT_LT(g1bot::bannerKind(dump()), 0);
    keyBack();
    frames(1);
    EXPECT_FALSE(hasText("游戏暂停"));
    wait(2.5f);
    EXPECT_GE(g1bot::bannerKind(dump()), 0);

    // Restart from the panel while the cover flips: a new layer and countdown, nothing sent.
    G1_MemoryFight* before = layer();
    keyBack();
    frames(1);
    const auto nodes = dump();
    const DumpNode* button = engine::findVisibleText(nodes, "重新开始");
    ASSERT_NE(button, nullptr);
    float x = 0.f, y = 0.f;
    button->centre(x, y);
    tap(x, y);
    frames(2);
    G1_MemoryFight* after = layer();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_TRUE(hasText("3"));
    wait(4.f);
    EXPECT_FALSE(g1bot::readBlocks(dump()).empty());
    EXPECT_TRUE(host().requests().empty());
}

}  // namespace
