#pragma once
// Game 3 on the real library: the harness plus the bot and readers of the result card.

#include <string>
#include <vector>

#include "tests/kit/GameHarness.h"
#include "tests/kit/bots/G3Bot.h"

class G3Fixture : public mgtest::GameHarness {
protected:
    G3Fixture();

    // 30 gate states: the first ones as given, the rest locked.
    static std::string progressText(const std::vector<int>& firstStates);

    // Starts game 3 with `progress`, opens `gate`, presses start and waits for the first card.
    bool startGate(const std::string& progress, int gate);

    // The level record of the opened gate.
    int task() const;
    int target() const;
    int timeLimit() const;

    // Result card readers.
    bool hasImage(const std::string& image);
    int visibleCount(const std::string& type, const std::string& image);

    G3Bot m_bot;
};
