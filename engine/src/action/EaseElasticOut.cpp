/*
 * Eases with a wave that shoots past 1 and dies away around it.
 */
#include "stage/action/EaseElasticOut.h"

#include <cmath>

namespace stage {

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    if (!action) return nullptr;
    EaseElasticOut* ease = new EaseElasticOut();
    ease->initWithAction(action, period);
    ease->autorelease();
    return ease;
}

float EaseElasticOut::ease(float t) const {
    // At t = 1 the wave still has a size of 2^-10, so the end is returned directly.
    if (t <= 0.f || t >= 1.f) return t;
    // This shift makes the sine -1 at t = 0, so the curve starts from 0.
    const float s = period_ / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * kTwoPi / period_) + 1.f;
}

}  // namespace stage
