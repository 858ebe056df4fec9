/*
 * Plays the bounce curve backwards and upside down, so the smallest bounces come first.
 */
#include "stage/action/EaseBounceIn.h"

#include <cmath>

namespace stage {

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) {
    if (!action) return nullptr;
    EaseBounceIn* ease = new EaseBounceIn();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

float EaseBounceIn::ease(float t) const {
    // t = 0 gives 1 - bounceTime(1) = 0.
    return 1.f - bounceTime(1.f - t);
}

}  // namespace stage
