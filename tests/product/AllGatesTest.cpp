// Every game's 30 gates, once per run: gate 1 to 30 in order through the result card's next-gate
// button, each played to full score by the kit's level bot, with the host stand-in's requests
// and stored progress checked by the run and, per game, what its result card shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/UserDefault.h"
#include "tests/kit/DumpQuery.h"
#include "tests/kit/Progress.h"
#include "tools/allgates/AllGates.h"

namespace {

struct GameRun {
    int game;
    std::vector<std::string> card;  // texts the card shows after a full score
    bool lastOffersNext;            // gate 30's card still shows the next-gate button
    mgtest::AfterGate more;         // what else the game's card or store shows (null: nothing)
};

// Waits up to 3 s for the card to settle on `texts`; "" or what is missing.
std::string cardShows(mgtest::GameSession& session, const std::vector<std::string>& texts) {
    for (int tries = 0; tries <= 30; ++tries) {
        bool all = true;
        for (const std::string& text : texts) {
            all = all && session.hasText(text);
        }
        if (all) {
            return "";
        }
        session.wait(0.1f);
    }
    std::string missing;
    for (const std::string& text : texts) {
        if (!session.hasText(text)) {
            missing += " \"" + text + "\"";
        }
    }
    return "the card lacks" + missing;
}

// Game 5 plays four boards per gate from a stored window that each ready panel moves on by 4 x
// its gate (the run starts it at 7): after gate g it stands at 7 + 4 * (1 + .. + g).
std::string game5Window(mgtest::GameSession&, int gate) {
    const int expected = 7 + 2 * gate * (gate + 1);
    const int stored = engine::UserDefault::getInstance()->getIntegerForKey("game5_start_index", -1);
    return stored == expected ? "" : "board window at " + std::to_string(stored) + ", not " + std::to_string(expected);
}

// Game 6's card grows one mark per right task.
std::string game6Marks(mgtest::GameSession& session, int) {
    session.wait(2.6f);
    const int marks = mgtest::countImage(session.dump(), "main/scuess.png");
    return marks == 7 ? "" : std::to_string(marks) + " marks on the card, not 7";
}

const GameRun kRuns[] = {
    {1, {"非常好"}, false, nullptr},
    {2, {"非常好", "6/6题正确"}, false, nullptr},
    {3, {"已过关"}, false, nullptr},
    {4, {"已过关"}, false, nullptr},
    {5, {"非常好", "4/4题正确"}, false, game5Window},
    {6, {"非常好", "7/7题正确"}, false, game6Marks},
    {7, {"已过关"}, true, nullptr},
    {8, {"已过关"}, false, nullptr},
    {9, {"已过关"}, false, nullptr},
    {10, {"已过关"}, true, nullptr},
};

void PrintTo(const GameRun& run, std::ostream* out) { *out << "game " << run.game; }

class AllGates : public ::testing::TestWithParam<GameRun> {};

TEST_P(AllGates, EveryGateToFullScoreInOneRun) {
    const GameRun& g = GetParam();
    const mgtest::AllGatesRun run = mgtest::playAllGates(g.game, [&g](mgtest::GameSession& session, int gate) {
        std::string wrong = cardShows(session, g.card);
        if (wrong.empty() && gate == mgtest::kGates) {
            const auto card = session.dump();
            const bool next = mgtest::visibleImage(card, "main/nextgate.png") != nullptr;
            if (next != g.lastOffersNext) {
                wrong = next ? "gate 30 offers a next gate" : "gate 30 offers no next gate";
            } else if (!next && !mgtest::visibleImage(card, "main/restart.png")) {
                wrong = "gate 30 offers no restart";
            }
        }
        if (wrong.empty() && g.more) {
            wrong = g.more(session, gate);
        }
        return wrong;
    });
    if (!run.seed.empty()) {
        RecordProperty("seed", run.seed);
    }
    RecordProperty("game_seconds", std::to_string(run.gameSeconds));
    EXPECT_TRUE(run.ok) << "game " << g.game << ": " << run.why;
}

INSTANTIATE_TEST_SUITE_P(Game, AllGates, ::testing::ValuesIn(kRuns), [](const ::testing::TestParamInfo<GameRun>& info) {
    return "game" + std::to_string(info.param.game);
});

}  // namespace
