/*
 * Runs one frame per update() call: the per-frame updates in priority order, then the timers whose
 * accumulated time has reached their delay or interval, then the post-update hook. Both lists hold
 * shared records and a frame walks copies of them, so a record removed in mid-frame stays in
 * memory and is skipped through its active flag. Paused targets sit in one set that timers and
 * updates both consult; a paused timer gathers no time.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace engine {

namespace {
// Keeps the target alive while its callback runs (the callback may remove it).
struct TargetGuard {
    explicit TargetGuard(Ref* target) : m_target(target) {
        if (m_target) m_target->retain();
    }
    // This may drop the last reference, in which case the target dies here, after its callback has
    // returned.
    ~TargetGuard() {
        if (m_target) m_target->release();
    }
    Ref* m_target;
};
}  // namespace

Scheduler::~Scheduler() { unscheduleAll(); }

std::shared_ptr<Scheduler::Timer> Scheduler::findTimer(const Ref* target, const std::string& key) const {
    for (const auto& timer : m_timers) {
        if (timer->target == target && timer->key == key) return timer;
    }
    return nullptr;
}

void Scheduler::schedule(const Callback& callback, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key) {
    if (!callback) return;
    std::shared_ptr<Timer> timer = findTimer(target, key);
    if (!timer) {
        timer = std::make_shared<Timer>();
        timer->target = target;
        timer->key = key;
        m_timers.push_back(timer);
    }
    // An existing timer is reset in place, so it keeps its position in the firing order.
    timer->callback = callback;
    // Negative and NaN intervals fail the comparison and become 0.
    timer->interval = interval > 0.f ? interval : 0.f;
    timer->delay = delay > 0.f ? delay : 0.f;
    timer->repeat = repeat;
    timer->fired = 0;
    timer->elapsed = 0.f;
    // With a delay, the first call waits for the delay alone; without one, it waits a full
    // interval. Interval 2 and delay 0.5 fire at about 0.5 s and 2.5 s; with delay 0 the calls
    // come at about 2 s and 4 s.
    timer->delayDone = timer->delay <= 0.f;
    timer->active = true;
    // Pausing is per target, so this also stops the target's other callbacks; passing false does
    // not resume a target that is already paused.
    if (paused && target) m_paused.insert(target);
}

void Scheduler::schedule(const Callback& callback, Ref* target, float interval, bool paused, const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0.f, paused, key);
}

void Scheduler::scheduleOnce(const Callback& callback, Ref* target, float delay, const std::string& key) {
    // Repeat 0 means a single call, and interval 0 lets a zero delay fire as soon as the timer is
    // first considered.
    schedule(callback, target, 0.f, 0, delay, false, key);
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if ((*it)->target == target && (*it)->key == key) {
            (*it)->active = false;
            m_timers.erase(it);
            return;
        }
    }
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::scheduleUpdate(const Callback& callback, Ref* target, int priority, bool paused) {
    if (!callback) return;
    // A target has at most one update. Null counts as a target here, so a second update without a
    // target replaces the first.
    unscheduleUpdate(target);
    auto update = std::make_shared<Update>();
    update->callback = callback;
    update->target = target;
    update->priority = priority;
    update->order = m_nextOrder++;
    // upper_bound places the new entry after those of equal priority, so equals run in the order
    // they were scheduled.
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                                [](int p, const std::shared_ptr<Update>& u) { return p < u->priority; });
    m_updates.insert(pos, update);
    if (paused && target) m_paused.insert(target);
}

void Scheduler::unscheduleUpdate(Ref* target) {
    for (auto it = m_updates.begin(); it != m_updates.end(); ++it) {
        if ((*it)->target == target) {
            (*it)->active = false;
            m_updates.erase(it);
            return;
        }
    }
}

bool Scheduler::isUpdateScheduled(const Ref* target) const {
    for (const auto& u : m_updates) {
        if (u->target == target) return true;
    }
    return false;
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (auto& t : m_timers) {
        if (t->target == target) t->active = false;
    }
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [](const auto& t) { return !t->active; }),
                   m_timers.end());
    unscheduleUpdate(target);
    // The set holds bare addresses: a stale entry would make a later object at the same address
    // start out paused.
    m_paused.erase(target);
}

void Scheduler::unscheduleAll() {
    for (auto& t : m_timers) t->active = false;
    for (auto& u : m_updates) u->active = false;
    m_timers.clear();
    m_updates.clear();
    m_paused.clear();
}

void Scheduler::pauseTarget(Ref* target) {
    if (target) m_paused.insert(target);
}

void Scheduler::resumeTarget(Ref* target) { m_paused.erase(target); }

bool Scheduler::isTargetPaused(const Ref* target) const { return target && m_paused.count(target) != 0; }

float Scheduler::secondsUntilNextCall() const {
    for (const auto& u : m_updates) {
        if (u->active && !isTargetPaused(u->target)) return 0.f;
    }
    float soonest = std::numeric_limits<float>::infinity();
    for (const auto& t : m_timers) {
        if (!t->active || isTargetPaused(t->target)) continue;
        // The same choice of due time as in update(). A timer past its delay with interval 1 and
        // 0.4 s gathered has 0.6 s left.
        float due = t->delayDone ? t->interval : t->delay;
        soonest = std::min(soonest, std::max(0.f, due - t->elapsed));
    }
    return soonest;
}

void Scheduler::update(float dt) {
    // The negated test also turns a NaN into 0. A NaN would make the due comparison below false
    // and fire every unpaused timer at once.
    if (!(dt > 0.f)) dt = 0.f;
    // Snapshots: callbacks may schedule (considered next frame) or unschedule (inactive at once).
    std::vector<std::shared_ptr<Update>> updates = m_updates;
    for (const auto& u : updates) {
        if (!u->active || isTargetPaused(u->target)) continue;
        // Declared before the callback copy, so the copy and its captures are destroyed first and
        // the target is released last.
        TargetGuard guard(u->target);
        Callback callback = u->callback;
        callback(dt);
    }
    std::vector<std::shared_ptr<Timer>> timers = m_timers;
    for (const auto& t : timers) {
        if (!t->active || isTargetPaused(t->target)) continue;
        t->elapsed += dt;
        float due = t->delayDone ? t->interval : t->delay;
        // The tolerance lets a timer fire when rounding in the summed frame times leaves it just
        // short of its due time.
        if (t->elapsed + kTimeEpsilon < due) continue;
        // Book-keep before the call, so the callback may reschedule its own key.
        float elapsed = t->elapsed;
        // Nothing is carried over: with interval 0.1, a frame of 0.35 gives one call with 0.35,
        // and the next wait starts from 0.
        t->elapsed = 0.f;
        t->delayDone = true;
        ++t->fired;
        TargetGuard guard(t->target);
        // A copy is needed because rescheduling the same key from inside the callback assigns to
        // the stored function while it would still be running.
        Callback callback = t->callback;
        // The count includes this call: with repeat 2 the timer survives calls 1 and 2 and is
        // removed just before call 3. Removing it first means a callback that schedules its key
        // again gets a fresh timer that is not removed afterwards.
        if (t->repeat != REPEAT_FOREVER && t->fired > t->repeat) unschedule(t->key, t->target);
        callback(elapsed);
    }
    if (m_postUpdate) m_postUpdate(dt);
}

}  // namespace engine
