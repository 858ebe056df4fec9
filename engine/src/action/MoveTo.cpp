/*
 * Moves a node in a straight line to a fixed point.
 */
#include "stage/action/MoveTo.h"

#include "stage/base/Interpolation.h"
#include "stage/scene/Node.h"

namespace stage {

MoveTo* MoveTo::create(float duration, const Point& position) {
    MoveTo* action = new MoveTo();
    action->initWithDuration(duration);
    action->end_ = position;
    action->autorelease();
    return action;
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start and not in create, since the node may move in between.
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (target_) target_->setPosition(lerp(start_, end_, t));
}

}  // namespace stage
