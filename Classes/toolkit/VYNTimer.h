#pragma once
// Scheduling shortcuts, node first. The callback is a method of the node
// taking the seconds elapsed since its last call; pass it as an engine
// selector or as the node class's own method (&Phase1::Character_Breathing).
//
// Scheduling a callback that is already scheduled on the node only changes
// its interval (nothing is restarted or duplicated), so a scene may schedule
// the same callback again and again.

#include "stage/base/Callbacks.h"
#include "stage/scene/Node.h"

class VYNTimer {
public:
    // Every frame.
    static void VYNSchedule(stage::Node* node, stage::ScheduleSelector callback);
    // Every `interval` seconds, forever.
    static void VYNSchedule(stage::Node* node, stage::ScheduleSelector callback, float interval);
    // After `delay`, then every `interval`: repeats + 1 calls in all.
    static void VYNSchedule(stage::Node* node, stage::ScheduleSelector callback, float interval, unsigned int repeats,
                            float delay);
    // Once after `delay`.
    static void VYNScheduleOnce(stage::Node* node, stage::ScheduleSelector callback, float delay);
    static void VYNUnschedule(stage::Node* node, stage::ScheduleSelector callback);
    static void VYNUnscheduleAllSelectors(stage::Node* node);
    // Freeze / resume the node's callbacks and actions.
    static void VYNPauseSchedulerAndActions(stage::Node* node);
    static void VYNResumeSchedulerAndActions(stage::Node* node);
    // Start / stop the node's per-frame update.
    static void VYNScheduleUpdate(stage::Node* node);
    static void VYNUnscheduleUpdate(stage::Node* node);
    // Calls the node's update once, directly.
    static void VYNUpdate(stage::Node* node, float dt);

    // The same taking a method of the node's own class.
    template <typename C>
    static void VYNSchedule(stage::Node* node, void (C::*callback)(float)) {
        if (isA<C>(node)) VYNSchedule(node, selector(callback));
    }
    template <typename C>
    static void VYNSchedule(stage::Node* node, void (C::*callback)(float), float interval) {
        if (isA<C>(node)) VYNSchedule(node, selector(callback), interval);
    }
    template <typename C>
    static void VYNSchedule(stage::Node* node, void (C::*callback)(float), float interval, unsigned int repeats,
                            float delay) {
        if (isA<C>(node)) VYNSchedule(node, selector(callback), interval, repeats, delay);
    }
    template <typename C>
    static void VYNScheduleOnce(stage::Node* node, void (C::*callback)(float), float delay) {
        if (isA<C>(node)) VYNScheduleOnce(node, selector(callback), delay);
    }
    template <typename C>
    static void VYNUnschedule(stage::Node* node, void (C::*callback)(float)) {
        if (isA<C>(node)) VYNUnschedule(node, selector(callback));
    }

private:
    // The callback is called on the node, so the node must be a C; a
    // mismatch reports a failed check and schedules nothing.
    template <typename C>
    static bool isA(stage::Node* node) {
        if (!node || dynamic_cast<C*>(node)) return true;  // a null node is logged further on
        reportWrongNode();
        return false;
    }
    static void reportWrongNode();

    template <typename C>
    static stage::ScheduleSelector selector(void (C::*callback)(float)) {
        return static_cast<stage::ScheduleSelector>(callback);
    }
};
