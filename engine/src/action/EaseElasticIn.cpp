/*
 * Eases with a sine wave that swings about 0 and grows until it reaches 1.
 */
#include "stage/action/EaseElasticIn.h"

#include <cmath>

namespace stage {

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    if (!action) return nullptr;
    EaseElasticIn* ease = new EaseElasticIn();
    ease->initWithAction(action, period);
    ease->autorelease();
    return ease;
}

float EaseElasticIn::ease(float t) const {
    // The 2^-10 factor would leave the start slightly off 0.
    if (t <= 0.f || t >= 1.f) return t;
    // A quarter period of shift makes the sine -1 at t = 1, so the curve ends on 1.
    const float s = period_ / 4.f;
    t -= 1.f;
    return -std::pow(2.f, 10.f * t) * std::sin((t - s) * kTwoPi / period_);
}

}  // namespace stage
