/*
 * Moves lattice vertices in depth with a sine wave around a point, fading out toward the radius.
 */
#include "stage/action/Ripple3D.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {
const float kPi = 3.14159265f;
}  // namespace

Ripple3D* Ripple3D::create(float duration, const Size& gridSize, const Point& position, float radius, int waves, float amplitude) {
    auto* a = new Ripple3D();
    a->position_ = position;
    a->radius_ = radius;
    a->waves_ = waves;
    a->amplitude_ = amplitude;
    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

void Ripple3D::update(float t) {
    for (int y = 0; y <= rows(); ++y)
        for (int x = 0; x <= cols(); ++x) {
            Vertex3 v = originalVertex(x, y);
            float r = std::hypot(position_.x - v.x, position_.y - v.y);
            if (r < radius_) {
                float rate = (radius_ - r) / radius_;
                // The fade is squared: with radius_ 100 and r 50, rate is 0.5 and the wave keeps a
                // quarter of amplitude_. The r * 0.1 term shifts the phase with distance, which
                // forms rings.
                v.z += std::sin(t * kPi * waves_ * 2 + r * 0.1f) * amplitude_ * rate * rate;
            }
            setVertex(x, y, v);
        }
}

}  // namespace stage
