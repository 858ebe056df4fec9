/*
 * Sends a wave through the depth of a grid, moving vertices in z alone.
 */
#include "stage/action/Waves3D.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {
const float kPi = 3.14159265f;
}  // namespace

Waves3D* Waves3D::create(float duration, const Size& gridSize, int waves, float amplitude) {
    auto* a = new Waves3D();
    a->waves_ = waves;
    a->amplitude_ = amplitude;
    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

void Waves3D::update(float t) {
    for (int y = 0; y <= rows(); ++y)
        for (int x = 0; x <= cols(); ++x) {
            Vertex3 v = originalVertex(x, y);
            // Vertices with equal x + y share a phase, so crests run diagonally; one wavelength is
            // about 628 units of x + y.
            v.z += std::sin(kPi * t * waves_ * 2 + (v.x + v.y) * 0.01f) * amplitude_;
            setVertex(x, y, v);
        }
}

}  // namespace stage
