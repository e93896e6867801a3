// The run log: line format, level filter, file batching.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/kit/Files.h"
#include "tests/kit/LogCapture.h"
#include "tests/kit/TempDir.h"
#include "util/GameLog.h"

namespace {

using mgtest::LogCapture;

using mgtest::readFile;

// The logger is one shared object, so whatever a test sets on it outlives that test. The fixture
// therefore starts each test with file writing off and a batch size of five, and detaches the log
// from the test's file afterwards.
class GameLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameLog::shareLog()->setWriteToFile(false);
        GameLog::shareLog()->setWriteCache(5);
    }
    void TearDown() override {
        // The test's TempDir is a local and is already gone when this runs, so writing goes off
        // before the path is reset.
        GameLog::shareLog()->setWriteToFile(false);
        GameLog::shareLog()->setWritePath("");
    }
    LogCapture m_log;
};

TEST_F(GameLogTest, LevelFilterAndTags) {
    GameLog* log = GameLog::shareLog();
    log->setLogLevel(kLogDebug);
    log->log(kLogInfo, "dropped");
    EXPECT_TRUE(m_log.lines().empty());

    // Levels 1 to 3 have tags of their own. 0 and -3 pass the filter, being below the debug level,
    // and fall back to the info tag.
    const struct {
        int level;
        const char* line;
    } cases[] = {
        {1, "[error] x"}, {2, "[warn] x"}, {3, "[debug] x"}, {0, "[info] x"}, {-3, "[info] x"},
    };
    for (const auto& c : cases) {
        m_log.clear();
        log->log(static_cast<LogLevel>(c.level), "%s", "x");
        ASSERT_EQ(m_log.lines().size(), 1u) << c.level;
        EXPECT_EQ(m_log.lines()[0], c.line);
    }

    // A level above 4 that passes the filter is tagged as info too.
    log->setLogLevel(static_cast<LogLevel>(9));
    m_log.clear();
    log->log(static_cast<LogLevel>(7), "seven");
    ASSERT_EQ(m_log.lines().size(), 1u);
    EXPECT_EQ(m_log.lines()[0], "[info] seven");
}

TEST_F(GameLogTest, LongMessagesAreCut) {
    const std::string longText(5000, 'a');
    GameLog::shareLog()->log(kLogError, "%s", longText.c_str());
    ASSERT_EQ(m_log.lines().size(), 1u);
    // The cut applies to the message alone: the 8 characters of the tag come on top of the 2047
    // kept, giving a line of 2055.
    EXPECT_EQ(m_log.lines()[0], "[error] " + std::string(2047, 'a'));
}

TEST_F(GameLogTest, CallSiteConvention) {
    GAME_LOG("100% sure");  // the message is never used as a format
    // This must stay directly below the GAME_LOG call, because the expected line number is counted
    // back from here.
    const int line = __LINE__ - 1;
    ASSERT_EQ(m_log.lines().size(), 1u);
    // "[debug] [HH:MM:SS GameLogTest.cpp::TestBody::LINE] 100% sure"
    const std::string& text = m_log.lines()[0];
    ASSERT_EQ(text.rfind("[debug] [", 0), 0u) << text;
    // "[debug] [" is 9 characters long, so the time fills positions 9 to 16 and the rest starts at
    // 17.
    const std::string time = text.substr(9, 8);
    // The stamp is the time this source was compiled, not the time of the call, which is why an
    // exact comparison works.
    EXPECT_EQ(time, __TIME__);
    EXPECT_EQ(text.substr(17), " GameLogTest.cpp::TestBody::" + std::to_string(line) + "] 100% sure");

    m_log.clear();
    GAME_LOG_ERROR(std::string("bad ") + "file");
    ASSERT_EQ(m_log.lines().size(), 1u);
    EXPECT_EQ(m_log.lines()[0].rfind("[error] [", 0), 0u);
    EXPECT_NE(m_log.lines()[0].find("] bad file"), std::string::npos);
}

TEST_F(GameLogTest, FiveLinesWrittenWhenTheFifthArrives) {
    mgtest::TempDir dir;
    const std::string path = dir.file("game.log");

    GameLog* log = GameLog::shareLog();
    log->setWritePath(path.c_str());
    log->setWriteToFile(true);
    for (int i = 1; i <= 4; ++i) {
        log->log(kLogError, "line %d", i);
    }
    EXPECT_EQ(readFile(path), "");
    log->flushFile();  // not a full batch yet
    EXPECT_EQ(readFile(path), "");
    log->log(kLogError, "line 5");
    EXPECT_EQ(readFile(path), "[error] line 1\n[error] line 2\n[error] line 3\n[error] line 4\n[error] line 5\n");
    // The next batch is appended.
    for (int i = 6; i <= 10; ++i) {
        log->log(kLogError, "line %d", i);
    }
    const std::string written = readFile(path);
    // Ten newlines show that the second batch left the first in place; a truncating write would
    // leave five.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 10);
    std::remove(path.c_str());
}

TEST_F(GameLogTest, FilteredLinesAndFileOffWriteNothing) {
    mgtest::TempDir dir;
    const std::string path = dir.file("game.log");
    std::ofstream(path).flush();
    GameLog* log = GameLog::shareLog();
    log->setWritePath(path.c_str());
    // With a batch of one, a line that is accepted reaches the file at once, so an empty file
    // means the line was rejected and not merely waiting.
    log->setWriteCache(1);
    log->log(kLogError, "file off");
    log->setWriteToFile(true);
    log->setLogLevel(kLogWarn);
    log->log(kLogDebug, "filtered");
    EXPECT_EQ(readFile(path), "");
    log->log(kLogWarn, "kept");
    // This also shows that "file off" was not queued for a later write.
    EXPECT_EQ(readFile(path), "[warn] kept\n");
    std::remove(path.c_str());
}

TEST(GameLogSubFile, LastPathPart) {
    EXPECT_EQ(GameLog::subFile("Classes/data/ReadG1.cpp"), "ReadG1.cpp");
    EXPECT_EQ(GameLog::subFile("/abs/x.cpp"), "x.cpp");
    EXPECT_EQ(GameLog::subFile("plain.cpp"), "plain.cpp");
    EXPECT_EQ(GameLog::subFile("dir/"), "");
    EXPECT_EQ(GameLog::subFile(""), "");
}

}  // namespace
