/*
 * Eases with a wave that grows about 0 in the first half and dies away about 1 in the second.
 */
#include "stage/action/EaseElasticInOut.h"

#include <cmath>

namespace stage {

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    if (!action) return nullptr;
    EaseElasticInOut* ease = new EaseElasticInOut();
    ease->initWithAction(action, period);
    ease->autorelease();
    return ease;
}

float EaseElasticInOut::ease(float t) const {
    if (t <= 0.f || t >= 1.f) return t;
    const float s = period_ / 4.f;
    // Maps t to -1..1; at the middle both formulas have a sine of -1 and give 0.5, so the halves
    // join.
    t = t * 2.f - 1.f;
    if (t < 0.f) return -0.5f * std::pow(2.f, 10.f * t) * std::sin((t - s) * kTwoPi / period_);
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * kTwoPi / period_) * 0.5f + 1.f;
}

}  // namespace stage
