/*
 * Eases an inner action with a cubic that dips below 0 before rising to 1.
 */
#include "stage/action/EaseBackIn.h"

#include <cmath>

namespace stage {

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    if (!action) return nullptr;
    EaseBackIn* ease = new EaseBackIn();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

float EaseBackIn::ease(float t) const {
    const float overshoot = 1.70158f;
    // t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return t * t * ((overshoot + 1.f) * t - overshoot);
}

}  // namespace stage
