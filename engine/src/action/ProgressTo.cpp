/*
 * Runs a progress timer's percentage from its value at start to a fixed end value.
 */
#include "stage/action/ProgressTo.h"

#include "stage/base/Interpolation.h"
#include "stage/scene/ProgressTimer.h"

namespace stage {

ProgressTo* ProgressTo::create(float duration, float percentage) {
    auto* a = new ProgressTo();
    a->initWithDuration(duration);
    a->to_ = percentage;
    a->autorelease();
    return a;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    // For another kind of node the 0 goes unused, because the cast in update fails for it too.
    from_ = timer ? timer->getPercentage() : 0.f;
}

void ProgressTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(lerp(from_, to_, t));
}

}  // namespace stage
