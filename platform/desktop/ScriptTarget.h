#pragma once
// What the script runner drives: the running player, headless or in a window. Coordinates are
// design points (origin bottom-left); every frame lasts 1/60 s.

#include <string>

namespace player {

class HostPort;

// Frames run so far, and how many of them were drawn (the others showed no change).
struct FrameStats {
    long run = 0;
    long drawn = 0;
};

enum class TouchPhase { Down = 0, Move = 1, Up = 2, Cancel = 3 };

class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;

    virtual void advanceFrame() = 0;
    virtual void touch(TouchPhase phase, float x, float y) = 0;
    virtual void keyBack() = 0;
    virtual void background() = 0;
    virtual void foreground() = 0;
    virtual std::string dump() = 0;
    // Draws the scene as it stands and saves it. False (with `error`) without a renderer or
    // when the file cannot be written.
    virtual bool screenshot(const std::string& path, std::string& error) = 0;
    // True once the application has asked to end (or the window was closed).
    virtual bool ended() = 0;
    // The host stand-in, or null.
    virtual HostPort* host() = 0;
    virtual FrameStats frameStats() const { return FrameStats(); }
    // Called after every command, before its answer: whatever the command caused (a request sent
    // from a touch callback) is reported before the "ok".
    virtual void afterCommand() {}
};

}  // namespace player
