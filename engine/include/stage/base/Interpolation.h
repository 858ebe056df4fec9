#pragma once
// Linear interpolation that lands exactly on its end value at t = 1, so a
// "to" action leaves its target at the requested value, not one rounding step
// away from it (callers compare the result with the value they asked for).
// Any other t, also beyond 1 (back and elastic eases overshoot), is a plain
// linear extrapolation.

#include "stage/base/Geometry.h"

namespace stage {

inline float lerp(float from, float to, float t) {
    return t == 1.f ? to : from + (to - from) * t;
}

inline Point lerp(const Point& from, const Point& to, float t) {
    return Point(lerp(from.x, to.x, t), lerp(from.y, to.y, t));
}

}  // namespace stage
