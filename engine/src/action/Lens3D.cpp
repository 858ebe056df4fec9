/*
 * Raises a round bulge in the lattice around a point; time plays no part, so each update gives the
 * same shape.
 */
#include "stage/action/Lens3D.h"

#include <algorithm>
#include <cmath>

namespace stage {

Lens3D* Lens3D::create(float duration, const Size& gridSize, const Point& position, float radius) {
    auto* a = new Lens3D();
    a->position_ = position;
    a->radius_ = radius;
    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

void Lens3D::update(float t) {
    (void)t;
    for (int y = 0; y <= rows(); ++y)
        for (int x = 0; x <= cols(); ++x) {
            Vertex3 v = originalVertex(x, y);
            float r = std::hypot(position_.x - v.x, position_.y - v.y);
            if (r < radius_) {
                float k = 1.f - r / radius_;
                // The rise is 0 at the rim and 0.6 * radius_ at the centre; with radius_ 100 and r
                // 75, k is 0.25 and the rise 30.
                v.z += std::sqrt(k) * radius_ * 0.6f;
            }
            setVertex(x, y, v);
        }
}

}  // namespace stage
