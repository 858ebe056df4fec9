/*
 * Reshapes time with the power 1 / rate, so rate 2 maps t 0.25 to 0.5, fast first and slower
 * later.
 */
#include "stage/action/EaseOut.h"

#include <cmath>

namespace stage {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    if (!action) return nullptr;
    EaseOut* ease = new EaseOut();
    ease->initWithAction(action, rate);
    ease->autorelease();
    return ease;
}

float EaseOut::ease(float t) const {
    return std::pow(t, 1.f / rate_);
}

}  // namespace stage
