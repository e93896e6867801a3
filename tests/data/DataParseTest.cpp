// DataParse: the progress list from the host's text, and loading a gate of the running game
// through the engine's file search path and stored settings.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "data/DataParse.h"
#include "data/LevelReaders.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "tests/kit/LogCapture.h"
#include "tests/kit/TempDir.h"

namespace {

using mgtest::LogCapture;

TEST(ProgressList, HostTextToGateStates) {
    const struct {
        const char* csv;
        std::vector<int> states;
    } cases[] = {
        {"2,1,1", {2, 1, 1}}, {"3,,1", {3, 0, 1}}, {"2,1,", {2, 1, 0}}, {"", {}}, {"4, 3,x", {4, 3, 0}},
    };
    for (const auto& c : cases) {
        DataParse data;
        data.init(c.csv);
        EXPECT_EQ(data.m_gateStates, c.states) << '"' << c.csv << '"';
    }
}

TEST(ProgressList, ThirtyGatesAndReplacement) {
    std::string csv = "2";
    for (int i = 2; i <= 30; ++i) {
        csv += ",1";
    }
    LogCapture log;
    DataParse data;
    data.init(csv.c_str());
    ASSERT_EQ(data.m_gateStates.size(), 30u);
    EXPECT_EQ(data.m_gateStates[0], 2);
    EXPECT_EQ(data.m_gateStates[29], 1);
    EXPECT_EQ(log.count("init 134 : " + csv), 1);
    EXPECT_EQ(log.count("init 143 size : 30"), 1);

    // A second delivery replaces the list.
    data.init("3,2");
    EXPECT_EQ(data.m_gateStates, (std::vector<int>{3, 2}));
    data.init(nullptr);
    EXPECT_TRUE(data.m_gateStates.empty());
}

TEST(ProgressList, SingletonStaysTheSame) {
    DataParse* first = DataParse::getInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, DataParse::getInstance());
}

// A folder with base/ level files, first on the search path while the test runs.
class GateLoading : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_tmp.path().empty());
        m_dir = m_tmp.path();
        mkdir((m_dir + "/base").c_str(), 0755);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        m_searchPaths = files->getSearchPaths();
        files->setSearchPaths({m_dir + "/"});
        engine::UserDefault* store = engine::UserDefault::getInstance();
        m_storage = store->getStorageFile();
        store->setStorageFile("");
        store->deleteValueForKey("game5_start_index");
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->setSearchPaths(m_searchPaths);
        engine::UserDefault::getInstance()->setStorageFile(m_storage);
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream out(m_dir + "/base/" + name);
        out << text;
    }

    mgtest::TempDir m_tmp;
    std::string m_dir;
    std::vector<std::string> m_searchPaths;
    std::string m_storage;
    DataParse m_data;
};

const char* kG10Levels = R"({"map_data": [
    {"mapnumber": 3, "task": 8, "target": 4, "speed": "0.6,0.4", "maptype": 1},
    {"mapnumber": 7, "task": 20, "target": 12, "speed": "0.3,0.2", "maptype": 3}]})";

TEST_F(GateLoading, ReadsTheRunningGamesFile) {
    write("game10.json", kG10Levels);
    write("game7.json", R"({"map_data": [{"mapnumber": 7, "map_information": {"time": 9}}]})");
    m_data.parseGameData(10, 7);
    ASSERT_NE(m_data.record<G10_Data>(), nullptr);
    EXPECT_EQ(m_data.record<G10_Data>()->task, 20);
    EXPECT_EQ(m_data.record<G7_Data>(), nullptr);

    // Gate 3 next: only its record is left.
    m_data.parseGameData(10, 3);
    EXPECT_EQ(m_data.record<G10_Data>()->mapnumber, 3);
    EXPECT_EQ(m_data.record<G10_Data>()->task, 8);

    m_data.parseGameData(7, 7);
    ASSERT_NE(m_data.record<G7_Data>(), nullptr);
    EXPECT_EQ(m_data.record<G7_Data>()->time, 9);
}

TEST_F(GateLoading, RelativeSearchPath) {
    write("game10.json", kG10Levels);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(m_dir.c_str()), 0);
    engine::FileUtils::getInstance()->setSearchPaths({"./"});
    m_data.parseGameData(10, 7);
    ASSERT_EQ(chdir(cwd), 0);
    ASSERT_NE(m_data.record<G10_Data>(), nullptr);
    EXPECT_EQ(m_data.record<G10_Data>()->task, 20);
}

TEST_F(GateLoading, MissingFileOrUnknownGameKeepsTheRecord) {
    write("game10.json", kG10Levels);
    write("game11.json", kG10Levels);
    m_data.parseGameData(10, 3);
    const std::shared_ptr<const G10_Data> before = m_data.record<G10_Data>();

    std::remove((m_dir + "/base/game10.json").c_str());
    m_data.parseGameData(10, 7);
    EXPECT_EQ(m_data.record<G10_Data>(), before);
    EXPECT_EQ(m_data.record<G10_Data>()->mapnumber, 3);

    m_data.parseGameData(11, 7);
    EXPECT_EQ(m_data.record<G10_Data>(), before);
}

TEST_F(GateLoading, SecondFilesComeFromTheSearchPath) {
    write("game8.json", R"({"map_data": [{"mapnumber": 1, "maptype": 1, "time": 60, "task": 10, "target": 6}]})");
    write("game8_1.json", R"({"odd": "1,3", "double": "2", "vowel": "A", "consonant": "B"})");
    m_data.parseGameData(8, 1);
    ASSERT_NE(m_data.record<G8_Data>(), nullptr);
    EXPECT_EQ(m_data.record<G8_Data>()->odds, (std::vector<std::string>{"1", "3"}));

    // Without the symbol file the lists stay empty and the load says why.
    std::remove((m_dir + "/base/game8_1.json").c_str());
    LogCapture log;
    m_data.parseGameData(8, 1);
    EXPECT_EQ(m_data.record<G8_Data>()->task, 10);
    EXPECT_TRUE(m_data.record<G8_Data>()->odds.empty());
    EXPECT_EQ(log.count("game8_1.json is not valid JSON"), 1);
}

// Game 5 files: map_row entry i names map 100 + i; each map's first code carries its number.
class Game5Loading : public GateLoading {
protected:
    void writeGame5() {
        std::string row = "{\"map_row\": [";
        std::string maps = "{\"map_data\": [";
        for (int i = 0; i < 360; ++i) {
            const std::string n = std::to_string(100 + i);
            row += (i ? "," : "") + n;
            maps += std::string(i ? "," : "") + "{\"mapnumber\": " + n + ", \"map_information\": {\"line1\": \"n" + n +
                    ",b,b,b\", \"line2\": \"a1,c1,c2,c3\", \"line3\": \"l1,l2,null,c4\", \"line4\": \"a3,b,b,b\"}}";
        }
        write("game5.json", row + "]}");
        write("game5_1.json", maps + "]}");
        write("game5_2.json", R"({"map_data": {"stage3": "200"}})");
    }
};

int firstMapEntry(const G5_Data& record) {
    // The smallest picked entry is in slot 0 unless the window wrapped.
    int smallest = 1 << 30;
    for (const G5_Data::Map& map : record.maps) {
        smallest = std::min(smallest, std::stoi(map.at(0).at(0)->code.substr(1)) - 100);
    }
    return smallest;
}

TEST_F(Game5Loading, WindowMovesOnWithEveryLoad) {
    writeGame5();
    engine::UserDefault* store = engine::UserDefault::getInstance();

    store->setIntegerForKey("game5_start_index", 100);
    m_data.parseGameData(5, 3);
    EXPECT_EQ(store->getIntegerForKey("game5_start_index", -1), 112);
    ASSERT_NE(m_data.record<G5_Data>(), nullptr);
    EXPECT_EQ(m_data.record<G5_Data>()->timeLimit, 200);
    EXPECT_EQ(firstMapEntry(*m_data.record<G5_Data>()), 112);

    // The next load of the level starts from the stored value.
    m_data.parseGameData(5, 3);
    EXPECT_EQ(store->getIntegerForKey("game5_start_index", -1), 124);
    EXPECT_EQ(firstMapEntry(*m_data.record<G5_Data>()), 124);

    // A fresh install draws a start in 0..359 and stores start + 12.
    store->deleteValueForKey("game5_start_index");
    m_data.parseGameData(5, 3);
    const int stored = store->getIntegerForKey("game5_start_index", -1);
    EXPECT_GE(stored, 12);
    EXPECT_LT(stored, 372);
    EXPECT_EQ(m_data.record<G5_Data>()->maps[0].size(), 4u);

    // A damaged stored value still gives four boards.
    store->setIntegerForKey("game5_start_index", -2147483000);
    m_data.parseGameData(5, 3);
    EXPECT_EQ(m_data.record<G5_Data>()->maps[3].size(), 4u);
}

TEST_F(GateLoading, AForgottenRecordStaysWithItsHolder) {
    write("game10.json", kG10Levels);
    m_data.parseGameData(10, 3);
    const std::shared_ptr<const G10_Data> held = m_data.record<G10_Data>();  // as a running game layer holds it
    ASSERT_NE(held, nullptr);
    m_data.init();
    EXPECT_EQ(m_data.record<G10_Data>(), nullptr);
    EXPECT_EQ(held->task, 8);
    m_data.free();
    EXPECT_EQ(m_data.record<G10_Data>(), nullptr);
    EXPECT_EQ(held->task, 8) << "free() released a record a layer still holds";
}

}  // namespace

namespace {

// A layer given a record holds a share of it: a new parse of the same game replaces the slot but
// frees nothing the layer reads; the record goes when the layer lets go, and DataParse's own
// share goes with the next parse (nothing is kept for nobody).
TEST_F(GateLoading, AHeldRecordSurvivesANewParseAndIsFreedByItsLastHolder) {
    write("game10.json", kG10Levels);
    m_data.parseGameData(10, 3);
    std::shared_ptr<const G10_Data> layerShare = m_data.record<G10_Data>();  // as the layer is given it
    ASSERT_NE(layerShare, nullptr);
    const std::weak_ptr<const G10_Data> watch = layerShare;

    m_data.parseGameData(10, 3);
    EXPECT_NE(m_data.record<G10_Data>(), layerShare);
    EXPECT_EQ(layerShare->task, 8) << "the layer's record was freed by the new parse";
    EXPECT_FALSE(watch.expired());

    layerShare.reset();
    EXPECT_TRUE(watch.expired()) << "the record outlived its last holder";

    // Nobody holds the current record: the next parse frees it at once.
    const std::weak_ptr<const G10_Data> current = m_data.record<G10_Data>();
    m_data.parseGameData(10, 3);
    EXPECT_TRUE(current.expired());
}

}  // namespace
