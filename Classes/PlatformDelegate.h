#pragma once
// Receiver of the host's reply to an end-of-level request. Every game layer has it as its second
// base and registers itself through PlatformInterface::setDelegate just before it sends a request.

class PlatformDelegate {
public:
    // The host acknowledged the last request; the reply text is in PlatformInterface::m_response.
    virtual void onResponse() = 0;

protected:
    PlatformDelegate() = default;
    PlatformDelegate(const PlatformDelegate&) = default;
    PlatformDelegate& operator=(const PlatformDelegate&) = default;
    // A layer that goes away takes itself out of PlatformInterface, so a late reply finds no one.
    ~PlatformDelegate();
};
