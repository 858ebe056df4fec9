/*
 * Turns a node by a fixed number of degrees from its rotation at start.
 */
#include "stage/action/RotateBy.h"

#include "stage/scene/Node.h"

namespace stage {

RotateBy* RotateBy::create(float duration, float degrees) {
    RotateBy* action = new RotateBy();
    action->initWithDuration(duration);
    action->delta_ = degrees;
    action->autorelease();
    return action;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    // The sum is not wrapped, so a delta_ of 720 gives two full turns.
    if (target_) target_->setRotation(start_ + delta_ * t);
}

}  // namespace stage
