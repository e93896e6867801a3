#pragma once

// The launch's main layer. For now it only carries which game this launch runs.
class MainScene {
public:
    // Game id of this launch (1..10); the host overwrites it before the map is built.
    static int s_gameId;
};
