#pragma once
// Per-frame updates and timed callbacks, keyed by (target, key).
//
// An interval callback fires at most once per frame, when the time accumulated since it last
// fired (or since it was scheduled, or its delay) reaches the interval, and receives that
// accumulated time as dt. Interval 0 fires every frame. A callback scheduled during a frame is
// first considered on the next frame.
//
// Ownership: owned by the director. Callbacks are copied in. Targets are non-owning references
// (a node unschedules itself when it dies); the scheduler keeps the target alive while one of its
// callbacks runs. Scheduling and unscheduling from inside callbacks is safe.

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Ref;

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Calls `callback` `repeat` + 1 times (REPEAT_FOREVER: until unscheduled), every `interval`
    /// seconds, the first after `delay`. Scheduling a key again replaces its interval, repeat and
    /// delay and restarts its clock. target may be null for callbacks of no object.
    void schedule(const Callback& callback, Ref* target, float interval, unsigned int repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(const Callback& callback, Ref* target, float interval, bool paused, const std::string& key);
    void scheduleOnce(const Callback& callback, Ref* target, float delay, const std::string& key);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;

    /// Calls `callback` every frame with the frame's dt; lower priorities first.
    void scheduleUpdate(const Callback& callback, Ref* target, int priority, bool paused);
    void unscheduleUpdate(Ref* target);
    bool isUpdateScheduled(const Ref* target) const;

    /// Removes the target's timers and update.
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    /// Seconds until the next callback is due: 0 while an unpaused per-frame update (or a timer
    /// of interval 0) is scheduled, the least time left on a timer otherwise, infinity with
    /// nothing scheduled. Paused targets do not count.
    float secondsUntilNextCall() const;

    /// Runs one frame: updates (by priority), then timers (in scheduling order).
    void update(float dt);

    /// Runs after the updates and timers of every frame (the director puts its action manager here).
    void setPostUpdate(const Callback& callback) { m_postUpdate = callback; }

private:
    struct Timer {
        Callback callback;
        Ref* target = nullptr;  // not owned
        std::string key;
        float interval = 0.f;
        float delay = 0.f;
        unsigned int repeat = 0;
        unsigned int fired = 0;
        float elapsed = 0.f;
        bool delayDone = true;
        bool active = true;
    };
    struct Update {
        Callback callback;
        Ref* target = nullptr;  // not owned
        int priority = 0;
        unsigned int order = 0;
        bool active = true;
    };

    std::shared_ptr<Timer> findTimer(const Ref* target, const std::string& key) const;

    std::vector<std::shared_ptr<Timer>> m_timers;
    std::vector<std::shared_ptr<Update>> m_updates;
    std::unordered_set<const Ref*> m_paused;
    Callback m_postUpdate;
    unsigned int m_nextOrder = 0;
};

}  // namespace engine
