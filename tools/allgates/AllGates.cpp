#include "tools/allgates/AllGates.h"

#include <chrono>
#include <memory>

#include "core/shell/GameRegistry.h"
#include "engine/core/Director.h"
#include "tests/kit/GameSession.h"
#include "tests/kit/Progress.h"
#include "tests/kit/TempDir.h"
#include "tests/kit/bots/LevelBots.h"

namespace mgtest {

namespace {

// From the result card to the next gate's ready panel; the button may still be on its way in.
bool nextGatePanel(GameSession& session) {
    // A missing button costs 0.5 s of waiting, a tap 1 s, so eight failed tries give the card at
    // least 4 s. A tap that brings no panel is simply tried again.
    for (int tries = 0; tries < 8; ++tries) {
        if (session.tapItem("main/nextgate.png")) {
            session.wait(1.f);
            if (session.panelShown()) {
                return true;
            }
        } else {
            session.wait(0.5f);
        }
    }
    return false;
}

std::string describe(const HostRequest& r) {
    return "game \"" + r.game + "\" gate \"" + r.gate + "\" stars " + std::to_string(r.stars);
}

// The gates of one run, played on a started session; false with `why` on the first fault.
bool playGates(GameSession& session, HostStandIn& host, const LevelBotEntry& bot, int gameId, long baseSeed,
               const AfterGate& afterGate, std::string& why) {
    // The bot gets a live count, read from the host at each call, so it can notice a new request.
    const RequestCount requests = [&host]() { return host.received().size(); };
    if (bot.prepare) {
        bot.prepare(session, kOwnSeed);
    }
    if (!session.openGate(1)) {
        why = "gate 1: no ready panel";
        return false;
    }
    for (int gate = 1; gate <= kGates; ++gate) {
        const std::string at = "gate " + std::to_string(gate) + ": ";
        // kOwnSeed is a marker and is passed on unchanged; adding the gate would turn it into an
        // ordinary seed. Otherwise each gate has its own: base 1000 gives gate 7 the seed 1007.
        const LevelRun level{gate, baseSeed == kOwnSeed ? kOwnSeed : baseSeed + gate};
        const Check started = startLevel(session, bot, level);
        if (!started) {
            why = at + started.why();
            return false;
        }
        const Check played = bot.play(session, gate, requests);
        if (!played) {
            why = at + played.why();
            return false;
        }
        const HostRequest& r = host.received().back();
        if (r.game != std::to_string(gameId) || r.gate != std::to_string(gate) || r.stars != 3) {
            why = at + "request " + describe(r);
            return false;
        }
        session.wait(1.f);  // the reply (0.3 s) stores the progress
        if (host.hasPendingRequest()) {
            why = at + "the request was not answered";
            return false;
        }
        // The lines were printed as they came; a 300-gate run keeps none of them.
        session.app().clearLog();
        if (afterGate) {
            const std::string wrong = afterGate(session, gate);
            if (!wrong.empty()) {
                why = at + wrong;
                return false;
            }
        }
        if (gate < kGates && !nextGatePanel(session)) {
            why = at + "the result card did not lead to the next gate's panel";
            return false;
        }
    }
    return true;
}

}  // namespace

AllGatesRun playAllGates(int gameId, const AfterGate& afterGate) {
    AllGatesRun run;
    run.gameId = gameId;
    const LevelBotEntry& bot = levelBot(gameId);
    if (!bot.play) {
        run.why = "game " + std::to_string(gameId) + " has no bot entry";
        return run;
    }
    if (!gameRegistryEntry(gameId).create) {
        run.why = "game " + std::to_string(gameId) + " has no layer in the game registry";
        return run;
    }
    // runSeed is also handed run.seed to fill in; for bots that are not clock-seeded it stays
    // empty.
    const long baseSeed = bot.clockSeeded ? runSeed(gameId, run.seed) : kOwnSeed;
    // Held by pointer because the override is optional yet must last beyond the if below, for the
    // whole run.
    std::unique_ptr<GameRegistryOverride> pinned;
    if (bot.create) pinned = std::make_unique<GameRegistryOverride>(gameId, gameRowWithFactory(gameId, bot.create));
    // Locals are destroyed in reverse order: the session before the host it uses, the host before
    // its folder.
    TempDir data;
    HostStandIn host(data.file("host"), gameId);
    GameSession session;
    std::string sessionFault;
    session.setFailureSink([&sessionFault](const std::string& why) {
        if (sessionFault.empty()) {
            sessionFault = why;
        }
    });
    session.useHost(&host, [&host](float dt) { host.update(dt); });
    const auto wallStart = std::chrono::steady_clock::now();
    if (!session.start(gameId, host.progressText())) {
        run.why = "the game did not start: " + sessionFault;
        return run;
    }
    // The frame counter need not start at 0, so the difference is taken: 1800 frames are 30 s.
    const unsigned int firstFrame = engine::Director::getInstance()->getTotalFrames();
    const bool played = playGates(session, host, bot, gameId, baseSeed, afterGate, run.why);
    run.gameSeconds = (engine::Director::getInstance()->getTotalFrames() - firstFrame) / 60.0;
    session.stop();
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    run.requests = host.received();
    // What is on disk, read back as the next launch would.
    run.stored = HostStandIn::parseStates(HostStandIn(data.file("host"), gameId).progressText());
    if (!played) {
        if (!sessionFault.empty()) {
            run.why += " (" + sessionFault + ")";
        }
        if (!run.seed.empty()) {
            run.why += "; " + run.seed;
        }
        return run;
    }
    // playGates looks at just the newest request after each gate, so a surplus one shows up in
    // this total.
    if (run.requests.size() != static_cast<size_t>(kGates)) {
        run.why = std::to_string(run.requests.size()) + " requests, not 30";
        return run;
    }
    if (run.stored != std::vector<int>(kGates, 4)) {
        run.why = "stored progress is " + HostStandIn::formatStates(run.stored) + ", not every gate at 4";
        return run;
    }
    run.ok = true;
    return run;
}

}  // namespace mgtest
