#pragma once
// Game 3 on the real library: the harness plus the bot and readers of the result card.

#include <string>
#include <vector>

#include "tests/kit/bots/G3Bot.h"
#include "tests/kit/GameHarness.h"

class G3Fixture : public testing_support::GameHarness {
protected:
    G3Fixture();

    // `count` gate states: gate 1 as `first`, the rest locked.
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
    // Taps the visible menu item whose normal image is `image`; false when there is none.
    bool tapItem(const std::string& image);
    // Taps the centre of the visible label `text`; false when there is none.
    bool tapText(const std::string& text);

    G3Bot m_bot;
};
