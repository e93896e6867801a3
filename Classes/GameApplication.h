#pragma once
// The application delegate: the engine calls it once the view is ready, and when the host app
// goes to the background and comes back. One per process, created by the start hook.

#include "engine/core/Application.h"

class GameApplication : public engine::Application {
public:
    GameApplication() = default;
    ~GameApplication() override = default;

    // Configures the director and the run log, then runs the one scene with the MainScene.
    bool applicationDidFinishLaunching() override;
    // Stops the main loop and tells every live game layer to pause.
    void applicationDidEnterBackground() override;
    // Restarts the main loop; a paused level stays paused.
    void applicationWillEnterForeground() override;
};
