#pragma once
// The way an end-of-level request reaches the host app: JNI when a JVM loaded the library, the
// desktop player's host stand-in otherwise, a recording channel in tests. PlatformInterface sends
// through whichever one is installed; nothing above it knows which.

#include <string>

class HostChannel {
public:
    virtual ~HostChannel() = default;

    // Hands one request to the host. Returns false when the host could not be reached (for JNI:
    // the static onRequest method is missing). The host answers later through
    // PlatformInterface::onResponse, on the engine's main thread.
    virtual bool sendRequest(const std::string& userId, const std::string& gameId, const std::string& gate, int stars,
                             const std::string& extra) = 0;
};
