/*
 * Turns a node to a fixed angle by the shorter way round, worked out when the action starts.
 */
#include "stage/action/RotateTo.h"

#include <cmath>
#include "stage/scene/Node.h"

namespace stage {

RotateTo* RotateTo::create(float duration, float degrees) {
    RotateTo* action = new RotateTo();
    action->initWithDuration(duration);
    action->destination_ = degrees;
    action->autorelease();
    return action;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Turn the short way: bring the start into -180..180 relative to the
    // destination.
    start_ = std::fmod(target->getRotation(), 360.f);
    // From 350 to 10 the difference is -340, which becomes 20, so the node turns on to 370, the
    // same angle as 10.
    diff_ = std::fmod(destination_ - start_, 360.f);
    if (diff_ > 180.f) diff_ -= 360.f;
    if (diff_ < -180.f) diff_ += 360.f;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}

}  // namespace stage
