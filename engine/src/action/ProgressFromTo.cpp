/*
 * Runs a progress timer's percentage between two values fixed at creation, whatever the timer
 * shows at start.
 */
#include "stage/action/ProgressFromTo.h"

#include "stage/base/Interpolation.h"
#include "stage/scene/ProgressTimer.h"

namespace stage {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    auto* a = new ProgressFromTo();
    a->initWithDuration(duration);
    a->from_ = fromPercentage;
    a->to_ = toPercentage;
    a->autorelease();
    return a;
}

void ProgressFromTo::startWithTarget(Node* target) { ActionInterval::startWithTarget(target); }

void ProgressFromTo::update(float t) {
    // The cast gives null for a missing target or another kind of node, and the update then does
    // nothing.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(lerp(from_, to_, t));
}

}  // namespace stage
