#pragma once
// Game 8 on the real library: the harness plus the bot and readers of the screen.

#include <optional>
#include <string>
#include <vector>

#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G8Bot.h"

class G8Fixture : public mgtest::GameHarness {
protected:
    G8Fixture();

    // Starts game 8 with `progress`, opens `gate`, presses start (pinning the level's card draws
    // to `seed` when given) and waits for the first card.
    bool startGate(const std::string& progress, int gate, std::optional<long> seed = std::nullopt);

    // The level record of the opened gate.
    int task() const;
    int target() const;
    int timeLimit() const;
    int kind() const;

    bool hasImage(const std::string& image);
    int visibleCount(const std::string& type, const std::string& image);
    // Whether any node of the screen (any visible one) shows an image of `folder` ("game3/").
    bool showsFolder(const std::string& folder, bool visibleOnly = false);

    G8Bot m_bot;
};
