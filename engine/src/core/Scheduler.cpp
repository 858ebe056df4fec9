/*
 * Drives per-frame callbacks and interval timers from one update call, with time scaled by
 * timeScale_. Callbacks run first in priority order, then timers, target by target. Unscheduling
 * clears alive flags and index entries, and compact frees the storage once no update is running,
 * so callbacks may schedule and unschedule freely. paused_ covers both kinds of work for a target.
 * Targets are held as plain pointers and not retained, so they must be unscheduled before they are
 * destroyed.
 */
#include "stage/core/Scheduler.h"

#include <algorithm>

#include "stage/base/Ref.h"

namespace stage {
namespace {
// Sums of 1/60 s steps are not exact; a timer due "now" must not slip a frame.
constexpr double kEpsilon = 1e-6;
}  // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

Scheduler::TargetTimers* Scheduler::findTarget(const Ref* target) const {
    auto it = targetIndex_.find(target);
    return it == targetIndex_.end() ? nullptr : it->second;
}

void Scheduler::scheduleSelector(ScheduleSelector selector, Ref* target, float interval, unsigned repeat, float delay,
                                 bool paused) {
    if (!selector || !target) return;
    // A target paused on purpose stays paused whatever this request says.
    if (paused) paused_.insert(target);
    TargetTimers* entry = findTarget(target);
    if (!entry) {
        targets_.emplace_back(new TargetTimers{target, true, {}});
        entry = targets_.back().get();
        targetIndex_[target] = entry;
    }
    entry->alive = true;
    for (const auto& timer : entry->timers) {
        // Dead timers do not match, so a once-timer that schedules itself again from its callback
        // gets a fresh timer here.
        if (timer->alive && timer->selector == selector) {
            // Already scheduled: only the interval changes.
            timer->interval = interval;
            return;
        }
    }
    auto timer = std::make_shared<Timer>();
    timer->selector = selector;
    timer->interval = interval;
    timer->delay = delay;
    timer->repeat = repeat;
    // Without a delay the first call comes after one full interval.
    timer->useDelay = delay > 0.f;
    entry->timers.push_back(timer);
}

void Scheduler::unscheduleSelector(ScheduleSelector selector, Ref* target) {
    TargetTimers* entry = findTarget(target);
    if (!entry) return;
    for (const auto& timer : entry->timers) {
        if (timer->alive && timer->selector == selector) timer->alive = false;
    }
    compact();
}

bool Scheduler::isScheduled(ScheduleSelector selector, const Ref* target) const {
    TargetTimers* entry = findTarget(target);
    if (!entry) return false;
    for (const auto& timer : entry->timers) {
        if (timer->alive && timer->selector == selector) return true;
    }
    return false;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, std::function<void(float)> callback) {
    if (!target || !callback) return;
    // A second request is dropped whole, its priority, callback and paused flag included.
    if (updateIndex_.count(target)) return;  // one update per target
    // A target paused on purpose stays paused whatever this request says.
    if (paused) paused_.insert(target);
    auto entry = std::make_shared<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->serial = ++nextSerial_;
    entry->callback = std::move(callback);
    // upper_bound places the entry after those of equal priority, so equals run in the order they
    // were scheduled: a new 0 among 0, 0, 5 goes in third.
    auto at = std::upper_bound(updates_.begin(), updates_.end(), entry,
                               [](const std::shared_ptr<UpdateEntry>& a, const std::shared_ptr<UpdateEntry>& b) {
                                   return a->priority < b->priority;
                               });
    updateIndex_[target] = entry.get();
    updates_.insert(at, entry);
}

void Scheduler::unscheduleUpdate(Ref* target) {
    auto it = updateIndex_.find(target);
    if (it == updateIndex_.end()) return;
    it->second->alive = false;
    updateIndex_.erase(it);
    compact();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    if (TargetTimers* entry = findTarget(target)) {
        for (const auto& timer : entry->timers) timer->alive = false;
        entry->alive = false;
        targetIndex_.erase(target);
    }
    auto it = updateIndex_.find(target);
    // System updates outlive this call and unscheduleAll; the director runs its action manager on
    // one, which therefore survives a reset.
    if (it != updateIndex_.end() && it->second->priority != PRIORITY_SYSTEM) {
        it->second->alive = false;
        updateIndex_.erase(it);
    }
    // Forgotten with the rest, so a later object at the same address does not start out paused.
    paused_.erase(target);
    compact();
}

void Scheduler::unscheduleAll() {
    for (const auto& entry : targets_) {
        for (const auto& timer : entry->timers) timer->alive = false;
        entry->alive = false;
    }
    targetIndex_.clear();
    for (const auto& u : updates_) {
        if (u->priority != PRIORITY_SYSTEM && u->alive) {
            u->alive = false;
            updateIndex_.erase(u->target);
        }
    }
    compact();
}

void Scheduler::pauseTarget(Ref* target) {
    if (target) paused_.insert(target);
}

void Scheduler::resumeTarget(Ref* target) { paused_.erase(target); }

bool Scheduler::isTargetPaused(const Ref* target) const { return paused_.count(target) != 0; }

size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (const auto& entry : targets_) {
        // Dead timers can linger until compact runs, so only live ones count.
        for (const auto& timer : entry->timers) n += timer->alive ? 1 : 0;
    }
    return n;
}

void Scheduler::fire(TargetTimers& entry, Timer& timer, float dt) {
    timer.elapsed += dt;
    bool due;
    // With delay 1.0, interval 0.5 and steps of 0.3, the first call comes at 1.2 and carries 0.2
    // over, so the next comes one step later, at 0.5. After that the surplus is dropped, and a
    // long step gives one call, not several.
    double threshold = timer.useDelay ? timer.delay : timer.interval;
    due = timer.elapsed + kEpsilon >= threshold;
    if (!due) return;
    double sinceLast = timer.elapsed;
    // After the delay the remainder counts towards the first interval; after
    // an interval the count starts again from zero.
    timer.elapsed = timer.useDelay ? std::max(0.0, timer.elapsed - threshold) : 0.0;
    timer.useDelay = false;
    ++timer.timesExecuted;
    // repeat counts the calls after the first: 0 runs once, 2 runs three times.
    bool last = timer.repeat != REPEAT_FOREVER && timer.timesExecuted > timer.repeat;
    // A once-timer is gone before its callback runs, so the callback may
    // schedule it again.
    if (last) timer.alive = false;
    Ref* target = entry.target;
    (target->*timer.selector)(static_cast<float>(sinceLast));
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    // A counter rather than a flag, so an update nested in a callback does not let compact free
    // entries the outer loop still uses.
    ++updating_;
    // Per-frame updates, in priority order. Snapshots keep the iteration
    // valid when callbacks schedule or unschedule.
    std::vector<std::shared_ptr<UpdateEntry>> updates = updates_;
    for (const auto& u : updates) {
        if (u->alive && !paused_.count(u->target)) u->callback(dt);
    }
    // Targets added by callbacks land past this count and wait for the next update. Indexing stays
    // valid if the vector grows, and the entries themselves do not move.
    size_t targetCount = targets_.size();
    for (size_t i = 0; i < targetCount; ++i) {
        TargetTimers* entry = targets_[i].get();
        if (!entry->alive || paused_.count(entry->target)) continue;
        std::vector<std::shared_ptr<Timer>> timers = entry->timers;
        for (const auto& timer : timers) {
            // Stop as soon as the target is unscheduled or paused by a callback.
            if (!entry->alive || paused_.count(entry->target)) break;
            if (timer->alive) fire(*entry, *timer, dt);
        }
    }
    --updating_;
    compact();
}

void Scheduler::compact() {
    if (updating_ > 0) return;
    for (auto& entry : targets_) {
        auto& timers = entry->timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(), [](const auto& t) { return !t->alive; }),
                     timers.end());
        // The alive test matters when a target was unscheduled and scheduled again during one
        // update: its old dead entry must not erase the index of the new one.
        if (timers.empty() && entry->alive) {
            entry->alive = false;
            targetIndex_.erase(entry->target);
        }
    }
    targets_.erase(std::remove_if(targets_.begin(), targets_.end(), [](const auto& e) { return !e->alive; }),
                   targets_.end());
    // Whoever cleared alive has already erased the updateIndex_ entry, so no plain pointer to a
    // freed entry stays behind.
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const auto& u) { return !u->alive; }),
                   updates_.end());
}

}  // namespace stage
