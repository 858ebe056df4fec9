/*
 * Gives plain numbered timers to a scheduler that is keyed by member function. Each number has its
 * own instantiation of fire, which selectorFor looks up, so schedule, unschedule and isScheduled
 * all reach the same timer. A tick calls whatever callbacks_ holds at that moment, so callback and
 * timer can be set in either order.
 */
#include "VYNClock.h"

#include <new>
#include <utility>

#include "stage/base/Check.h"
#include "stage/core/Scheduler.h"

VYNClock* VYNClock::create() {
    VYNClock* clock = new (std::nothrow) VYNClock();
    if (!clock || !clock->init()) {
        delete clock;
        return nullptr;
    }
    clock->autorelease();
    return clock;
}

template <int Timer>
void VYNClock::fire(float) {
    if (callbacks_[Timer]) callbacks_[Timer]();
}

stage::ScheduleSelector VYNClock::selectorFor(int timer) {
    using Fire = void (VYNClock::*)(float);
    // One entry per timer: if kTimers grew without new entries here, the extra ones would be null
    // and those timers would silently never start.
    static const Fire kFire[kTimers] = {&VYNClock::fire<0>, &VYNClock::fire<1>, &VYNClock::fire<2>,
                                        &VYNClock::fire<3>, &VYNClock::fire<4>, &VYNClock::fire<5>,
                                        &VYNClock::fire<6>, &VYNClock::fire<7>};
    const bool valid = timer >= 0 && timer < kTimers;
    STAGE_CHECK(valid, "clock timer out of range");
    return valid ? static_cast<stage::ScheduleSelector>(kFire[timer]) : nullptr;
}

void VYNClock::setCallback(int timer, std::function<void()> callback) {
    if (timer >= 0 && timer < kTimers) callbacks_[timer] = std::move(callback);
}

void VYNClock::schedule(int timer, float interval) {
    if (stage::ScheduleSelector s = selectorFor(timer)) Node::schedule(s, interval);
}

void VYNClock::scheduleOnce(int timer, float delay) {
    if (stage::ScheduleSelector s = selectorFor(timer)) Node::scheduleOnce(s, delay);
}

void VYNClock::unschedule(int timer) {
    if (stage::ScheduleSelector s = selectorFor(timer)) Node::unschedule(s);
}

bool VYNClock::isScheduled(int timer) const {
    stage::ScheduleSelector s = selectorFor(timer);
    return s && Node::isScheduled(s);
}

void VYNClock::scheduleEveryFrame(std::function<void(float)> callback) {
    getScheduler()->scheduleUpdate(this, 0, !isRunning(), std::move(callback));
}

void VYNClock::unscheduleEveryFrame() { getScheduler()->unscheduleUpdate(this); }

// Clearing the callbacks as well drops what they captured from the owner, and a timer scheduled
// afterwards finds nothing to call.
void VYNClock::detach() {
    unscheduleEveryFrame();
    unscheduleAllSelectors();
    for (auto& callback : callbacks_) callback = nullptr;
}
