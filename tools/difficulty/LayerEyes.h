#pragma once
// A bot's eyes on the game layer's part of the scene (the map under it left out keeps the many
// looks cheap); the whole scene once the layer is gone.

#include "engine/platform/SceneDump.h"
#include "tests/kit/FindNode.h"
#include "tests/kit/GameSession.h"

namespace sim {

template <class Layer>
mgtest::BotDriver layerEyes(mgtest::GameSession& session) {
    mgtest::BotDriver driver = session.botDriver();
    driver.dump = [&session]() {
        Layer* game = mgtest::findLayer<Layer>();
        return game ? engine::parseDump(engine::dumpScene(game)) : session.dump();
    };
    return driver;
}

}  // namespace sim
