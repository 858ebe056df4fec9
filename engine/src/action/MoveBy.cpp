/*
 * Moves a node by a fixed offset from where it stands when the action starts.
 */
#include "stage/action/MoveBy.h"

#include "stage/scene/Node.h"

namespace stage {

MoveBy* MoveBy::create(float duration, const Point& delta) {
    MoveBy* action = new MoveBy();
    action->initWithDuration(duration);
    action->delta_ = delta;
    action->autorelease();
    return action;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    // Working from start_ and not the current position keeps rounding from adding up over frames.
    if (target_) target_->setPosition(start_ + delta_ * t);
}

}  // namespace stage
