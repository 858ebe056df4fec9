/*
 * Restarts an inner action each time it ends, until stopped. It works in step and not in update,
 * so the inner action keeps its own clock.
 */
#include "stage/action/RepeatForever.h"

namespace stage {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    RepeatForever* repeat = new RepeatForever();
    repeat->initWithDuration(action->getDuration());
    assignRetained(repeat->inner_, action);
    repeat->autorelease();
    return repeat;
}

RepeatForever::~RepeatForever() { safeRelease(inner_); }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // Without a target there is nothing to restart on, so a stop from inside ends the repetition.
    if (!target_) return;  // stopped from inside the step
    if (inner_->isDone()) {
        // Carry the time past the end into the next run.
        double over = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        // With duration 1 and elapsed 1.25, the new run is stepped by 0.25 at once, which keeps
        // the rhythm from slipping a little on each round.
        if (over > 1e-6) inner_->step(static_cast<float>(over));
    }
}

}  // namespace stage
