/*
 * Ripples the inner vertices of a grid within its plane, always offsetting from their original
 * positions.
 */
#include "stage/action/Waves.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {
const float kPi = 3.14159265f;
}  // namespace

Waves* Waves::create(float duration, const Size& gridSize, int waves, float amplitude, bool horizontal, bool vertical) {
    auto* a = new Waves();
    a->waves_ = waves;
    a->amplitude_ = amplitude;
    a->horizontal_ = horizontal;
    a->vertical_ = vertical;
    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

void Waves::update(float t) {
    // Border vertices are skipped, so the outline of the picture stays still.
    for (int y = 1; y < rows(); ++y)
        for (int x = 1; x < cols(); ++x) {
            Vertex3 o = originalVertex(x, y), v = o;
            // The vertical flag shifts x by a sine of y, the horizontal one y by a sine of x; both
            // may apply.
            if (vertical_) v.x = o.x + std::sin(t * kPi * waves_ * 2 + o.y * 0.01f) * amplitude_;
            if (horizontal_) v.y = o.y + std::sin(t * kPi * waves_ * 2 + o.x * 0.01f) * amplitude_;
            setVertex(x, y, v);
        }
}

}  // namespace stage
