// The player's game options: what a person may type, and what is refused with a clear message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameOptions.h"
#include "PlayerOptions.h"

namespace {

// Takes `args` by value because the program name goes in front, as in argv; the caller's list
// keeps the option name first, which the refusal test reads afterwards. The parsed game values
// land in `game`, while the standard `options` are dropped.
bool parse(std::vector<const char*> args, player::GameOptions& game, std::string& error) {
    player::OptionTable table = player::OptionTable::standard();
    player::addGameOptions(table, game);
    player::PlayerOptions options;
    args.insert(args.begin(), "mindgates-player");
    return table.parse(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(GameOptions, AcceptedValues) {
    player::GameOptions game;
    std::string error;
    ASSERT_TRUE(
        parse({"--game", "10", "--progress", "2,3,,x", "--reply-delay", "never", "--results", "r.jsonl"}, game, error))
        << error;
    EXPECT_EQ(game.gameId, 10);
    EXPECT_TRUE(game.hasProgress);
    EXPECT_EQ(game.progress, "2,3,,x");
    // The word "never" is stored as a negative delay, though a typed -1 is refused in the next
    // test.
    EXPECT_LT(game.replyDelay, 0.f);
    EXPECT_EQ(game.resultsFile, "r.jsonl");

    player::GameOptions defaults;
    ASSERT_TRUE(parse({"--reply-delay=1.5", "--progress="}, defaults, error)) << error;
    // No --game was given here, so this is the default.
    EXPECT_EQ(defaults.gameId, 3);
    EXPECT_FLOAT_EQ(defaults.replyDelay, 1.5f);
    EXPECT_TRUE(defaults.hasProgress);  // an empty progress is handed over as it is
    EXPECT_EQ(defaults.progress, "");
}

TEST(GameOptions, RefusedValuesSayWhy) {
    // "3x" starts with a valid number and "nan" is a float to the standard parsers, yet both must
    // be refused; the last row leaves the value out altogether.
    const std::vector<std::vector<const char*>> bad = {
        {"--game", "0"},           {"--game", "11"},         {"--game", "3x"},  {"--game", ""}, {"--reply-delay", "-1"},
        {"--reply-delay", "soon"}, {"--reply-delay", "nan"}, {"--results", ""}, {"--game"},
    };
    for (const auto& args : bad) {
        player::GameOptions game;
        std::string error;
        EXPECT_FALSE(parse(args, game, error)) << args[0];
        EXPECT_NE(error.find(args[0]), std::string::npos) << error;
    }
}

}  // namespace
