// Game 4: a question of each class on a fixed seed, the bot answering gate 1 to the end, and the
// pass-info card. The map's progress leaves no class-3 gate open, so gate 12's record is played
// as class 3 for that screen (its catalogue entries have the same shape fields).
#include "core/g4/G4_StackDisk.h"
#include "data/DataParse.h"
#include "data/GameData.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/bots/G4Bot.h"
#include "tools/screens/Screens.h"

namespace screens {

namespace {

// Starts the level on the panel, pins its seed and waits until its first question has faded in.
bool startLevel(Shots& shots, long seed) {
    mgtest::GameSession& session = shots.session();
    if (!session.pressStart()) return false;
    if (G4_StackDisk* game = mgtest::findLayer<G4_StackDisk>()) game->pinDraws(seed);
    session.wait(3.5f + 0.6f);
    return true;
}

// Plays the running level to its end with the bot and leaves the card for the map.
bool finishAndLeave(Shots& shots) {
    mgtest::GameSession& session = shots.session();
    const g4bot::LevelRun run = g4bot::playLevel(session.botDriver());
    if (!run.resultShown) return false;
    session.wait(2.5f);
    return session.tapItem("main/backSelect.png") && (session.wait(1.f), true);
}

}  // namespace

bool g4Screens(Shots& shots) {
    mgtest::GameSession& session = shots.session();
    if (!startLevel(shots, 4)) return shots.fail("the start button did not start the level");
    if (!shots.shoot("play")) return false;
    if (!shots.waitForRequest(0.f)) {
        const g4bot::LevelRun run = g4bot::playLevel(session.botDriver());
        if (!run.resultShown) return shots.fail("the bot did not finish the level");
    }
    session.wait(2.5f);  // the reply, the card and its bar
    if (!shots.shoot("result")) return false;
    if (!session.tapItem("main/backSelect.png")) return shots.fail("no way back to the map");
    session.wait(1.f);
    // A class-2 and a class-3 question.
    const struct {
        int gate;
        const char* name;
        int asClass;
    } more[] = {{11, "play-class2", 2}, {12, "play-class3", 3}};
    for (const auto& m : more) {
        if (!session.openGate(m.gate)) return shots.fail("gate " + std::to_string(m.gate) + " did not open");
        if (G4_Data* record = DataParse::getInstance()->records().edit<G4_Data>()) record->stage_class = m.asClass;
        if (!startLevel(shots, m.gate)) return shots.fail("gate " + std::to_string(m.gate) + " did not start");
        if (!shots.shoot(m.name)) return false;
        if (!finishAndLeave(shots)) return shots.fail("gate " + std::to_string(m.gate) + " did not finish");
    }
    return true;
}

}  // namespace screens
