#pragma once
// The library's side of the conversation with the host app. Static members only.
// The host hands in the game id and the progress text before launch, and answers every
// end-of-level request with a reply; all calls come in on the engine's main thread.

#include <string>

class HostChannel;
class PlatformDelegate;

class PlatformInterface {
public:
    // Sends one level result to the host. Null strings are sent as "". When no host can be reached
    // the run log gets " not found onRequest" and nothing else happens.
    static void onRequest(const char* userId, const char* gameId, const char* gate, int stars, const char* extra);
    // The host's reply: stored, then forwarded to the delegate if there is one. The content
    // never matters (null counts as "").
    static void onResponse(const char* reply);
    // Which game this launch runs; stored as given (a value outside 1..10 shows no map).
    static void setGameId(int gameId);
    // Forgets the level records and replaces the progress list with the comma-separated states.
    static void setGameData(const char* csv);
    // Receiver of the next reply; not owned. Cleared automatically when it is destroyed.
    static void setDelegate(PlatformDelegate* delegate);

    // Installs the way requests reach the host (not owned; must outlive its use, or be replaced
    // by null first). Null: no host, every request logs " not found onRequest".
    static void setHostChannel(HostChannel* channel);
    static HostChannel* hostChannel();
    // Clears the delegate if it is `delegate` (called when a delegate goes away).
    static void forgetDelegate(const PlatformDelegate* delegate);

    static std::string m_userid;    // first argument of every request; never assigned, so ""
    static std::string m_response;  // the last reply text, stored and not interpreted
    static PlatformDelegate* m_pDelegate;

private:
    static HostChannel* s_channel;
};
