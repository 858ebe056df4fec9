/*
 * Eases with a cubic that runs past 1 and then settles back to it.
 */
#include "stage/action/EaseBackOut.h"

#include <cmath>

namespace stage {

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    EaseBackOut* ease = new EaseBackOut();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

float EaseBackOut::ease(float t) const {
    const float overshoot = 1.70158f;
    // Shifts t to -1..0: 0.5 becomes -0.5 and gives about 1.088.
    t -= 1.f;
    return t * t * ((overshoot + 1.f) * t + overshoot) + 1.f;
}

}  // namespace stage
