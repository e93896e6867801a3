#pragma once
// A host for tests: records every end-of-level request with its five arguments and answers it
// after a configurable delay (in the harness's frame time), or only when the test says so.

#include <string>
#include <vector>

#include "HostChannel.h"

namespace mgtest {

struct RecordedRequest {
    std::string user;
    std::string game;
    std::string gate;
    int stars = 0;
    std::string extra;
};

class RecordingHostChannel : public HostChannel {
public:
    bool sendRequest(const std::string& userId, const std::string& gameId, const std::string& gate, int stars,
                     const std::string& extra) override;

    // Automatic reply `seconds` after each request (default 0.3 s).
    void replyAfter(float seconds) { m_delay = seconds; }
    // No automatic reply: the test calls reply().
    void replyOnDemand() { m_delay = -1.f; }
    // Makes the channel behave like a JVM without the onRequest method: nothing is recorded.
    void setReachable(bool reachable) { m_reachable = reachable; }

    // Moves the channel's clock; called by the harness once per frame.
    void advance(float dt);
    // Delivers a reply to the library now (also when nothing is pending).
    void reply(const std::string& text = "");

    bool pending() const { return m_pending; }
    const std::vector<RecordedRequest>& requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

private:
    std::vector<RecordedRequest> m_requests;
    float m_delay = 0.3f;
    float m_dueIn = 0.f;
    bool m_pending = false;
    bool m_reachable = true;
};

}  // namespace mgtest
