#pragma once
// The session a game's benchmark drives: the test kit's session (the real library, headless, a
// fixed frame time) with the game's bot, the game time simulated so far, and the busiest-frame
// step (one frame of almost no time, then the visit into a draw list, without pixels).

#include <string>

#include "engine/core/Director.h"
#include "engine/platform/Glue.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "tests/kit/GameSession.h"

namespace mgbench {

// Bot: a bot of tests/kit/bots made from the session's BotDriver, with enterGate(session,
// progress, gate).
template <class Bot>
class BenchSession : public mgtest::GameSession {
public:
    BenchSession() : m_bot(botDriver()) {}

    bool startGate(const std::string& progress, int gate) { return m_bot.enterGate(*this, progress, gate); }

    // Game time simulated since the engine started, from the director's frame count.
    double simulatedSeconds() const {
        return static_cast<double>(engine::Director::getInstance()->getTotalFrames()) / 60.0;
    }

    Bot& bot() { return m_bot; }

    // One engine frame of (almost) no time, then the visit into a draw list.
    void busyFrame(engine::DrawList& list) {
        engine::glue::frame(1e-6f);
        list.clear();
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
            scene->visit(list, engine::VisitState());
        }
    }

private:
    Bot m_bot;
};

}  // namespace mgbench
