/*
 * Eases with two mirrored cubics that dip below 0 early on and pass 1 near the end.
 */
#include "stage/action/EaseBackInOut.h"

#include <cmath>

namespace stage {

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    EaseBackInOut* ease = new EaseBackInOut();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

float EaseBackInOut::ease(float t) const {
    const float overshoot = 1.70158f * 1.525f;
    t *= 2.f;
    if (t < 1.f) return (t * t * ((overshoot + 1.f) * t - overshoot)) / 2.f;
    // Shifts the second half to -1..0; t = 0.5 becomes -1 and gives 0.5, where the first half
    // ends.
    t -= 2.f;
    return (t * t * ((overshoot + 1.f) * t + overshoot)) / 2.f + 1.f;
}

}  // namespace stage
