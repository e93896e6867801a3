/*
 * Keeps one passed level's result until the host replies, after the level itself has gone.
 * applyPassOnReply stores the gate and registers the single receiver with the host; the reply then
 * raises the progress list and, if the map is on screen, redraws it.
 */
#include "core/frame/LateResult.h"

#include "PlatformDelegate.h"
#include "core/frame/GateProgress.h"
#include "core/frame/LevelHost.h"
#include "core/frame/LevelNavigation.h"
#include "util/GameLog.h"

namespace frame {

namespace {

class LateResult final : public PlatformDelegate {
public:
    void wait(int gate, bool fullScore) {
        m_gate = gate;
        m_fullScore = fullScore;
        m_waiting = true;
    }
    void onResponse() override {
        if (!m_waiting) {
            return;
        }
        // Cleared first, so one hand-over is applied once and a further reply does nothing.
        m_waiting = false;
        updateGateProgress(m_gate, m_fullScore);
        GAME_LOG("gate " + std::to_string(m_gate) + ": the host's late answer applied");
        // A hidden map redraws when it shows again; redrawing it now would also give it the keys.
        LevelNavigation* map = LevelNavigation::current();
        if (map && map->isShown()) {
            map->refershGate();
        }
    }

private:
    int m_gate = 0;
    bool m_fullScore = false;
    bool m_waiting = false;
};

// The bridge does not own its receiver, so this one is a static that outlives the level layers.
LateResult& lateResult() {
    static LateResult result;
    return result;
}

}  // namespace

void applyPassOnReply(int gate, bool fullScore) {
    LevelHost* host = LevelHost::current();
    if (!host) {
        return;
    }
    // The result is stored before the receiver is registered, so a reply finds it ready.
    lateResult().wait(gate, fullScore);
    host->setDelegate(&lateResult());
}

}  // namespace frame
