/*
 * Reshapes time with a power curve in two mirrored halves.
 */
#include "stage/action/EaseInOut.h"

#include <cmath>

namespace stage {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    if (!action) return nullptr;
    EaseInOut* ease = new EaseInOut();
    ease->initWithAction(action, rate);
    ease->autorelease();
    return ease;
}

float EaseInOut::ease(float t) const {
    t *= 2.f;
    // With rate 2, t 0.25 gives 0.125 and t 0.75 gives 0.875; both halves meet at 0.5.
    if (t < 1.f) return 0.5f * std::pow(t, rate_);
    return 1.f - 0.5f * std::pow(2.f - t, rate_);
}

}  // namespace stage
