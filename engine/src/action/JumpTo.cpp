/*
 * Turns a jump to a fixed point into a JumpBy by working out the offset at start.
 */
#include "stage/action/JumpTo.h"

#include "stage/scene/Node.h"

namespace stage {

JumpTo* JumpTo::create(float duration, const Point& position, float height, int jumps) {
    JumpTo* action = new JumpTo();
    action->initWithDuration(duration);
    action->end_ = position;
    action->height_ = height;
    action->jumps_ = jumps < 1 ? 1 : jumps;
    action->autorelease();
    return action;
}

void JumpTo::startWithTarget(Node* target) {
    // This must come first, because it sets start_.
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
}

void JumpTo::update(float t) {
    JumpBy::update(t);
    // Lands exactly on end_, without the rounding of start plus offset.
    if (t >= 1.f && target_) target_->setPosition(end_);
}

}  // namespace stage
