/*
 * Adds up elapsed time and hands it to update() as a fraction from 0 to 1.
 */
#include "stage/action/ActionInterval.h"

#include <algorithm>

namespace stage {
namespace {
// 60 steps of 1/60 s do not add up to exactly 1 s in floating point.
constexpr double kEpsilon = 1e-6;
}

ActionInterval* ActionInterval::create(float duration) {
    ActionInterval* action = new ActionInterval();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

bool ActionInterval::initWithDuration(float duration) {
    // A negative duration becomes 0, which makes step() go straight to 1.
    duration_ = duration < 0 ? 0.f : duration;
    elapsed_ = 0.0;
    firstStep_ = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
    firstStep_ = true;
}

void ActionInterval::step(float dt) {
    firstStep_ = false;
    elapsed_ += dt;
    float t = 1.f;
    if (duration_ > 0.f) {
        double ratio = elapsed_ / duration_;
        // With a duration of 1, an elapsed 0.9999995 already gives exactly 1, so the last update
        // lands on the end value.
        t = ratio + kEpsilon >= 1.0 ? 1.f : static_cast<float>(std::max(0.0, ratio));
    }
    update(t);
}

// Needs at least one step, so a zero-length action still gets its update(1).
bool ActionInterval::isDone() const { return !firstStep_ && elapsed_ + kEpsilon >= duration_; }

}  // namespace stage
