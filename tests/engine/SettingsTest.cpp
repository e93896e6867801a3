// Stored settings: round trips, bad files, and a kill in the middle of writing.
#include "tests/kit/EngineTest.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

using namespace engine;
using enginetest::EngineTest;

namespace {
// Exercises the settings store through the shared UserDefault instance, which each test first
// points at a path under scratch(). The first test saves values, switches to another file and
// back, and checks that they return. The second loads damaged text and then a folder. The third
// forks a process that writes without pause, kills it and parses what is left on disk; readAll
// supplies the raw bytes for that, or an empty string when the file cannot be opened.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST_F(EngineTest, SettingsPersistAcrossReloads) {
    std::string path = scratch() + "/config/deeper/settings.txt";
    UserDefault* settings = UserDefault::getInstance();
    settings->setStorageFile(path);
    EXPECT_TRUE(settings->getBoolForKey("music_on", true));
    EXPECT_EQ(settings->getIntegerForKey("index", 7), 7);
    settings->setBoolForKey("music_on", false);
    settings->setIntegerForKey("index", -42);
    // Spaces separate the fields and line breaks the entries in the stored text, so this key comes
    // back only if both are escaped on saving and restored on loading.
    settings->setIntegerForKey("odd key\nwith break", 5);
    // Leaving the file makes "index" fall back to the default 0, so the -42 read after switching
    // back must have come from disk.
    settings->setStorageFile("");
    EXPECT_EQ(settings->getIntegerForKey("index", 0), 0);
    settings->setStorageFile(path);
    EXPECT_FALSE(settings->getBoolForKey("music_on", true));
    EXPECT_EQ(settings->getIntegerForKey("index"), -42);
    EXPECT_EQ(settings->getIntegerForKey("odd key\nwith break"), 5);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(EngineTest, ABrokenSettingsFileReadsAsEmptyWithALogLine) {
    std::string path = scratch() + "/settings.txt";
    {
        std::ofstream out(path);
        // The hex escape stops at g, which is no hex digit. Lines are judged one at a time: the
        // noise and the integer "notanumber" are dropped, while the boolean between them is kept.
        out << "\x01\x02garbage\nb music_on 1\ni n notanumber\n";
    }
    UserDefault* settings = UserDefault::getInstance();
    settings->setStorageFile(path);
    EXPECT_TRUE(logged("SETTINGS:"));
    EXPECT_TRUE(settings->getBoolForKey("music_on", false));  // the good line is kept
    EXPECT_EQ(settings->getIntegerForKey("n", 3), 3);
    // A folder where the file should be: unreadable, treated as empty, and writes fail loudly.
    logLines.clear();
    std::string dir = scratch() + "/adir";
    ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
    settings->setStorageFile(dir);
    EXPECT_FALSE(settings->getBoolForKey("music_on", false));
    settings->setBoolForKey("music_on", true);
    EXPECT_TRUE(logged("SETTINGS: cannot save"));
}

TEST_F(EngineTest, SettingsSurviveAKillDuringWrites) {
    std::string path = scratch() + "/settings.txt";
    UserDefault* settings = UserDefault::getInstance();
    settings->setStorageFile(path);
    // Both keys are saved before the first fork, so even a kill before the child's first write
    // leaves two values to find.
    settings->setIntegerForKey("first", 0);
    settings->setIntegerForKey("second", 0);
    for (int round = 0; round < 5; ++round) {
        // The child works on its own copy of the settings object, so each round's child starts
        // again with both values at 0, whatever earlier children counted to.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Writes forever: "first" leads "second" by at most one.
            for (int i = 1;; ++i) {
                settings->setIntegerForKey("first", i);
                settings->setIntegerForKey("second", i);
            }
        }
        // The wait grows from 20 ms to 48 ms over the five rounds, so the kills land at different
        // points of the writing.
        usleep(20000 + round * 7000);
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child to end makes sure that nothing is still writing when the file is
        // read.
        waitpid(child, &status, 0);
        std::map<std::string, std::string> values;
        EXPECT_TRUE(UserDefault::parse(readAll(path), values)) << "round " << round;
        ASSERT_EQ(values.count("first"), 1u);
        ASSERT_EQ(values.count("second"), 1u);
        // A parsed value has two characters in front of its number, which substr(2) skips; stoi
        // throws if no number follows.
        int first = std::stoi(values["first"].substr(2));
        int second = std::stoi(values["second"].substr(2));
        // A kill between the two calls leaves, for example, 8 and 7, and one after both leaves 8
        // and 8. Any other pair means that a write was lost or reordered.
        EXPECT_TRUE(first == second || first == second + 1) << first << " " << second;
    }
}
