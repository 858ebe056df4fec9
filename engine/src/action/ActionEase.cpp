/*
 * Wraps an interval action and takes over its duration, starting and stopping it along with the
 * wrapper.
 */
#include "stage/action/ActionEase.h"

namespace stage {

ActionEase::~ActionEase() { safeRelease(inner_); }

bool ActionEase::initWithAction(ActionInterval* inner) {
    if (!inner) return false;
    initWithDuration(inner->getDuration());
    assignRetained(inner_, inner);
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // The inner action stops first, while the wrapper still has its target.
    inner_->stop();
    ActionInterval::stop();
}

}  // namespace stage
