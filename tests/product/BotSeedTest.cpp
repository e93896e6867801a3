// A clock-seeded run names its seed so that a failure can be replayed: the named seed, given back
// through the environment variable, is the seed the run plays again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "tests/kit/bots/LevelBots.h"

namespace {

// Sets (or clears, for null) the replay variable for one test and puts the old value back.
class ReplayVariable {
public:
    explicit ReplayVariable(const char* value) {
        if (const char* old = std::getenv(mgtest::kBotSeedVariable)) {
            m_had = true;
            m_old = old;
        }
        set(value);
    }
    ~ReplayVariable() { set(m_had ? m_old.c_str() : nullptr); }
    ReplayVariable(const ReplayVariable&) = delete;
    ReplayVariable& operator=(const ReplayVariable&) = delete;

private:
    static void set(const char* value) {
        if (value) {
            setenv(mgtest::kBotSeedVariable, value, 1);
        } else {
            unsetenv(mgtest::kBotSeedVariable);
        }
    }
    bool m_had = false;
    std::string m_old;
};

struct SeedCase {
    const char* given;  // null: unset
    long expected;      // -2: a seed from the clock
};

constexpr long kFromClock = -2;

void PrintTo(const SeedCase& c, std::ostream* out) { *out << (c.given ? "\"" + std::string(c.given) + "\"" : "unset"); }

class BotSeed : public ::testing::TestWithParam<SeedCase> {};

TEST_P(BotSeed, TheNamedSeedReplaysTheRun) {
    const SeedCase& c = GetParam();
    long seed = 0;
    std::string note;
    {
        ReplayVariable variable(c.given);
        seed = mgtest::runSeed(7, note);
    }
    if (c.expected != kFromClock) {
        EXPECT_EQ(seed, c.expected);
    }
    // Gate g plays base + g: a negative base could land on the entry's own seed (kOwnSeed).
    EXPECT_GE(seed, 0) << note;
    const std::string replay = std::string(mgtest::kBotSeedVariable) + "=" + std::to_string(seed);
    ASSERT_NE(note.find(replay), std::string::npos) << note;
    ReplayVariable variable(std::to_string(seed).c_str());
    std::string again;
    EXPECT_EQ(mgtest::runSeed(7, again), seed) << "replaying " << note;
}

const SeedCase kCases[] = {
    {nullptr, kFromClock}, {"", kFromClock}, {"123", 123}, {"0", 0}, {"-5", kFromClock}, {"12x", kFromClock},
};

INSTANTIATE_TEST_SUITE_P(Given, BotSeed, ::testing::ValuesIn(kCases));

}  // namespace
