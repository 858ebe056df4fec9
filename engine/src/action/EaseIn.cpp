/*
 * Eases by raising t to the power rate_, so a rate above 1 starts slowly.
 */
#include "stage/action/EaseIn.h"

#include <cmath>

namespace stage {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    if (!action) return nullptr;
    EaseIn* ease = new EaseIn();
    ease->initWithAction(action, rate);
    ease->autorelease();
    return ease;
}

float EaseIn::ease(float t) const {
    // Rate 2 turns 0.5 into 0.25.
    return std::pow(t, rate_);
}

}  // namespace stage
