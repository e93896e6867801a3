#pragma once
// The application delegate the host glue calls at launch and on background / foreground.
// Ownership: created by the host's start hook and kept for the process's life; the constructor
// registers the one live instance (a second one replaces it, with a log line).

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The live instance, or null.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() { return true; }
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

}  // namespace engine
