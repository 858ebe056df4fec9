/*
 * Applies the bounce curve as it is: 1 is first reached at t = 1 / 2.75, then come the dips.
 */
#include "stage/action/EaseBounceOut.h"

#include <cmath>

namespace stage {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    EaseBounceOut* ease = new EaseBounceOut();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

float EaseBounceOut::ease(float t) const {
    return bounceTime(t);
}

}  // namespace stage
