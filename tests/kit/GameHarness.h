#pragma once
// A GoogleTest fixture around GameSession: the session's failure reports become test failures,
// and the game shuts down at TearDown.
//
//   class MyGameTest : public mgtest::GameHarness {};
//   TEST_F(MyGameTest, OpensGateOne) {
//       ASSERT_TRUE(start(3, mgtest::progressText({2})));
//       ASSERT_TRUE(openGate(1));
//       ASSERT_TRUE(pressStart());
//       wait(4.f);  // the start countdown
//       ...
//       EXPECT_EQ(host().requests().size(), 1u);
//   }

#include <gtest/gtest.h>

#include "tests/kit/GameSession.h"
#include "tests/kit/Progress.h"

namespace mgtest {

class GameHarness : public ::testing::Test, public GameSession {
protected:
    GameHarness() {
        setFailureSink([](const std::string& why) { ADD_FAILURE() << why; });
    }
    void TearDown() override { stop(); }
};

}  // namespace mgtest
