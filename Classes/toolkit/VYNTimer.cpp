/*
 * Forwards scheduling calls to the node itself, so the timers live with the node and nothing is
 * stored here. Calls that take a callback first pass through usable, which logs and drops a
 * missing node or callback. The header's templates check the node's class, convert the method to
 * an engine selector and then end up in these functions.
 */
#include "VYNTimer.h"

#include "stage/base/Check.h"
#include "stage/base/Log.h"

namespace {
const char* const kTag = "VYNTimer";

// A null node or callback is logged and skipped.
bool usable(stage::Node* node, stage::ScheduleSelector callback, const char* what) {
    if (node && callback) return true;
    // When both are missing, the message names the node.
    STAGE_LOGW(kTag, "%s without %s; skipped", what, node ? "a callback" : "a node");
    return false;
}
}  // namespace

void VYNTimer::VYNSchedule(stage::Node* node, stage::ScheduleSelector callback) {
    if (usable(node, callback, "VYNSchedule")) node->schedule(callback);
}

void VYNTimer::VYNSchedule(stage::Node* node, stage::ScheduleSelector callback, float interval) {
    if (usable(node, callback, "VYNSchedule")) node->schedule(callback, interval);
}

void VYNTimer::VYNSchedule(stage::Node* node, stage::ScheduleSelector callback, float interval, unsigned int repeats,
                           float delay) {
    // With delay 1, interval 0.5 and repeats 2, the callback runs three times, at about 1, 1.5 and
    // 2 seconds.
    if (usable(node, callback, "VYNSchedule")) node->schedule(callback, interval, repeats, delay);
}

void VYNTimer::VYNScheduleOnce(stage::Node* node, stage::ScheduleSelector callback, float delay) {
    if (usable(node, callback, "VYNScheduleOnce")) node->scheduleOnce(callback, delay);
}

void VYNTimer::VYNUnschedule(stage::Node* node, stage::ScheduleSelector callback) {
    if (usable(node, callback, "VYNUnschedule")) node->unschedule(callback);
}

void VYNTimer::VYNUnscheduleAllSelectors(stage::Node* node) {
    // Unlike the callback forms, a null node is passed over here without a log line.
    if (node) node->unscheduleAllSelectors();
}

void VYNTimer::VYNPauseSchedulerAndActions(stage::Node* node) {
    if (node) node->pauseSchedulerAndActions();
}

void VYNTimer::VYNResumeSchedulerAndActions(stage::Node* node) {
    if (node) node->resumeSchedulerAndActions();
}

void VYNTimer::VYNScheduleUpdate(stage::Node* node) {
    if (node) node->scheduleUpdate();
}

void VYNTimer::VYNUnscheduleUpdate(stage::Node* node) {
    if (node) node->unscheduleUpdate();
}

void VYNTimer::VYNUpdate(stage::Node* node, float dt) {
    // Goes straight to the node, not through the scheduler, so it does not depend on
    // VYNScheduleUpdate.
    if (node) node->update(dt);
}

void VYNTimer::reportWrongNode() { STAGE_CHECK(false, "VYNTimer callback is not a method of the node"); }
