/*
 * Moves a node's opacity from its value at start to a fixed end value.
 */
#include "stage/action/FadeTo.h"

#include "stage/scene/Node.h"

namespace stage {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    FadeTo* action = new FadeTo();
    action->initWithDuration(duration);
    action->to_ = opacity;
    action->autorelease();
    return action;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    float value = from_ + (static_cast<float>(to_) - from_) * t;
    // Adding 0.5 rounds to the nearest step, since the cast alone drops the fraction: 127.6
    // becomes 128.
    target_->setOpacity(static_cast<uint8_t>(value + 0.5f));
}

}  // namespace stage
