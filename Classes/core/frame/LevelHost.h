#pragma once
// What a level asks of the host bridge, seen from below it: who receives the reply, and the
// end-of-level request. The bridge at the root of Classes/ (PlatformInterface) implements it and
// installs itself when it is linked in; where no bridge is installed a request reaches no host
// and says so in the run log.

class PlatformDelegate;

class LevelHost {
public:
    // The installed bridge, or null.
    static LevelHost* current();
    // Replaces the installed bridge (not owned; it must outlive its use or be replaced first).
    static void install(LevelHost* host);

    // `delegate` receives the host's next reply.
    virtual void setDelegate(PlatformDelegate* delegate) = 0;
    // Sends one level result (the bridge adds the user id).
    virtual void onRequest(const char* gameId, const char* gate, int stars, const char* extra) = 0;

protected:
    LevelHost() = default;
    ~LevelHost() = default;

private:
    static LevelHost* s_current;
};
