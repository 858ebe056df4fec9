/*
 * Joins a reversed bounce to a plain one, each squeezed into half the time and half the height.
 */
#include "stage/action/EaseBounceInOut.h"

#include <cmath>

namespace stage {

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    EaseBounceInOut* ease = new EaseBounceInOut();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

float EaseBounceInOut::ease(float t) const {
    if (t < 0.5f) return (1.f - bounceTime(1.f - t * 2.f)) * 0.5f;
    // Starts at 0.5, where the first half ends, as bounceTime(0) is 0.
    return bounceTime(t * 2.f - 1.f) * 0.5f + 0.5f;
}

}  // namespace stage
