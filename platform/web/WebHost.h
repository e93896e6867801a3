#pragma once
// The browser's host app: the desktop stand-in's rules (the progress text, the grade-to-progress
// rule, the reply after a delay) with the progress kept in the browser's localStorage, so it
// survives a reload, and every request handed to the page as a results line.
//
// The page reads the stored progress before start (WebSession::start takes it as text); after
// every answered request the new progress goes back to localStorage through the page.

#include <string>
#include <vector>

#include "HostChannel.h"
#include "HostPort.h"
#include "HostStandIn.h"

class WebHost : public HostChannel, public player::HostPort {
public:
    // progressText: what the browser had stored for this game ("" = nothing yet: gate 1 open).
    // The stand-in's own files live in `dataDir` of the in-memory file system and are thrown away
    // with the page.
    WebHost(int gameId, const std::string& progressText, const std::string& dataDir);

    std::string progressText() const { return m_standIn.progressText(); }

    bool sendRequest(const std::string& userId, const std::string& gameId, const std::string& gate, int stars,
                     const std::string& extra) override;

    std::vector<std::string> takeNewRequests() override { return m_standIn.takeNewRequests(); }
    std::vector<std::string> requests() const override { return m_standIn.requests(); }
    bool hasPendingRequest() const override { return m_standIn.hasPendingRequest(); }
    bool reply(const std::string& text, std::string& error) override;
    void update(float dt) override;
    float secondsUntilDue() const override { return m_standIn.secondsUntilDue(); }

private:
    // Hands the progress to the page when a request was answered since the last call.
    void storeIfAnswered(bool wasPending);

    int m_gameId;
    HostStandIn m_standIn;
};
