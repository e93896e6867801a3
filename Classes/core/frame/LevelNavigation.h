#pragma once
// How a level reaches the map without knowing it: restart, next gate and the way back (the gate
// it plays was given to its create). The map implements it and registers itself while it lives;
// a layer built without a map (a test of one layer) finds none and its navigation does nothing.

namespace engine {
class Layer;
}

class LevelNavigation {
public:
    // The registered navigation (the map), or null when there is none.
    static LevelNavigation* current();

    // Replaces the level being played by a new one for the same gate.
    virtual void restartGame() = 0;
    // The next gate's ready panel.
    virtual void callNext() = 0;
    // Brings the map back and rebuilds its grid.
    virtual void show() = 0;
    virtual void refershGate() = 0;
    // True while the map is on screen (not slid away behind a level or a ready panel).
    virtual bool isShown() const = 0;
    // `layer` is being destroyed: forget it if it is the level being played.
    virtual void levelGone(const engine::Layer* layer) = 0;

protected:
    LevelNavigation() = default;
    virtual ~LevelNavigation();
    // Makes this the registered navigation (the latest one wins) / stops it being one.
    void registerNavigation();
    void unregisterNavigation();

private:
    static LevelNavigation* s_current;
};
