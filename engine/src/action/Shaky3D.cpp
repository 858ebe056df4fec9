/*
 * Shakes the lattice by moving each vertex a random whole amount on each update.
 */
#include "stage/action/Shaky3D.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace stage {

Shaky3D* Shaky3D::create(float duration, const Size& gridSize, int range, bool shakeZ) {
    auto* a = new Shaky3D();
    a->range_ = range;
    a->shakeZ_ = shakeZ;
    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

void Shaky3D::update(float t) {
    (void)t;
    // Both ends are included. range_ must not be negative, or the lower bound would exceed the
    // upper.
    std::uniform_int_distribution<int> d(-range_, range_);
    for (int y = 0; y <= rows(); ++y)
        for (int x = 0; x <= cols(); ++x) {
            // Starting from the rest position keeps the shakes from drifting.
            Vertex3 v = originalVertex(x, y);
            v.x += d(rng_);
            v.y += d(rng_);
            if (shakeZ_) v.z += d(rng_);
            setVertex(x, y, v);
        }
}

}  // namespace stage
