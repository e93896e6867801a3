/*
 * Sends a level's result once and turns the host's first reply into one delayed call of the result
 * screen. m_ended guards the sending and m_replied the reply.
 */
#include "core/frame/LevelEnd.h"

#include <string>

#include "core/frame/LevelHost.h"
#include "engine/scene/Node.h"
#include "util/Function.h"
#include "util/GameLog.h"

namespace frame {

LevelOutcome outcomeOf(int done, int total, int passCount) {
    LevelOutcome outcome;
    outcome.done = done;
    outcome.total = total;
    outcome.passCount = passCount;
    return outcome;
}

int gradeOf(const PlayFrameValues& values, const LevelOutcome& outcome) {
    // A game with its own rule has its stars passed through unchanged; done, total and passCount
    // are not looked at.
    if (values.grade == GradeRule::GameOwn) {
        return outcome.stars;
    }
    return starGrade(values.grade, outcome.done, outcome.total, outcome.passCount);
}

bool LevelEnd::requestWithGrade(PlatformDelegate* delegate, const char* idSent, int gate, int stars) {
    if (m_ended) {
        return false;
    }
    m_ended = true;
    m_stars = stars;
    LevelHost* host = LevelHost::current();
    if (!host) {
        GAME_LOG(" not found onRequest");
        // The level counts as ended although nothing was sent; m_requested stays false, so
        // awaitingReply() does not report a pending answer.
        return true;
    }
    // The receiver and the flag are set before the request goes out, so a reply arriving during
    // the call is already expected.
    host->setDelegate(delegate);
    m_requested = true;
    const std::string gateText = int2str(gate);
    host->onRequest(idSent, gateText.c_str(), stars, "aaa");
    return true;
}

bool LevelEnd::endWithoutRequest() {
    if (m_ended) {
        return false;
    }
    m_ended = true;
    return true;
}

void LevelEnd::onResponse(engine::Node* layer, std::function<void()> show) {
    if (!m_ended || m_replied || !layer) {
        return;
    }
    m_replied = true;
    // Scheduled on the layer, so a layer that starts to leave within the 0.01 s drops it together
    // with its other callbacks.
    layer->scheduleOnce([show](float) { show(); }, 0.01f, "levelEndResult");
}

}  // namespace frame
