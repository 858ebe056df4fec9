#pragma once
// Calls callbacks as time passes. `update(dt)` is called once per frame by
// the director with the frame interval (1/60 s).
//
// Timers: a target and a selector, called every frame (interval 0) or every
// `interval` seconds, the first call after `delay`, `repeat` extra calls after
// the first (REPEAT_FOREVER: no end). A timer accumulates time from the first
// scheduler update after it was scheduled. Scheduling a (target, selector)
// that is already scheduled only changes its interval: a pending delay or
// repeat count stands, so a once-callback still pending is not restarted.
// The callback receives the seconds since its last call (or since it was
// scheduled).
//
// Update callbacks: one per target, called every frame in priority order
// (lower first), before timers. The action manager is one of them, at a
// system priority ahead of everything else.
//
// Targets are not retained; a node unschedules itself on cleanup. Changes
// made from inside a callback are safe.

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <memory>
#include <vector>

#include "stage/base/Callbacks.h"

namespace stage {

class Ref;

class Scheduler {
public:
    static constexpr unsigned REPEAT_FOREVER = 0xfffffffeu;
    // Priority of the engine's own per-frame work (the action manager).
    static constexpr int PRIORITY_SYSTEM = -0x7fffffff;

    Scheduler();
    ~Scheduler();

    void scheduleSelector(ScheduleSelector selector, Ref* target, float interval, unsigned repeat, float delay,
                          bool paused);
    void scheduleSelector(ScheduleSelector selector, Ref* target, float interval, bool paused) {
        scheduleSelector(selector, target, interval, REPEAT_FOREVER, 0.f, paused);
    }
    void unscheduleSelector(ScheduleSelector selector, Ref* target);
    bool isScheduled(ScheduleSelector selector, const Ref* target) const;

    // `callback` is called with dt every frame while the target is not paused.
    void scheduleUpdate(Ref* target, int priority, bool paused, std::function<void(float)> callback);
    void unscheduleUpdate(Ref* target);

    // Timers and update of the target.
    void unscheduleAllForTarget(Ref* target);
    // Everything except the system-priority updates.
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Multiplies every dt (1 = real time).
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void update(float dt);

    size_t timerCount() const;

private:
    struct Timer {
        ScheduleSelector selector;
        double interval;
        double delay;
        double elapsed = 0.0;
        unsigned repeat;
        unsigned timesExecuted = 0;
        bool useDelay;
        bool alive = true;
    };
    struct TargetTimers {
        Ref* target;
        bool alive = true;
        std::vector<std::shared_ptr<Timer>> timers;
    };
    struct UpdateEntry {
        Ref* target;
        int priority;
        bool alive = true;
        unsigned long serial;
        std::function<void(float)> callback;
    };

    TargetTimers* findTarget(const Ref* target) const;
    void fire(TargetTimers& entry, Timer& timer, float dt);
    void compact();

    std::vector<std::unique_ptr<TargetTimers>> targets_;
    std::unordered_map<const Ref*, TargetTimers*> targetIndex_;
    std::vector<std::shared_ptr<UpdateEntry>> updates_;
    std::unordered_map<const Ref*, UpdateEntry*> updateIndex_;
    std::unordered_set<const Ref*> paused_;
    unsigned long nextSerial_ = 0;
    float timeScale_ = 1.f;
    int updating_ = 0;
};

}  // namespace stage
