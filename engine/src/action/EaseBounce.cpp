/*
 * Supplies the curve the bounce eases share: four parabola pieces that meet at 1, with ever
 * shallower dips.
 */
#include "stage/action/EaseBounce.h"

namespace stage {

EaseBounce* EaseBounce::create(ActionInterval* action) {
    if (!action) return nullptr;
    EaseBounce* ease = new EaseBounce();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

float EaseBounce::bounceTime(float t) {
    if (t < 1.f / 2.75f) return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        // Centres the piece on its lowest point, 0.75, from which it climbs back to 1 at both
        // ends.
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace stage
