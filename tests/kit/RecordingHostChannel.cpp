/*
 * Records requests and answers them on a clock that moves only through advance().
 */
#include "tests/kit/RecordingHostChannel.h"

#include "PlatformInterface.h"

namespace mgtest {

bool RecordingHostChannel::sendRequest(const std::string& userId, const std::string& gameId, const std::string& gate,
                                       int stars, const std::string& extra) {
    if (!m_reachable) return false;
    m_requests.push_back({userId, gameId, gate, stars, extra});
    m_pending = true;
    m_dueIn = m_delay;
    return true;
}

void RecordingHostChannel::advance(float dt) {
    if (!m_pending || m_delay < 0.f) return;
    m_dueIn -= dt;
    // The small margin absorbs rounding from summed frame times, which could otherwise delay the
    // reply by a frame.
    if (m_dueIn <= 1e-6f) reply("");
}

void RecordingHostChannel::reply(const std::string& text) {
    // Cleared before the callback, so a request sent from inside it stays pending.
    m_pending = false;
    PlatformInterface::onResponse(text.c_str());
}

}  // namespace mgtest
