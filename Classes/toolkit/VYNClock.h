#pragma once
// The scheduler target of a plain object of a room (the patient, the injury
// board): an invisible node that the object adds to the room's layer and
// whose timers call the object's own callbacks. Being a node of the room,
// its timers pause while the room is not running and end when the room is
// cleaned up. (A room's parts are nodes themselves and schedule their own
// methods; see RoomPart.)
//
// A timer is named by a small number, the owner's own enum (0 to kTimers-1):
// scheduling one that is already scheduled only changes its interval, and
// unscheduling one that is not scheduled does nothing. One callback per
// clock may also run every frame, before the timers.
//
// Who calls it: the owner makes one in its constructor, retains it, adds it
// to the room's layer and names its callbacks; its destructor calls detach
// and releases it.

#include <functional>

#include "stage/base/Callbacks.h"
#include "stage/scene/Node.h"

class VYNClock : public stage::Node {
public:
    static constexpr int kTimers = 8;

    // Autoreleased; null when it cannot be made.
    static VYNClock* create();

    // What timer `timer` calls.
    void setCallback(int timer, std::function<void()> callback);
    // Repeating every `interval` seconds.
    void schedule(int timer, float interval);
    // Once after `delay` seconds.
    void scheduleOnce(int timer, float delay);
    void unschedule(int timer);
    bool isScheduled(int timer) const;

    // `callback` every frame from the next scheduler update on, before the
    // timers; replaces any earlier one.
    void scheduleEveryFrame(std::function<void(float)> callback);
    void unscheduleEveryFrame();

    // The owner is going: every timer and the per-frame callback stop, and
    // nothing calls back from now on.
    void detach();

private:
    VYNClock() = default;
    template <int Timer>
    void fire(float dt);
    // The scheduler's key of a timer; null (and a failed check) out of range.
    static stage::ScheduleSelector selectorFor(int timer);

    std::function<void()> callbacks_[kTimers];
};
