#include "tests/kit/bots/LevelBots.h"

#include <string>

#include "core/g10/G10_NumberStack.h"
#include "core/g2/G2_ScrollBall.h"
#include "core/g4/G4_StackDisk.h"
#include "core/g5/G5_Plumber.h"
#include "core/g6/G6_AvoidBomb.h"
#include "core/g7/G7_SymbolRec.h"
#include "core/g9/G9_BlockCrash.h"
#include "data/DataParse.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/SceneDump.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/bots/G10Bot.h"
#include "tests/kit/bots/G1Bot.h"
#include "tests/kit/bots/G2Bot.h"
#include "tests/kit/bots/G3Bot.h"
#include "tests/kit/bots/G4Bot.h"
#include "tests/kit/bots/G5Bot.h"
#include "tests/kit/bots/G6Bot.h"
#include "tests/kit/bots/G7Bot.h"
#include "tests/kit/bots/G8Bot.h"
#include "tests/kit/bots/G9Bot.h"

namespace mgtest {

namespace {

// The bot's eyes on the game layer's part of the scene (the map under it left out keeps the many
// looks cheap); the whole scene once the layer is gone.
template <class Layer>
BotDriver layerDriver(GameSession& session) {
    BotDriver driver = session.botDriver();
    driver.dump = [&session]() {
        Layer* game = findLayer<Layer>();
        return game ? engine::parseDump(engine::dumpScene(game)) : session.dump();
    };
    return driver;
}

// After the bot is done: the request may still be on its way (a last mark, a closing board).
Check requestSent(GameSession& session, const RequestCount& requests, size_t before, const std::string& bot) {
    for (int i = 0; i < 60 && requests() == before; ++i) {
        session.wait(0.1f);
    }
    if (requests() == before) {
        return Check::fail("no request after the bot's play (" + bot + ")");
    }
    if (requests() != before + 1) {
        return Check::fail("more than one request for one level");
    }
    return Check::pass();
}

Check playG1(GameSession& session, int, const RequestCount& requests) {
    const size_t before = requests();
    const g1bot::LevelPlay play = g1bot::playLevel(session.botDriver(), {});
    if (!play.ok) {
        return Check::fail("game 1 bot: " + play.error);
    }
    return requestSent(session, requests, before, "game 1");
}

Check playG2(GameSession& session, int gate, const RequestCount& requests) {
    const size_t before = requests();
    G2_ScrollBall* game = findLayer<G2_ScrollBall>();
    if (!game) {
        return Check::fail("game 2: no running level");
    }
    game->pinDraws(1000 + gate);
    session.wait(3.f);  // the rest of the countdown
    // A look every second frame keeps the sanitized run short; the bot tracks the balls as well.
    const g2bot::LevelPlay play = g2bot::playLevel(layerDriver<G2_ScrollBall>(session), 2);
    if (!play.ok) {
        return Check::fail("game 2 bot: " + play.error);
    }
    return requestSent(session, requests, before, "game 2");
}

Check playG3(GameSession& session, int, const RequestCount& requests) {
    const size_t before = requests();
    G3Bot bot(session.botDriver());
    bot.loadColoursFromRecord();
    if (!bot.waitForLevelStart(0.4f)) {
        return Check::fail("game 3 bot: no first card");
    }
    const int cards = DataParse::getInstance()->record<G3_Data>() ? DataParse::getInstance()->record<G3_Data>()->task : 0;
    const int answered = bot.playLevel(0);
    if (answered != cards) {
        return Check::fail("game 3 bot: " + std::to_string(answered) + " of " + std::to_string(cards) + " cards");
    }
    return requestSent(session, requests, before, "game 3");
}

Check playG4(GameSession& session, int, const RequestCount& requests) {
    const size_t before = requests();
    G4_StackDisk* game = findLayer<G4_StackDisk>();
    const G4_Data* record = DataParse::getInstance()->record<G4_Data>().get();
    if (!game || !record) {
        return Check::fail("game 4: no running level");
    }
    game->pinDraws(record->stage_id);
    session.wait(3.1f);  // the rest of the countdown
    const g4bot::LevelRun run = g4bot::playLevel(layerDriver<G4_StackDisk>(session));
    if (run.unanswerable > 0) {
        return Check::fail("game 4 bot: a question no option answers");
    }
    return requestSent(session, requests, before, "game 4");
}

int swipeG5(GameSession& session, const g5bot::Swipe& s) {
    session.touchDown(s.x1, s.y1);
    session.touchMove(0.5f * (s.x1 + s.x2), 0.5f * (s.y1 + s.y2));
    session.touchMove(s.x2, s.y2);
    session.touchUp(s.x2, s.y2);
    return 4;
}

// The boards each gate plays come from a window that moves on with every panel: pinned where
// the bot's run is known to reach full score.
void prepareG5(GameSession&) { engine::UserDefault::getInstance()->setIntegerForKey("game5_start_index", 7); }

Check playG5(GameSession& session, int, const RequestCount& requests) {
    const size_t before = requests();
    session.wait(3.5f);  // the countdown and the first board's build
    const g5bot::LevelPlay play = g5bot::playLevel(layerDriver<G5_Plumber>(session),
                                                   [&session](const g5bot::Swipe& s) { return swipeG5(session, s); });
    if (!play.resultShown) {
        return Check::fail(std::string("game 5 bot: no result card") + (play.stuck ? " (stuck)" : ""));
    }
    return requestSent(session, requests, before, "game 5");
}

// Each board of a level seeds from the clock; pinned per gate (board k then seeds with it + k).
engine::Layer* createG6(DataParse& data) {
    G6_AvoidBomb* layer = G6_AvoidBomb::create(data.record<G6_Data>());
    if (layer) layer->pinDraws(data.record<G6_Data>() ? 100 + data.record<G6_Data>()->stage : 1);
    return layer;
}

Check playG6(GameSession& session, int, const RequestCount& requests) {
    const size_t before = requests();
    const g6bot::LevelPlay play = g6bot::playLevel(g6bot::driverFor(session), {});
    if (!play.ok) {
        return Check::fail("game 6 bot: " + play.error);
    }
    return requestSent(session, requests, before, "game 6");
}

Check playG7(GameSession& session, int, const RequestCount& requests) {
    const size_t before = requests();
    const g7bot::LevelPlay play = g7bot::playLevel(layerDriver<G7_SymbolRec>(session));
    if (!play.ok) {
        return Check::fail("game 7 bot: " + play.error);
    }
    return requestSent(session, requests, before, "game 7");
}

Check playG8(GameSession& session, int, const RequestCount& requests) {
    const size_t before = requests();
    G8Bot bot(session.botDriver());
    if (!bot.waitForLevelStart(0.4f)) {
        return Check::fail("game 8 bot: no first card");
    }
    const int cards = DataParse::getInstance()->record<G8_Data>() ? DataParse::getInstance()->record<G8_Data>()->task : 0;
    const int answered = bot.playLevel(0);
    if (answered != cards) {
        return Check::fail("game 8 bot: " + std::to_string(answered) + " of " + std::to_string(cards) + " cards");
    }
    return requestSent(session, requests, before, "game 8");
}

Check playG9(GameSession& session, int, const RequestCount& requests) {
    const size_t before = requests();
    G9Bot bot(session.botDriver());
    const int maps = bot.playStage({}, 300.f);
    if (requests() == before && !bot.lastError().empty()) {
        return Check::fail("game 9 bot after " + std::to_string(maps) + " maps: " + bot.lastError());
    }
    return requestSent(session, requests, before, "game 9");
}

// A fixed seed per gate with which the bot clears every target; the gates listed have their own
// seed on one of the few boards that fill too early.
long g10Seed(int gate) {
    switch (gate) {
        case 24: return 324;
        case 25: return 225;
        case 27: return 327;
        case 28: return 128;
        default: return gate;
    }
}

Check playG10(GameSession& session, int, const RequestCount& requests) {
    const size_t before = requests();
    G10_NumberStack* game = findLayer<G10_NumberStack>();
    const G10_Data* record = DataParse::getInstance()->record<G10_Data>().get();
    if (!game || !record) {
        return Check::fail("game 10: no running level");
    }
    game->pinDraws(g10Seed(record->mapnumber));
    session.wait(3.1f);  // the rest of the countdown
    const g10bot::LevelPlay play =
        g10bot::playLevel(layerDriver<G10_NumberStack>(session), record->task, [&]() { return requests() != before; });
    if (!play.error.empty()) {
        return Check::fail("game 10 bot: " + play.error);
    }
    if (play.cleared < record->task) {
        return Check::fail("game 10 bot: " + std::to_string(play.cleared) + " of " + std::to_string(record->task) +
                           " targets");
    }
    return requestSent(session, requests, before, "game 10");
}

const LevelBotEntry kBots[10] = {
    {playG1, nullptr, nullptr},   {playG2, nullptr, nullptr},  {playG3, nullptr, nullptr}, {playG4, nullptr, nullptr},
    {playG5, prepareG5, nullptr}, {playG6, nullptr, createG6}, {playG7, nullptr, nullptr}, {playG8, nullptr, nullptr},
    {playG9, nullptr, nullptr},   {playG10, nullptr, nullptr},
};

}  // namespace

const LevelBotEntry& levelBot(int gameId) {
    static const LevelBotEntry none;
    if (gameId < 1 || gameId > 10) {
        return none;
    }
    return kBots[gameId - 1];
}

}  // namespace mgtest
