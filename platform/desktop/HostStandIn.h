#pragma once
// The desktop player's stand-in for the host app: it owns each game's progress (a text of 30 gate
// states per game in the data folder), records and prints every end-of-level request, answers it
// after a delay, and raises its stored progress from the star grade the way a host app would.
// Time moves only through update(), so a headless run is exact. The player's script runner prints
// each new request as a line "request {...}" (takeNewRequests) and answers through reply().

#include <string>
#include <vector>

#include "HostChannel.h"
#include "HostPort.h"

struct HostRequest {
    std::string user;
    std::string game;
    std::string gate;
    int stars = 0;
    std::string extra;
};

class HostStandIn : public HostChannel, public player::HostPort {
public:
    // dataDir: folder of the progress files (created on the first write). gameId: the game this
    // launch runs; its progress is the one that answered requests update.
    HostStandIn(std::string dataDir, int gameId);

    // Seconds between a request and the automatic reply; negative: reply only on demand.
    void setReplyDelay(float seconds) { m_replyDelay = seconds; }
    // Appends each request as one JSON line to this file ("" = off).
    void setResultsFile(std::string path) { m_resultsFile = std::move(path); }
    // Overrides the stored progress for this launch (the text the host would hand over).
    void setProgressText(const std::string& csv);

    // The progress text handed to the library at start: the override, else the stored file,
    // else gate 1 open and the rest locked.
    std::string progressText() const;

    bool sendRequest(const std::string& userId, const std::string& gameId, const std::string& gate, int stars,
                     const std::string& extra) override;

    // HostPort: requests as JSON, the pending one answered now, the clock moved after a frame.
    std::vector<std::string> takeNewRequests() override;
    std::vector<std::string> requests() const override;
    bool hasPendingRequest() const override { return m_pending; }
    bool reply(const std::string& text, std::string& error) override;
    // Moves the stand-in's clock; answers the pending request when its delay has passed.
    void update(float dt) override;
    float secondsUntilDue() const override;

    // Answers the pending request: raises and stores the progress, then delivers `text` to the
    // library. False (nothing delivered) when no request is pending.
    bool answer(const std::string& text = "");

    const std::vector<HostRequest>& received() const { return m_requests; }

    // The request as the printed/recorded JSON object.
    static std::string requestJson(const HostRequest& request);
    // The progress after a graded gate, as a host app keeps it (exposed for tests).
    static void applyGrade(std::vector<int>& states, int gate, int stars);
    static std::vector<int> parseStates(const std::string& csv);
    static std::string formatStates(const std::vector<int>& states);

    std::string progressPath() const;

private:
    bool storeProgress(const std::vector<int>& states) const;

    std::string m_dataDir;
    int m_gameId;
    float m_replyDelay = 0.3f;
    std::string m_resultsFile;
    std::string m_override;
    bool m_hasOverride = false;
    std::vector<HostRequest> m_requests;
    size_t m_taken = 0;     // requests handed to takeNewRequests
    size_t m_answered = 0;  // requests whose grade is already in the stored progress
    bool m_pending = false;
    float m_dueIn = 0.f;
};
