#pragma once
// What the script runner sees of the host stand-in: the requests it has received and a way to
// answer the pending one. The player has none until a host stand-in is plugged in
// (PlayerApp::host); then `reply` and `requests` work and every request is printed.

#include <limits>
#include <string>
#include <vector>

namespace player {

class HostPort {
public:
    virtual ~HostPort() = default;

    // Requests received since the last call, each as its JSON text; the runner prints every one
    // as a line "request {...}".
    virtual std::vector<std::string> takeNewRequests() = 0;
    // Every request received so far, oldest first, as JSON text.
    virtual std::vector<std::string> requests() const = 0;
    virtual bool hasPendingRequest() const = 0;
    // Answers the pending request now. False (with `error`) when there is none.
    virtual bool reply(const std::string& text, std::string& error) = 0;
    // Called after every frame with its dt (for answering after a delay).
    virtual void update(float dt) { (void)dt; }
    // Seconds until update() would answer by itself (a window may sleep that long); infinity
    // when nothing is due.
    virtual float secondsUntilDue() const { return std::numeric_limits<float>::infinity(); }
};

}  // namespace player
