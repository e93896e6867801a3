// The desktop host stand-in: stored progress per game, request lines, replies after the delay,
// progress raised from the star grade, atomic writes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "PlatformDelegate.h"
#include "PlatformInterface.h"
#include "platform/desktop/HostStandIn.h"
#include "tests/kit/CountingDelegate.h"
#include "tests/kit/Files.h"
#include "tests/kit/Progress.h"
#include "tests/kit/TempDir.h"

namespace {

using mgtest::CountingDelegate;
using mgtest::readFile;

// A data folder not made yet, inside a temporary folder removed at exit.
std::string freshDir(const char* name) {
    static mgtest::TempDir scratch;
    return scratch.file(name);
}

std::string states(std::initializer_list<int> head) { return mgtest::progressText(head); }

TEST(HostStandIn, MissingProgressMeansGateOneOpen) {
    HostStandIn host(freshDir("missing"), 3);
    EXPECT_EQ(host.progressText(), states({2}));
}

TEST(HostStandIn, GradeRaisesProgressLikeAHost) {
    struct Case {
        std::vector<int> before;
        int gate, stars;
        std::vector<int> after;
    } cases[] = {
        {{2, 1, 1}, 1, 1, {3, 2, 1}},  // pass: played gate passed, next opens
        {{2, 1, 1}, 1, 3, {4, 2, 1}},  // full score
        {{4, 1, 1}, 1, 1, {4, 2, 1}},  // a pass never lowers a full score
        {{2, 1, 1}, 1, 0, {2, 1, 1}},  // failed: nothing
        {{3, 3, 1}, 1, 3, {4, 3, 1}},  // next gate already open: unchanged
        {{2, 1, 1}, 0, 3, {2, 1, 1}},  // gate outside the list: nothing
        {{2, 1, 1}, 2, 2, {2, 1, 1}},  // unknown grade: nothing
    };
    for (const Case& c : cases) {
        std::vector<int> s = c.before;
        HostStandIn::applyGrade(s, c.gate, c.stars);
        EXPECT_EQ(s, c.after) << "gate " << c.gate << " stars " << c.stars;
    }
    std::vector<int> full(30, 2);
    full[29] = 1;
    HostStandIn::applyGrade(full, 30, 3);  // the last gate has no successor
    EXPECT_EQ(full[29], 4);
}

TEST(HostStandIn, RepliesAfterTheDelayAndStoresProgress) {
    const std::string dir = freshDir("reply");
    HostStandIn host(dir, 3);
    PlatformInterface::setHostChannel(&host);
    CountingDelegate delegate;
    PlatformInterface::setDelegate(&delegate);

    PlatformInterface::onRequest("", "3", "1", 3, "aaa");
    const std::vector<std::string> fresh = host.takeNewRequests();
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh[0], "{\"user\":\"\",\"game\":\"3\",\"gate\":\"1\",\"stars\":3,\"extra\":\"aaa\"}");
    EXPECT_TRUE(host.takeNewRequests().empty());
    EXPECT_EQ(host.requests(), fresh);

    for (int i = 0; i < 17; ++i) host.update(1.f / 60.f);  // 0.283 s
    EXPECT_EQ(delegate.replies, 0);
    for (int i = 0; i < 2; ++i) host.update(1.f / 60.f);  // 0.317 s
    EXPECT_EQ(delegate.replies, 1);
    EXPECT_FALSE(host.hasPendingRequest());
    EXPECT_EQ(readFile(host.progressPath()), states({4, 2}) + "\n");

    // The next launch continues from the stored file.
    HostStandIn next(dir, 3);
    EXPECT_EQ(next.progressText(), states({4, 2}));
    // Another game's progress is separate.
    EXPECT_EQ(HostStandIn(dir, 5).progressText(), states({2}));

    PlatformInterface::setDelegate(nullptr);
    PlatformInterface::setHostChannel(nullptr);
    struct stat st;
    EXPECT_NE(stat((host.progressPath() + ".tmp").c_str(), &st), 0) << "temporary file left behind";
}

TEST(HostStandIn, NeverRepliesOnItsOwnWhenDelayIsNegative) {
    HostStandIn host(freshDir("never"), 3);
    host.setReplyDelay(-1.f);
    PlatformInterface::setHostChannel(&host);
    CountingDelegate delegate;
    PlatformInterface::setDelegate(&delegate);
    PlatformInterface::onRequest("", "3", "2", 1, "aaa");
    for (int i = 0; i < 600; ++i) host.update(1.f / 60.f);
    EXPECT_EQ(delegate.replies, 0);
    std::string error;
    EXPECT_TRUE(host.reply("ok", error));
    EXPECT_EQ(delegate.replies, 1);
    EXPECT_EQ(PlatformInterface::m_response, "ok");
    EXPECT_FALSE(host.reply("again", error));  // nothing pending
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(delegate.replies, 1);
    PlatformInterface::setDelegate(nullptr);
    PlatformInterface::setHostChannel(nullptr);
}

TEST(HostStandIn, OverrideIsHandedOverExactlyAndResultsAreAppended) {
    const std::string dir = freshDir("override");
    HostStandIn host(dir, 7);
    host.setProgressText("3,,x,2");
    EXPECT_EQ(host.progressText(), "3,,x,2");
    const std::string results = dir + ".results";
    std::remove(results.c_str());
    host.setResultsFile(results);
    PlatformInterface::setHostChannel(&host);
    PlatformInterface::onRequest("", "7", "4", 1, "a\"b\\c\n");
    PlatformInterface::onRequest(nullptr, "7", "4", 0, nullptr);
    PlatformInterface::setHostChannel(nullptr);
    EXPECT_EQ(readFile(results),
              "{\"user\":\"\",\"game\":\"7\",\"gate\":\"4\",\"stars\":1,\"extra\":\"a\\\"b\\\\c\\u000a\"}\n"
              "{\"user\":\"\",\"game\":\"7\",\"gate\":\"4\",\"stars\":0,\"extra\":\"\"}\n");
    host.answer();
    // Non-numbers are 0, missing gates locked; gate 4 passed and gate 5 opened.
    EXPECT_EQ(readFile(host.progressPath()), states({3, 0, 0, 3, 2}) + "\n");
    std::remove(results.c_str());
}

}  // namespace
